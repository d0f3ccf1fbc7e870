// The picture on the clipboard, taken whole or not at all. Another program offers its
// picture in many formats at once, among them an icon and a cursor that Qt writes
// shrunken to 256 pixels a side, and a desktop's transfer of a large picture's PNG may
// not come in time: the picture is chosen here, for every road that takes one in.
#pragma once

#include <QImage>
#include <QSize>

class QMimeData;

namespace tmb::ui {

struct ClipboardPicture {
  QImage image;    // the picture, whole; null when none is taken
  QSize tooLarge;  // the sides of a picture beyond the largest the program takes; empty otherwise
};

// The picture offer holds, from the best of its formats whose bytes came and can be read:
// lossless ones first, PNG before them all; never from an icon or cursor. The size is read
// from the picture's header before its pixels are, so a picture beyond the largest is
// refused without its memory being taken.
ClipboardPicture PictureOfOffer(const QMimeData* offer);

// The picture on the clipboard.
ClipboardPicture TakeClipboardPicture();

}  // namespace tmb::ui
