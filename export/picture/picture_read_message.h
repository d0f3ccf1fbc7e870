// What the user is told when a picture was not read: one message for each
// PictureReadResult, the picture that is too large with its size and the largest one the
// program opens.
#pragma once

#include "platform/gdi/geometry.h"

// 62047 cannot be opened, 62043 no memory, 61530 too large (its sides, the largest
// picture), else 62048 not a picture that can be read. Nothing for kPictureRead.
void ShowPictureReadFailure(int result, tmb::Size sides);
// 61530 alone: a picture of sides is beyond the largest picture the program opens.
void ShowPictureTooLarge(tmb::Size sides);
