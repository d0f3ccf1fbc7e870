#include "platform/ui/clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

namespace tmb::ui {
namespace {

class DesktopClipboard final : public ClipboardService {
 public:
  void SetImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }
  QImage Image() const override { return QGuiApplication::clipboard()->image(); }
  QSize ImageSize() const override {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return {};
    // Another program's picture comes as the bytes of a picture file: its header tells
    // the size without the pixels being read.
    for (const QString& format : data->formats()) {
      if (!format.startsWith(QLatin1String("image/"))) continue;
      QByteArray bytes = data->data(format);
      QBuffer buffer(&bytes);
      QImageReader reader(&buffer);
      if (const QSize size = reader.size(); size.isValid()) return size;
    }
    // A picture this program put there is held as it is.
    return data->hasImage() ? qvariant_cast<QImage>(data->imageData()).size() : QSize();
  }
  QString Text() const override { return QGuiApplication::clipboard()->text(); }
  void Clear() override { QGuiApplication::clipboard()->clear(); }
};

DesktopClipboard gDesktop;
ClipboardService* gService = &gDesktop;

}  // namespace

ClipboardService& Clipboard() { return *gService; }

void SetClipboardService(ClipboardService* service) { gService = service ? service : &gDesktop; }

}  // namespace tmb::ui
