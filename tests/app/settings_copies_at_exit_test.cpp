// The standard settings (设置 > 標準設定) and the copies between the windows (编辑 >
// 窗口间复制) change the settings of the target window's character, and with 文字数据 its
// points: a copy that changed what the character's file keeps is a change of the
// character, and 文件 > 退出 asks whether to save it (62054) where it would otherwise be
// lost. A copy that changes nothing asks nothing. In the registration mode the points a
// copy puts into the writing box are the box's writing, which the exit asks about in its
// own question, and the windows' characters stay unchanged.
#include <QMenuBar>
#include <initializer_list>
#include <vector>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/tmb_document.h"
#include "support/char_file_fixture.h"
#include "support/recorded_character.h"
#include "support/recorded_character_file.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

constexpr int kMsgUnregisteredWriting = 61571;
// The dialog's checks: the settings bar, the other values, colours, the effect script,
// pen and guide lines, the character.
constexpr int kChecks[] = {176, 188, 189, 190, 235, 404};
constexpr int kNone = 0;
constexpr int kBrush = 176;
constexpr int kGuide = 235;
constexpr int kCharacter = 404;

class SettingsCopiesAtExit : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Window A holds the recorded character under a width of its own, window B one
    // level stroke.
    ASSERT_TRUE(WriteCharacterFile(
        path,
        [](CCharData& a) {
          AppendRecordedCharacter(a);
          a.m_param[3] = 77;
        },
        [](CCharData& b) { SetPoints(b, {{100, 200, 1, -1}, {200, 200, 0, -1}, {300, 210, 0, -1}}); }));
    ASSERT_TRUE(Start());
    ShowAndPaint();
  }
  bool Choose(std::initializer_list<const char*> item) { return ChooseMenuItem(frame()->menuBar(), item); }
  // The file opened by the menu, window A in front: nothing changed yet.
  void OpenFile() {
    chooser.Next(path);
    ASSERT_TRUE(Choose({"文件", "打开"}));
    frame()->ActivateViewOfKind(kKindDrawA, 0);
    ASSERT_FALSE(Modified(kKindDrawA));
    ASSERT_FALSE(Modified(kKindDrawB));
    messages.ids.clear();
  }
  static bool Modified(int kind) { return GetDocumentOfKind(kind)->IsModified(); }
  static const CCharDataFull& Record(int kind) { return *GetCharDocumentOfKind(kind)->DrawnRecord(); }
  // item with the dialog's one check ticked (kNone: none), ended with OK or Cancel.
  void Copy(std::initializer_list<const char*> item, int check, bool ok = true) {
    dialogs.Then([check, ok](ui::DialogWindow& d) {
      for (int id : kChecks) ScriptedDialogs::Check(d, id, id == check);
      return ok ? ScriptedDialogs::PressOk(d) : ui::kIdCancel;
    });
    ASSERT_TRUE(Choose(item));
  }

  TempDir dir;
  const std::string path = (dir / "pair.wdf").string();
};

TEST_F(SettingsCopiesAtExit, ACopyThatChangedTheCharacterIsAskedAbout) {
  const struct {
    const char* name;
    std::initializer_list<const char*> item;
    int check;
    int target;  // the window whose character the copy changes
  } cases[] = {
      {"the standard brush settings", {"设置", "標準設定"}, kBrush, kKindDrawA},
      {"A's brush settings into B", {"编辑", "窗口间复制", "A→B"}, kBrush, kKindDrawB},
      {"B's character into A", {"编辑", "窗口间复制", "B→A"}, kCharacter, kKindDrawA},
      {"A's character into B", {"编辑", "窗口间复制", "A→B"}, kCharacter, kKindDrawB},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFile();
    const ParamBlock params = Record(c.target).m_param;
    const std::vector<WdfPoint> points = RecordPoints(Record(c.target));
    Copy(c.item, c.check);
    ASSERT_TRUE(Record(c.target).m_param != params || RecordPoints(Record(c.target)) != points)
        << "the copy changed nothing";
    messages.Answer(kAnswerCancel);
    ASSERT_TRUE(Choose({"文件", "退出"}));
    EXPECT_EQ(messages.ids, std::vector<int>{62054});
    EXPECT_TRUE(frame()->isVisible()) << "Cancel keeps the program and the change";
  }
}

TEST_F(SettingsCopiesAtExit, ACopyThatChangedNothingAsksNothing) {
  OpenFile();
  const ParamBlock paramsA = Record(kKindDrawA).m_param;
  const ParamBlock paramsB = Record(kKindDrawB).m_param;
  const std::vector<WdfPoint> pointsA = RecordPoints(Record(kKindDrawA));
  Copy({"设置", "標準設定"}, kBrush, false);
  Copy({"设置", "標準設定"}, kNone);
  // The two parts of the file have the same guide lines.
  Copy({"编辑", "窗口间复制", "A→B"}, kGuide);
  Copy({"编辑", "窗口间复制", "B→A"}, kCharacter, false);
  ASSERT_EQ(Record(kKindDrawA).m_param, paramsA);
  ASSERT_EQ(Record(kKindDrawB).m_param, paramsB);
  ASSERT_EQ(RecordPoints(Record(kKindDrawA)), pointsA);
  ASSERT_TRUE(Choose({"文件", "退出"}));
  EXPECT_TRUE(messages.ids.empty());
  EXPECT_FALSE(frame()->isVisible());
}

// In the mode B->A fills the writing box, which window A shows in its character's place:
// the exit asks about the box's writing, and then about no window's character, whose
// points and settings the copy left as they were.
TEST_F(SettingsCopiesAtExit, ACharacterCopiedIntoTheWritingBoxIsAskedAboutAsTheBoxsWriting) {
  OpenFile();
  ASSERT_TRUE(Choose({"编辑", "手書き文字登録"}));
  const std::vector<WdfPoint> pointsA = RecordPoints(Record(kKindDrawA));
  Copy({"编辑", "窗口间复制", "B→A"}, kCharacter);
  const CCharDataFull& box = gDrawState.m_toolPanel.m_pBox->m_char;
  ASSERT_EQ(RecordPoints(box), RecordPoints(Record(kKindDrawB)));
  ASSERT_EQ(RecordPoints(Record(kKindDrawA)), pointsA);
  EXPECT_FALSE(Modified(kKindDrawA));
  EXPECT_FALSE(Modified(kKindDrawB));
  messages.Answer(kAnswerCancel);
  ASSERT_TRUE(Choose({"文件", "退出"}));
  EXPECT_EQ(messages.ids, std::vector<int>{kMsgUnregisteredWriting});
  EXPECT_TRUE(frame()->isVisible()) << "Cancel keeps the program and the box's writing";
  EXPECT_EQ(RecordPoints(box), RecordPoints(Record(kKindDrawB)));
}

}  // namespace
}  // namespace tmb::test
