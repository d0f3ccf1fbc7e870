/*
 * Builds the clipboard offers of a picture written by a Qt program and serves them to the code
 * under test as a QMimeData. QtProgramOffer encodes the picture once for each Qt format name, and
 * WithBytes then replaces chosen entries, with empty bytes meaning that transfer did not come.
 * DesktopPictureOffer looks up bytes by name. When Qt's own picture is empty, it falls back along
 * the reading order and decodes to a QImage only when one is asked for. OfferedOnDesktop places
 * such an offer on the application clipboard for its lifetime.
 */
#include "support/ui/desktop_picture_offer.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QtEndian>
#include <algorithm>

namespace tmb::test {
namespace {

const QString kQtImage = QStringLiteral("application/x-qt-image");

// Qt writes its picture as PNG; the other formats are named for its writers.
struct QtFormat {
  const char* name;
  const char* writer;
};
constexpr QtFormat kQtFormats[] = {
    {"application/x-qt-image", "PNG"}, {"image/png", "PNG"}, {"image/bmp", "BMP"}, {"image/cur", "CUR"},
    {"image/ico", "ICO"},  {"image/jpeg", "JPEG"}, {"image/jpg", "JPEG"}, {"image/pbm", "PBM"},
    {"image/pgm", "PGM"},  {"image/ppm", "PPM"},   {"image/xbm", "XBM"},  {"image/xpm", "XPM"},
};
// The order in which Qt's desktop clipboard looks for a picture when its own did not come.
constexpr const char* kQtReadingOrder[] = {"image/png", "image/bmp", "image/cur", "image/gif", "image/ico",
                                           "image/jpeg", "image/jpg", "image/pbm", "image/pgm", "image/ppm",
                                           "image/xbm", "image/xpm"};

}  // namespace

QStringList DesktopPictureOffer::formats() const {
  QStringList names;
  for (const OfferedFormat& f : formats_) names.append(f.name);
  return names;
}

// The name list is rebuilt on every call, and an entry with empty bytes still counts as offered,
// as a format the desktop lists but fails to send.
bool DesktopPictureOffer::hasFormat(const QString& name) const { return formats().contains(name); }

QByteArray DesktopPictureOffer::BytesOf(const QString& name) const {
  const auto it =
      std::find_if(formats_.begin(), formats_.end(), [&](const OfferedFormat& f) { return f.name == name; });
  // The first entry with that name wins; an absent name and a transfer that did not come both give
  // empty bytes.
  return it == formats_.end() ? QByteArray() : it->bytes;
}

QVariant DesktopPictureOffer::retrieveData(const QString& name, QMetaType type) const {
  QByteArray bytes = BytesOf(name);
  // Only Qt's own format falls back. A name in the reading order that the offer lacks, such as
  // image/gif here, yields empty bytes, and the search goes on.
  if (name == kQtImage && bytes.isEmpty()) {
    for (const char* next : kQtReadingOrder) {
      bytes = BytesOf(QString::fromLatin1(next));
      if (!bytes.isEmpty()) break;
    }
  }
  if (bytes.isEmpty()) return {};
  // The decoded picture is whichever format answered first; if only image/cur came, a QImage
  // request gets the cursor. Every other request gets the raw bytes.
  if (name == kQtImage && type.id() == QMetaType::QImage) return QImage::fromData(bytes);
  return bytes;
}

// The buffer writes straight into bytes, so bytes holds the whole file once save returns.
QByteArray PictureBytes(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes;
}

QByteArray BmpStatingSides(int width, int height) {
  QImage pixel(1, 1, QImage::Format_RGB32);
  pixel.fill(Qt::black);
  QByteArray bytes = PictureBytes(pixel, "BMP");
  // The sides of the information header that follows the 14 bytes of the file header.
  qToLittleEndian<qint32>(width, bytes.data() + 18);
  // Offset 18 is the 14-byte file header plus the information header's own 4-byte size field. The
  // pixel data stays that of one pixel, whatever sides are stated.
  qToLittleEndian<qint32>(height, bytes.data() + 22);
  return bytes;
}

std::vector<OfferedFormat> QtProgramOffer(const QImage& picture) {
  std::vector<OfferedFormat> offer;
  // Entries follow kQtFormats, so Qt's picture comes first and the picture is encoded twelve
  // times.
  for (const QtFormat& f : kQtFormats) offer.push_back({QString::fromLatin1(f.name), PictureBytes(picture, f.writer)});
  return offer;
}

std::vector<OfferedFormat> WithBytes(std::vector<OfferedFormat> offer, const QStringList& names,
                                     const QByteArray& bytes) {
  for (OfferedFormat& f : offer) {
    // Names the offer does not hold are ignored.
    if (names.contains(f.name)) f.bytes = bytes;
  }
  return offer;
}

// The clipboard takes ownership of offer, so the caller must not delete it; clear() in the
// destructor releases it.
OfferedOnDesktop::OfferedOnDesktop(QMimeData* offer) { QGuiApplication::clipboard()->setMimeData(offer); }

OfferedOnDesktop::~OfferedOnDesktop() { QGuiApplication::clipboard()->clear(); }

}  // namespace tmb::test
