// What the style commands of the drawing view ask of the windows around it: the shape
// sheet reloaded from the record and the preview brought forward and shown each picture.
// The shell installs its own as those windows come; until then the calls do nothing.
#pragma once

namespace tmb {
class Surface;
}  // namespace tmb

class StyleCommandWindows {
 public:
  virtual ~StyleCommandWindows() = default;
  // The shape sheet of the current drawing window shows the record's values again.
  virtual void ReloadShapeSheet() {}
  // The preview window comes to the front.
  virtual void ShowPreview() {}
  // The preview window takes picture (the paper as just painted) and redraws at once.
  virtual void RedrawPreview(const tmb::Surface& /*picture*/) {}
};

// The installed windows; the default does nothing.
StyleCommandWindows& StyleWindows();
// Installs windows (not owned); nullptr restores the default.
void SetStyleCommandWindows(StyleCommandWindows* windows);
