// A change made on a sheet and applied with its buttons is a change of the character like
// any other: 文件 > 退出 asks whether to save it (62054), where it would otherwise be lost.
// A sheet applied without a change asks nothing.
#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>
#include <functional>

#include "app/app_fixture.h"
#include "app/colour_page_clicks.h"
#include "app/kind_lookup.h"
#include "app/sheets/shape_sheet.h"
#include "app/sheets/shape_sheet_tabs.h"
#include "app/sheets/write_base_pages.h"
#include "app/tmb_document.h"
#include "export/sheet/ani_base_page.h"
#include "export/sheet/ani_page.h"
#include "export/sheet/ani_p_sheet.h"
#include "support/recorded_character.h"
#include "support/recorded_character_file.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

constexpr int kColourTab = 1;
constexpr int kSmoothSlider = 428;

class SheetChangesAtExit : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Written before the start: the writing uses documents of its own.
    ASSERT_TRUE(WriteRecordedCharacterFile(path));
    ASSERT_TRUE(Start());
    ShowAndPaint();
  }
  QMenuBar* bar() const { return frame()->menuBar(); }
  bool Choose(std::initializer_list<const char*> item) { return ChooseMenuItem(bar(), item); }
  // The recorded character opened by the menu: nothing changed yet.
  void OpenFile() {
    chooser.Next(path);
    ASSERT_TRUE(Choose({"文件", "打开"}));
    ASSERT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
    ASSERT_FALSE(GetDocumentOfKind(kKindDrawB)->IsModified());
  }
  // Window A's shape sheet from the window menu, with tab in front.
  CModelessShapePropSheet& ShapeSheet(int tab) {
    EXPECT_TRUE(Choose({"窗口", "设置窗口A", "显示"}));
    CShapePropSheetFrame* frame = ShapeSheetFrame(kKindDrawA);
    EXPECT_TRUE(frame && ClickTab(*frame, tab));
    return *frame->m_pSheet;
  }
  static void Click(ui::PropertyPage* page, int id) { qobject_cast<QAbstractButton*>(page->Control(id))->click(); }
  // A page of the animation sheet opened by the menu, its frame count typed and "実行".
  void ConfirmFrames(const QString& frames) {
    ASSERT_TRUE(Choose({"动画", "基本設定"}));
    CAniPSheet& sheet = *frame()->AnimationSheet();
    ui::PropertyPage* page = sheet.Page(sheet.ActiveIndex());
    auto* edit = qobject_cast<QLineEdit*>(page->Control(CAniBasePage::kFramesEdit));
    ASSERT_TRUE(edit);
    edit->setText(frames);
    Click(page, CAniPage::kConfirm);
  }

  TempDir dir;
  const std::string path = (dir / "recorded.wdf").string();
};

TEST_F(SheetChangesAtExit, AChangeAppliedFromASheetIsAskedAboutAtExit) {
  const struct {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"the writing page's smoothness",
       [this] {
         CWriteBasicPage* page = ShapeSheet(0).basicPage();
         qobject_cast<QSlider*>(page->Control(kSmoothSlider))->setValue(30);
         Click(page, ui::kIdOk);  // 変換表示
       }},
      {"the colour page's paper colour",
       [this] { SetColourPage(*ShapeSheet(kColourTab).colourPage(), false, 0x000000, 0x80C0E0); }},
      {"the colour page's ink alone, one colour in place of black",
       [this] {
         const CCharDataFull& rec = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
         SetColourPage(*ShapeSheet(kColourTab).colourPage(), true, Colour(rec.m_param[156]),
                       Colour(rec.m_param[157]));
       }},
      {"the animation sheet's frame count", [this] { ConfirmFrames(QStringLiteral("7")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFile();
    c.change();
    messages.ids.clear();
    messages.Answer(kAnswerCancel);
    ASSERT_TRUE(Choose({"文件", "退出"}));
    EXPECT_EQ(messages.ids, std::vector<int>{62054});
    EXPECT_TRUE(frame()->isVisible()) << "Cancel keeps the program and the change";
  }
}

TEST_F(SheetChangesAtExit, ASheetAppliedWithoutAChangeAsksNothing) {
  OpenFile();
  Click(ShapeSheet(0).basicPage(), ui::kIdOk);
  const CCharDataFull& rec = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
  SetColourPage(*ShapeSheet(kColourTab).colourPage(), rec.m_param[kShapeModeParam] != 0, Colour(rec.m_param[156]),
                Colour(rec.m_param[157]));
  ASSERT_TRUE(Choose({"文件", "退出"}));
  EXPECT_TRUE(messages.ids.empty());
  EXPECT_FALSE(frame()->isVisible());
}

}  // namespace
}  // namespace tmb::test
