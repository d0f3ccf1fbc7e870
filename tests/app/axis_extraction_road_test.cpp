// 軸抽出 (the axis extraction) run from a one-touch script on the editor's region: the
// rounds of 細化 repeated until one clears nothing, each pixel going only while its ink
// stays connected, so that a band thinned to its axis keeps its whole length in one line.
#include <QAbstractButton>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/dialogs/effect_script_forms.h"
#include "imageedit/view/bmp_view_window.h"
#include "support/manual_clock.h"
#include "support/picture_files.h"
#include "support/surface_copies.h"
#include "support/temp_dir.h"
#include "support/ui/editor_window.h"
#include "support/ui/menu_path.h"
#include "support/ui/pen_events.h"

namespace tmb::test {
namespace {

constexpr Colour kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0xC0C0C0;
constexpr int kWidth = 90, kHeight = 60;

// The ink of a picture: where it lies and how it hangs together.
struct Ink {
  explicit Ink(const Surface& s) : picture(s) {}
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && picture.GetPixel(x, y) != kWhite;
  }
  // The 8-connected groups of ink.
  int Groups() const {
    std::vector<uint8_t> seen(size_t(picture.width()) * size_t(picture.height()));
    int groups = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (!At(x, y) || seen[size_t(y) * size_t(picture.width()) + size_t(x)]) continue;
        ++groups;
        std::vector<Point> stack{{x, y}};
        seen[size_t(y) * size_t(picture.width()) + size_t(x)] = 1;
        while (!stack.empty()) {
          const Point p = stack.back();
          stack.pop_back();
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
              if (!At(p.x + dx, p.y + dy)) continue;
              uint8_t& s = seen[size_t(p.y + dy) * size_t(picture.width()) + size_t(p.x + dx)];
              if (!s) {
                s = 1;
                stack.push_back({p.x + dx, p.y + dy});
              }
            }
          }
        }
      }
    }
    return groups;
  }
  // The first and last rows that hold ink.
  std::pair<int, int> Rows() const {
    int top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (!At(x, y)) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    return {top, bottom};
  }
  const Surface& picture;
};

class AxisExtractionRoad : public ShownAppTest {
 protected:
  // Writes picture as name and opens it in the editor by its menu, with a region dragged
  // over the whole of it.
  CBmpViewWindow* OpenWithRegion(const std::string& name, const Surface& picture) {
    const std::string path = (dir / name).string();
    if (WritePictureFile(nullptr, &picture, nullptr, path, kWidth, kHeight, kFormatBmp) != 1) return nullptr;
    // The editor is shown once; later pictures come through its own menu.
    if (!CBmpViewWindow::Instance() && !ChooseMenuItem(bar(), {"窗口", "編集ｳｨﾝﾄﾞｳ", "表示"})) return nullptr;
    chooser.Next(path);
    if (!ChooseMenuItem(bar(), {"画像ﾌｧｲﾙ", "開く"})) return nullptr;
    CBmpViewWindow* window = CBmpViewWindow::Instance();
    if (!window) return nullptr;
    window->ScrollBy(-100000, -100000);
    PenEvents mouse(window->viewport(), clock);
    DragInEditor(mouse, *window, {0, 0}, {kWidth, kHeight});
    return window;
  }
  // 軸抽出 from a one-touch script, run with the dialog's OK on the region.
  void ExtractTheAxis() {
    const std::string script = (dir / "ef_axis.txt").string();
    std::ofstream(script, std::ios::binary) << "軸抽出\r\n";
    dialogs.Then([&script](ui::DialogWindow& d) {
      ScriptedDialogs::Type(d, COneTouchEffectForm::kFile, QString::fromStdString(script));
      return ScriptedDialogs::PressOk(d);
    });
    ASSERT_TRUE(ChooseMenuItem(bar(), {"加工", "ワンタッチエフェクト"}));
  }
  // 加工 > 特殊効果 > 細化 chosen until the picture no longer changes; the times it changed.
  int ThinUntilNothingChanges(const CBmpView& editor) {
    for (int rounds = 0; rounds < 100; ++rounds) {
      const Surface before = CopyOfSurface(editor.m_bmpWork);
      EXPECT_TRUE(ChooseMenuItem(bar(), {"加工", "特殊効果", "細化"}));
      if (SamePixels(before, editor.m_bmpWork)) return rounds;
    }
    return 100;
  }

  TempDir dir;
  ManualClock clock;
};

// The band grey and its axis black over it, each pixel a 4 x 4 square.
Surface Overlaid(const Surface& band, const Surface& axis) {
  constexpr int kFactor = 4;
  Surface big;
  big.Create(kWidth * kFactor, kHeight * kFactor, PixelFormat::kColour32);
  for (int y = 0; y < big.height(); ++y) {
    for (int x = 0; x < big.width(); ++x) {
      const int px = x / kFactor, py = y / kFactor;
      const bool line = axis.GetPixel(px, py) != kWhite, inked = band.GetPixel(px, py) != kWhite;
      big.SetPixel(x, y, line ? kBlack : inked ? kGrey : kWhite);
    }
  }
  return big;
}

// A band of 30 rows of four pixels, each row one pixel right of the one above.
void PaintStaircase(Surface& s) {
  DeviceContext dc(&s);
  for (int y = 10; y < 40; ++y) dc.FillSolidRect({y - 2, y, y + 2, y + 1}, kBlack);
}

// 十 of two bands seven pixels wide, the level one rising a little, the upright one leaning:
// their axes meet in a block of four pixels.
void PaintTen(Surface& s) {
  auto near = [](double x, double y, double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) < 3.5;
  };
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double cx = x + 0.5, cy = y + 0.5;
      if (near(cx, cy, 21, 24, 69, 20) || near(cx, cy, 43, 6, 47, 54)) s.SetPixel(x, y, kBlack);
    }
  }
}

TEST_F(AxisExtractionRoad, TheAxisIsThinningUntilNothingChangesAndKeepsTheBandsWholeInOneLine) {
  const struct {
    const char* name;
    void (*paint)(Surface&);
    int top, bottom;  // rows of the band's ends
  } cases[] = {{"staircase", PaintStaircase, 10, 39}, {"ten", PaintTen, 6, 54}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Surface band;
    band.Create(kWidth, kHeight, PixelFormat::kColour32);
    band.Fill(kWhite);
    c.paint(band);
    const std::string file = std::string(c.name) + ".bmp";
    CBmpViewWindow* window = OpenWithRegion(file, band);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExtractTheAxis());
    const Surface axis = CopyOfSurface(window->editor().m_bmpWork);
    SavePictureForViewing(Overlaid(band, axis), std::string("axis_extraction_") + c.name);

    // One line, from one end of the band to the other.
    const Ink ink(axis);
    EXPECT_EQ(ink.Groups(), 1);
    EXPECT_LE(ink.Rows().first, c.top + 2);
    EXPECT_GE(ink.Rows().second, c.bottom - 2);

    // The same picture thinned round by round from the menu ends where the axis is.
    ASSERT_NE(OpenWithRegion(file, band), nullptr);
    EXPECT_GE(ThinUntilNothingChanges(window->editor()), 1);
    EXPECT_TRUE(SamePixels(window->editor().m_bmpWork, axis));
  }
  EXPECT_TRUE(messages.ids.empty());
}

}  // namespace
}  // namespace tmb::test
