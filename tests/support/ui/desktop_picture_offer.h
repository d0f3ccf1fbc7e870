// A picture another Qt program put on the clipboard, as the X11 desktop hands it to us.
// The program offers it in Qt's own list of formats (Qt's picture, then PNG, BMP, the
// cursor and icon, JPEG and the rest); each format holds the picture's bytes in it, or
// nothing when its transfer did not come: the desktop gives up after five seconds, which
// the PNG or BMP of a large picture can take while the other program writes it, and a
// late answer can even come under the next format asked for. Asked for the picture as an
// image, the offer answers as Qt's desktop clipboard does: decoded from Qt's picture, or
// when that did not come from the first format of Qt's reading order that did. Seen on
// Xvfb: an 8,000 x 6,000 picture came back from that road as its 256 x 192 cursor.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <vector>

namespace tmb::test {

struct OfferedFormat {
  QString name;
  QByteArray bytes;  // empty: the transfer did not come
};

class DesktopPictureOffer final : public QMimeData {
 public:
  explicit DesktopPictureOffer(std::vector<OfferedFormat> formats) : formats_(std::move(formats)) {}
  QStringList formats() const override;
  bool hasFormat(const QString& name) const override;

 protected:
  QVariant retrieveData(const QString& name, QMetaType type) const override;

 private:
  QByteArray BytesOf(const QString& name) const;
  std::vector<OfferedFormat> formats_;
};

// The picture's bytes as a Qt program writes them in format ("PNG", "CUR" ...).
QByteArray PictureBytes(const QImage& picture, const char* format);
// A BMP file of one pixel whose header states width x height.
QByteArray BmpStatingSides(int width, int height);
// Every format a Qt program offers picture in, each with the bytes of the picture in it.
std::vector<OfferedFormat> QtProgramOffer(const QImage& picture);
// offer with the bytes of the formats named replaced (empty: they did not come).
std::vector<OfferedFormat> WithBytes(std::vector<OfferedFormat> offer, const QStringList& names,
                                     const QByteArray& bytes);

// Puts an offer on the desktop's clipboard for the life of the object; the clipboard is
// emptied after it.
class OfferedOnDesktop {
 public:
  explicit OfferedOnDesktop(QMimeData* offer);
  ~OfferedOnDesktop();
  OfferedOnDesktop(const OfferedOnDesktop&) = delete;
  OfferedOnDesktop& operator=(const OfferedOnDesktop&) = delete;
};

}  // namespace tmb::test
