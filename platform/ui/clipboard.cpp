/*
 * Sends clipboard access through a replaceable ClipboardService, which by default is a desktop
 * clipboard forwarding each call to QGuiApplication's clipboard.
 */
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tmb::ui {
namespace {

class DesktopClipboard final : public ClipboardService {
 public:
  void SetImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }
  const QMimeData* Offer() const override { return QGuiApplication::clipboard()->mimeData(); }
  QString Text() const override { return QGuiApplication::clipboard()->text(); }
  void Clear() override { QGuiApplication::clipboard()->clear(); }
};

DesktopClipboard gDesktop;
// Starts at the desktop clipboard, so Clipboard() works without any setup.
ClipboardService* gService = &gDesktop;

}  // namespace

ClipboardService& Clipboard() { return *gService; }

// Null installs the desktop clipboard again. A given service is only pointed to and never deleted
// here, so it must stay alive while installed.
void SetClipboardService(ClipboardService* service) { gService = service ? service : &gDesktop; }

}  // namespace tmb::ui
