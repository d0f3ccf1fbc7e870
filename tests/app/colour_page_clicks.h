// The colour page of a window's shape sheet set as a user sets it: the ink's mode, the
// character's and the paper's colours on the sliders, then "変換表示".
#pragma once

#include <QAbstractButton>
#include <QSlider>

#include "app/dialogs/colour_page.h"
#include "platform/gdi/geometry.h"
#include "platform/ui/dialog.h"

namespace tmb::test {

inline void SetColourPage(CColorPage& page, bool singleColour, Colour ink, Colour paper) {
  const auto click = [&page](int id) { qobject_cast<QAbstractButton*>(page.Control(id))->click(); };
  const auto rgb = [&page](Colour colour) {
    qobject_cast<QSlider*>(page.Control(676))->setValue(RedOf(colour));
    qobject_cast<QSlider*>(page.Control(677))->setValue(GreenOf(colour));
    qobject_cast<QSlider*>(page.Control(678))->setValue(BlueOf(colour));
  };
  click(singleColour ? 679 : 667);  // 单色 or 黑墨
  click(668);                       // 设置: 文字颜色
  rgb(ink);
  click(669);  // 设置: 纸张颜色
  rgb(paper);
  click(ui::kIdOk);
}

}  // namespace tmb::test
