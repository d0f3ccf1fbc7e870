// 変換値を維持 in the running application: ticked, a style chosen from the 書体 menu leaves
// its values in window A's character; unticked, the character gets its own values back
// once the style has been drawn. Either way the style is drawn in the colour its values
// give.
#include <QAction>
#include <array>
#include <vector>

#include "app/kind_lookup.h"
#include "app/recorded_window_fixture.h"
#include "app/tmb_document.h"
#include "support/picture_files.h"
#include "support/recorded_character.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

class KeepConversionValues : public RecordedWindowTest {
 protected:
  QMenuBar* bar() const { return frame()->menuBar(); }
  bool Ticked() const {
    const QAction* item = MenuItem(bar(), {"设置", "変換値を維持"});
    return item && item->isChecked();
  }
  // Parameters 0 to 4 of window A's character: smoothing, 崩し, linking, width, contrast.
  static std::array<int32_t, 5> Style() {
    const CCharDataFull& rec = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
    return {rec.m_param[0], rec.m_param[1], rec.m_param[2], rec.m_param[3], rec.m_param[4]};
  }
};

TEST_F(KeepConversionValues, AStyleFromTheMenuStaysOnlyWhileTheItemIsTicked) {
  constexpr std::array<int32_t, 5> kNoConversion = {0, 0, 10, 6, 0};
  const std::array<int32_t, 5> own = Style();
  ASSERT_NE(own, kNoConversion);
  // Ticked from the start.
  ASSERT_TRUE(Ticked());

  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "変換値を維持"}));
  EXPECT_FALSE(Ticked());
  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "書体", "無変換"}));
  EXPECT_EQ(Style(), own);

  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "変換値を維持"}));
  EXPECT_TRUE(Ticked());
  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "書体", "無変換"}));
  EXPECT_EQ(Style(), kNoConversion);
  EXPECT_TRUE(messages.ids.empty());
}

// A style that stays changes the character, and 文件 > 退出 asks whether to save it
// (62054); one that was only shown changes nothing, and the exit asks nothing.
TEST_F(KeepConversionValues, AStyleThatStaysIsAskedAboutAtExitAndOneOnlyShownIsNot) {
  constexpr std::array<int32_t, 5> kNoConversion = {0, 0, 10, 6, 0};
  ASSERT_NE(Style(), kNoConversion);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "変換値を維持"}));
  ASSERT_FALSE(Ticked());
  // The switch itself is the character's: saved, it is no longer a change.
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "保存"}));
  ASSERT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "書体", "無変換"}));
  EXPECT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified()) << "the style was only shown";

  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "変換値を維持"}));
  ASSERT_TRUE(Ticked());
  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "書体", "無変換"}));
  ASSERT_EQ(Style(), kNoConversion);
  messages.ids.clear();
  messages.Answer(kAnswerCancel);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "退出"}));
  EXPECT_EQ(messages.ids, std::vector<int>{62054});
  EXPECT_TRUE(frame()->isVisible()) << "Cancel keeps the program and the style";
  EXPECT_EQ(Style(), kNoConversion);
}

// The file keeps the keep switch and the detailed conversion switches: each change of one
// through the settings menu is the character's, and 文件 > 退出 asks whether to save it.
struct KeptSwitch {
  const char* name;
  bool (*choose)(QMenuBar*);
};

class KeptSwitchChanges : public RecordedWindowTest, public ::testing::WithParamInterface<KeptSwitch> {};

TEST_P(KeptSwitchChanges, AreAskedAboutAtExit) {
  const CCharDataFull& rec = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
  ASSERT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
  const ParamBlock before = rec.m_param;
  ASSERT_TRUE(GetParam().choose(frame()->menuBar()));
  ASSERT_NE(rec.m_param, before) << "the command changed no switch";
  messages.Answer(kAnswerCancel);
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"文件", "退出"}));
  EXPECT_EQ(messages.ids, std::vector<int>{62054});
  EXPECT_TRUE(frame()->isVisible()) << "Cancel keeps the program and the change";
}

INSTANTIATE_TEST_SUITE_P(
    SettingsMenu, KeptSwitchChanges,
    ::testing::Values(
        KeptSwitch{"Keep", [](QMenuBar* b) { return ChooseMenuItem(b, {"设置", "変換値を維持"}); }},
        KeptSwitch{"Toggle", [](QMenuBar* b) { return ChooseMenuItem(b, {"设置", "詳細変換", "下向線の崩し強化"}); }},
        KeptSwitch{"Value", [](QMenuBar* b) { return ChooseMenuItem(b, {"设置", "詳細変換", "向勢・背勢", "背勢"}); }},
        KeptSwitch{"AllOff", [](QMenuBar* b) { return ChooseMenuItem(b, {"设置", "詳細変換", "すべてOFF"}); }}),
    [](const ::testing::TestParamInfo<KeptSwitch>& info) { return std::string(info.param.name); });

// The pixels of picture drawn in red ink and in black ink (dark in every channel).
struct InkColours {
  int red = 0, black = 0;
};
InkColours InkOf(const Surface& picture) {
  InkColours ink;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Colour c = picture.GetPixel(x, y);
      ink.red += RedOf(c) > 160 && GreenOf(c) < 80 && BlueOf(c) < 80;
      ink.black += RedOf(c) < 80 && GreenOf(c) < 80 && BlueOf(c) < 80;
    }
  }
  return ink;
}

// The recorded character written in one colour, red: a style starts from the defaults,
// black ink among them, and is drawn in black, whether it stays or is only shown; the
// character keeps its red when the style was only shown.
class KeepConversionColours : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(WriteWindowACharacterFile(path, [](CCharData& a) {
      AppendRecordedCharacter(a);
      a.m_param[kShapeModeParam] = 3;
      a.m_param[156] = 0x0000FF;
    }));
    ASSERT_TRUE(Start(path));
    ShowAndPaint();
    view = qobject_cast<CTmbView*>(FrameOfKind(kKindDrawA)->activeView());
    ASSERT_TRUE(view);
  }
  QMenuBar* bar() const { return frame()->menuBar(); }
  bool Ticked() const {
    const QAction* item = MenuItem(bar(), {"设置", "変換値を維持"});
    return item && item->isChecked();
  }
  // Window A's picture once the pending paints are done.
  InkColours Shown(const std::string& name) {
    QCoreApplication::processEvents();
    SavePictureForViewing(view->windowSurface(), name);
    return InkOf(view->windowSurface());
  }
  static const CCharDataFull& Record() { return *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord(); }

  TempDir dir;
  const std::string path = (dir / "red.wdf").string();
  CTmbView* view = nullptr;
};

TEST_F(KeepConversionColours, AStyleIsDrawnInTheColourOfItsOwnValues) {
  const InkColours opened = Shown("style_colour_opened");
  ASSERT_GT(opened.red, 100);

  ASSERT_TRUE(Ticked());
  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "変換値を維持"}));
  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "書体", "無変換"}));
  const InkColours shown = Shown("style_colour_shown");
  EXPECT_EQ(shown.red, 0) << "the style was shown in the character's red";
  EXPECT_GT(shown.black, 100);
  EXPECT_EQ(Record().m_param[kShapeModeParam], 3);
  view->RepaintNow();
  EXPECT_GT(Shown("style_colour_taken_back").red, 100) << "the character is red again";

  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "変換値を維持"}));
  ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "書体", "無変換"}));
  EXPECT_EQ(Record().m_param[kShapeModeParam], 0);
  EXPECT_EQ(Shown("style_colour_kept").red, 0);
  view->RepaintNow();
  const InkColours kept = Shown("style_colour_kept_repainted");
  EXPECT_EQ(kept.red, 0) << "the settings say black ink";
  EXPECT_GT(kept.black, 100);
  EXPECT_TRUE(messages.ids.empty());
}

// The same for a style chosen from the style menus (字体), whose values stay as well.
using KeepStyleMenuValues = AppTest;

TEST_F(KeepStyleMenuValues, AStyleOfTheStyleMenusThatStaysIsAskedAboutAtExit) {
  ASSERT_TRUE(Start());
  ShowAndPaint();
  QMenuBar* bar = frame()->menuBar();
  const CCharDataFull& rec = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
  ASSERT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
  ASSERT_NE(rec.m_param[3], 100);
  ASSERT_TRUE(ChooseMenuItem(bar, {"字体", "楷書風"}));
  ASSERT_EQ(rec.m_param[3], 100) << "楷書風's width stays";
  messages.Answer(kAnswerCancel);
  ASSERT_TRUE(ChooseMenuItem(bar, {"文件", "退出"}));
  EXPECT_EQ(messages.ids, std::vector<int>{62054});
  EXPECT_TRUE(frame()->isVisible());
}

// The style chosen from the style menus is noted in the character (381), which the file
// keeps, also when its values were only shown: the exit asks about the choice.
TEST_F(KeepStyleMenuValues, AStyleOnlyShownIsAskedAboutAtExitForItsChoice) {
  TempDir dir;
  const std::string path = (dir / "shown.wdf").string();
  ASSERT_TRUE(WriteWindowACharacterFile(path, [](CCharData& a) {
    AppendRecordedCharacter(a);
    a.m_param[380] = 0;
  }));
  ASSERT_TRUE(Start(path));
  ShowAndPaint();
  QMenuBar* bar = frame()->menuBar();
  const CCharDataFull& rec = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
  ASSERT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
  ASSERT_EQ(rec.m_param[380], 0);
  const int32_t width = rec.m_param[3];
  ASSERT_NE(rec.m_param[381], 2);
  ASSERT_TRUE(ChooseMenuItem(bar, {"字体", "草書風"}));
  ASSERT_EQ(rec.m_param[3], width) << "the style was only shown";
  ASSERT_EQ(rec.m_param[381], 2);
  messages.Answer(kAnswerCancel);
  ASSERT_TRUE(ChooseMenuItem(bar, {"文件", "退出"}));
  EXPECT_EQ(messages.ids, std::vector<int>{62054});
  EXPECT_TRUE(frame()->isVisible());
}

// 设置 > 字体 chooses what a style of the style menus leaves as the character had it: its
// colours (check 687: the colour mode and the character's colour) and its flying white
// (check 688); the rest of the style stays all the same.
struct StyleKeepOption {
  const char* name;
  bool colour, blur;
};

class StyleKeepOptions : public AppTest, public ::testing::WithParamInterface<StyleKeepOption> {
 protected:
  static constexpr int32_t kRed = 0x0000FF;
  static constexpr int32_t kFlyingWhite = 30;
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(WriteWindowACharacterFile(path, [](CCharData& a) {
      AppendRecordedCharacter(a);
      a.m_param[kShapeModeParam] = 3;
      a.m_param[156] = kRed;
      a.m_param[5] = kFlyingWhite;
    }));
    ASSERT_TRUE(Start(path));
    ShowAndPaint();
  }
  TempDir dir;
  const std::string path = (dir / "kept.wdf").string();
};

TEST_P(StyleKeepOptions, AStyleFromTheStyleMenusKeepsWhatTheOptionSays) {
  const StyleKeepOption option = GetParam();
  QMenuBar* bar = frame()->menuBar();
  const CCharDataFull& rec = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
  dialogs.Then([option](ui::DialogWindow& d) {
    ScriptedDialogs::Check(d, 687, option.colour);
    ScriptedDialogs::Check(d, 688, option.blur);
    return ScriptedDialogs::PressOk(d);
  });
  ASSERT_TRUE(ChooseMenuItem(bar, {"设置", "字体"}));
  ASSERT_EQ(dialogs.shown, std::vector<int>{326});
  ASSERT_TRUE(ChooseMenuItem(bar, {"字体", "楷書風"}));
  EXPECT_EQ(rec.m_param[3], 100) << "楷書風's width stays";
  EXPECT_EQ(rec.m_param[5], option.blur ? kFlyingWhite : 0);
  EXPECT_EQ(rec.m_param[kShapeModeParam], option.colour ? 3 : 0);
  if (option.colour) {
    EXPECT_EQ(rec.m_param[156], kRed);
  }
  EXPECT_TRUE(messages.ids.empty());
}

INSTANTIATE_TEST_SUITE_P(TypefaceOption, StyleKeepOptions,
                         ::testing::Values(StyleKeepOption{"Neither", false, false},
                                           StyleKeepOption{"Colour", true, false},
                                           StyleKeepOption{"FlyingWhite", false, true},
                                           StyleKeepOption{"Both", true, true}),
                         [](const ::testing::TestParamInfo<StyleKeepOption>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tmb::test
