#include "platform/ui/clipboard_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "platform/gdi/picture_limit.h"
#include "platform/ui/clipboard.h"

namespace tmb::ui {
namespace {

// A Qt program's own picture format; another program's comes as the bytes of a PNG file.
const QLatin1String kQtPicture("application/x-qt-image");

// From the best keeper of a picture to the worst: whole and lossless, then those that
// lose colours or detail. A format named in neither list ranks between the two.
constexpr const char* kLossless[] = {
    "image/png", "application/x-qt-image", "image/bmp", "image/x-bmp", "image/x-ms-bmp", "image/tiff",
    "image/ppm", "image/x-portable-pixmap", "image/xpm", "image/x-xpixmap"};
constexpr const char* kLossy[] = {"image/jpeg", "image/jpg", "image/pjpeg", "image/webp", "image/gif",
                                  "image/pgm", "image/x-portable-graymap", "image/pbm", "image/x-portable-bitmap",
                                  "image/xbm", "image/x-xbitmap"};
// Icons and cursors hold at most 256 pixels a side: a picture is never taken from them.
constexpr const char* kShrunken[] = {"image/ico", "image/x-icon", "image/vnd.microsoft.icon", "image/cur",
                                     "image/x-win-bitmap"};

template <size_t n>
int IndexIn(const char* const (&names)[n], const QString& format) {
  const auto it = std::find_if(std::begin(names), std::end(names), [&](const char* name) {
    return format.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
  });
  return it == std::end(names) ? -1 : int(it - std::begin(names));
}

int Rank(const QString& format) {
  constexpr int known = int(std::size(kLossless));
  if (const int i = IndexIn(kLossless, format); i >= 0) return i;
  if (const int i = IndexIn(kLossy, format); i >= 0) return known + 1 + i;
  return known;
}

bool IsPictureFormat(const QString& format) {
  return format.startsWith(QLatin1String("image/"), Qt::CaseInsensitive) || format == kQtPicture;
}

// An icon or cursor file, whatever the format it came under: a late answer of the
// desktop can come under the next format asked for.
bool HoldsIconOrCursor(const QByteArray& bytes) {
  return bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 && (bytes[2] == 1 || bytes[2] == 2) && bytes[3] == 0;
}

// image as it is taken in: refused when it is beyond the largest picture.
ClipboardPicture Taken(QImage image) {
  if (!image.isNull() && !IsHoldablePicture(image.width(), image.height())) return {{}, image.size()};
  return {std::move(image), {}};
}

}  // namespace

ClipboardPicture PictureOfOffer(const QMimeData* offer) {
  if (!offer) return {};
  QStringList formats = offer->formats();
  formats.removeIf([](const QString& f) { return !IsPictureFormat(f); });
  // A picture this program put there is held as it is, in no format of bytes. Another
  // program's is read here alone: Qt would decode it from whichever of its formats came.
  const bool mayBeHeld = formats == QStringList{kQtPicture};
  formats.removeIf([](const QString& f) { return IndexIn(kShrunken, f) >= 0; });
  std::stable_sort(formats.begin(), formats.end(),
                   [](const QString& a, const QString& b) { return Rank(a) < Rank(b); });
  for (const QString& format : formats) {
    QByteArray bytes = offer->data(format);
    if (bytes.isEmpty() || HoldsIconOrCursor(bytes)) continue;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (const QSize stated = reader.size(); stated.isValid() && !IsHoldablePicture(stated.width(), stated.height())) {
      return {{}, stated};
    }
    // Formats whose header tells no size are read within Qt's own allocation limit.
    if (QImage image = reader.read(); !image.isNull()) return Taken(std::move(image));
  }
  if (!mayBeHeld) return {};
  const QVariant held = offer->imageData();
  return held.metaType().id() == QMetaType::QImage ? Taken(held.value<QImage>()) : ClipboardPicture{};
}

ClipboardPicture TakeClipboardPicture() { return PictureOfOffer(Clipboard().Offer()); }

}  // namespace tmb::ui
