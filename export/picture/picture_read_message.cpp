/*
 * Turns a picture reader's result into the one message the user sees. The too-large message is
 * filled with the picture's sides and the program's limits.
 */
#include "export/picture/picture_read_message.h"

#include <cmath>
#include <string>

#include "export/picture/picture_read_result.h"
#include "platform/gdi/picture_limit.h"
#include "platform/gdi/surface.h"
#include "platform/service/messages.h"

namespace {

constexpr int kMsgNoMemory = 62043;
constexpr int kMsgCannotOpen = 62047;
constexpr int kMsgNotAPicture = 62048;
constexpr int kMsgTooLarge = 61530;

}  // namespace

void ShowPictureTooLarge(tmb::Size sides) {
  // The square of the most pixels is the example a user can picture.
  const auto square = static_cast<int>(std::sqrt(double(tmb::kMaxPicturePixels)));
  // The arguments, in order: width, height, pixel limit, square side, largest side.
  tmb::ShowMessage(kMsgTooLarge, tmb::kMsgOk,
                   {std::to_string(sides.cx), std::to_string(sides.cy), std::to_string(tmb::kMaxPicturePixels),
                    std::to_string(square), std::to_string(tmb::Surface::kMaxSide)});
}

void ShowPictureReadFailure(int result, tmb::Size sides) {
  switch (result) {
    case kPictureRead: return;
    case kPictureNotOpened: tmb::ShowMessage(kMsgCannotOpen); return;
    case kPictureNoMemory: tmb::ShowMessage(kMsgNoMemory); return;
    case kPictureTooLarge: ShowPictureTooLarge(sides); return;
    // kPictureDamaged, kPictureBadFrame and any unknown value all show 62048.
    default: tmb::ShowMessage(kMsgNotAPicture); return;
  }
}
