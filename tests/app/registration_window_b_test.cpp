// Window B while the registration panel is shown on window A: the panel is A's alone, so
// a click in B where A's panel lies is a stroke of B's and leaves A's list, its current
// character and the picture folder as they were.
#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/tmb_document.h"
#include "support/file_bytes.h"
#include "support/manual_clock.h"
#include "support/saved_files.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"
#include "support/ui/paper_points.h"
#include "support/ui/pen_events.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {
namespace {

// 一二三 as a UTF-16 list: a grid of three boxes.
const std::vector<uint8_t> kWideList = {0xFF, 0xFE, 0x00, 0x4E, 0x8C, 0x4E, 0x09, 0x4E};
const char* const kPromptOfOne = "「 一 」を書き込んでください   ";

class RegistrationWindowB : public AppTest {
 protected:
  static CRegistrationPanel& Panel() { return gDrawState.m_toolPanel; }

  TempDir dir;
  ManualClock clock;
};

TEST_F(RegistrationWindowB, AClickInWindowBWhereAsPanelLiesIsBsStrokeAndLeavesThePanelAsItWas) {
  const std::filesystem::path list = dir / "list.txt", pictures = dir / "pictures";
  std::filesystem::create_directories(pictures);
  WriteFileBytes(list, kWideList);
  ASSERT_TRUE(Start("/t \"" + list.string() + "\" /d \"" + pictures.string() + "\""));
  ShowAndPaint();
  ASSERT_TRUE(CTmbView::ViewOfKind(kKindDrawA)->ShowsRegistrationPanel());
  ASSERT_EQ(Panel().m_entries.size(), 3u);
  ASSERT_EQ(Panel().Prompt(), kPromptOfOne);

  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"窗口", "书写窗口B", "显示"}));
  FrameOfKind(kKindDrawB)->showMaximized();
  QCoreApplication::processEvents();
  CTmbView* b = CTmbView::ViewOfKind(kKindDrawB);
  ASSERT_TRUE(b);
  ScrollToPaperStart(*b);
  PenEvents mouse(b->area()->viewport(), clock);
  const CCharDataFull& recordB = *GetCharDocumentOfKind(kKindDrawB)->DrawnRecord();
  const FolderFiles before = FilesUnder(pictures);
  auto middle = [](const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  const struct {
    const char* where;
    Point at;
  } clicks[] = {
      {"the box of 二", middle(Panel().BoxOf(1))},
      {"the button 確定･保存", middle(Panel().m_rcButtons[0])},
      {"the button 次へ", middle(Panel().m_rcButtons[1])},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.where);
    ASSERT_FALSE(Panel().m_rcWriting.Contains(c.at));
    const int strokes = recordB.CountStrokes();
    mouse.Press(WindowPointOf(*b, c.at));
    mouse.Release(WindowPointOf(*b, c.at));
    EXPECT_EQ(recordB.CountStrokes(), strokes + 1) << "B took the click as a stroke";
    EXPECT_EQ(Panel().Prompt(), kPromptOfOne);
  }
  EXPECT_EQ(FilesWritten(before, FilesUnder(pictures)), std::vector<std::string>{});
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(messages.ids.empty());
}

}  // namespace
}  // namespace tmb::test
