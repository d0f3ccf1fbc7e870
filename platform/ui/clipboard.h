// The clipboard: pictures put there by the program and taken back from it, and the text
// a list is pasted from. Tests install a clipboard of their own.
#pragma once

#include <QImage>
#include <QString>

class QMimeData;

namespace tmb::ui {

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  virtual void SetImage(const QImage& image) = 0;
  // What the clipboard holds, in every format it is offered in; null when it is empty.
  // Its picture is taken with TakeClipboardPicture (clipboard_picture.h), never from the
  // offer's own image, which Qt may decode from any of the formats.
  virtual const QMimeData* Offer() const = 0;
  // The clipboard's text; empty when it holds none.
  virtual QString Text() const = 0;
  virtual void Clear() = 0;
};

// The desktop's clipboard until another service is installed.
ClipboardService& Clipboard();
void SetClipboardService(ClipboardService* service);

}  // namespace tmb::ui
