// The clipboard: pictures put there by the program and taken back from it, and the text
// a list is pasted from. Tests install a clipboard of their own.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tmb::ui {

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  virtual void SetImage(const QImage& image) = 0;
  // A null image when the clipboard holds no picture, or one Qt does not take in (beyond
  // its limit of the memory a picture read may take).
  virtual QImage Image() const = 0;
  // The size the clipboard's picture states, read from its header whether or not Image()
  // takes it in; empty when the clipboard holds no picture.
  virtual QSize ImageSize() const = 0;
  // The clipboard's text; empty when it holds none.
  virtual QString Text() const = 0;
  virtual void Clear() = 0;
};

// The desktop's clipboard until another service is installed.
ClipboardService& Clipboard();
void SetClipboardService(ClipboardService* service);

}  // namespace tmb::ui
