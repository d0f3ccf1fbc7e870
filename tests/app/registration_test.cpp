// The handwritten registration in the started program: a list named on the command line,
// characters written with the mouse into the writing box and saved as pictures with the
// panel's button, the list information file and the damaged files the panel meets.
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <array>
#include <functional>

#include "app/app_fixture.h"
#include "core/document/tmb_doc.h"
#include "core/state/mouse_messages.h"
#include "resources/command_ids.h"
#include "support/file_bytes.h"
#include "support/char_file_fixture.h"
#include "support/manual_clock.h"
#include "support/picture_files.h"
#include "support/saved_files.h"
#include "support/list_info_file.h"
#include "support/temp_dir.h"
#include "support/text_file_forms.h"
#include "support/ui/image_for_viewing.h"
#include "support/ui/memory_clipboard.h"
#include "support/ui/menu_path.h"
#include "support/ui/paper_points.h"
#include "support/ui/pen_events.h"
#include "views/registration/key_edit.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {
namespace {

constexpr int kMsgOpenFile = 62047;
constexpr int kMsgOpenInfoFile = 62072;
constexpr int kMsgBadListBytes = 61570;

// 一二三 as a list file: in Shift-JIS a text list, in UTF-16 a wide one.
const std::vector<uint8_t> kListInShiftJis = {0x88, 0xEA, 0x93, 0xF1, 0x8E, 0x4F};
const std::vector<uint8_t> kListInUtf16 = {0xFF, 0xFE, 0x00, 0x4E, 0x8C, 0x4E, 0x09, 0x4E};

class Registration : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    userFolder = (dir / "user").string();
    pictures = dir / "pictures";
    std::filesystem::create_directories(pictures);
  }
  bool StartWith(const std::string& args) {
    if (!Start(args)) return false;
    gDrawState.m_szUserFolder = userFolder;
    if (CFrame_View* a = FrameOfKind(kKindDrawA)) a->showMaximized();
    ShowAndPaint();
    view = CTmbView::ViewOfKind(kKindDrawA);
    if (!view) return false;
    pen = std::make_unique<PenEvents>(view->area()->viewport(), clock);
    return true;
  }
  // Starts with the list file dir/list.txt, written with bytes, and the picture folder named
  // on the command line.
  bool StartWithList(const std::vector<uint8_t>& bytes) {
    const std::filesystem::path list = dir / "list.txt";
    WriteFileBytes(list, bytes);
    return StartWith("/t \"" + list.string() + "\" /d \"" + pictures.string() + "\"");
  }
  // Where paper point p lies in view A's window.
  QPoint At(Point p) const { return WindowPointOf(*view, p); }
  // Scrolls view A so that the writing box shows whole.
  void ShowWritingBox() {
    const Rect w = Panel().m_rcWriting;
    const Point o = gDrawState.m_ptCanvasOrigin;
    view->area()->verticalScrollBar()->setValue(w.top + o.y - 10);
    view->area()->horizontalScrollBar()->setValue(std::max(0, w.left + o.x - 10));
    QCoreApplication::processEvents();
  }
  // A cross written in the writing box: a level and an upright stroke through its middle,
  // sampled every few pixels as a hand moves the mouse.
  void WriteCross() {
    ShowWritingBox();
    const Rect w = Panel().m_rcWriting;
    const int cx = (w.left + w.right) / 2, cy = (w.top + w.bottom) / 2;
    constexpr int kSteps = 44;
    pen->Line(At({w.left + 40, cy}), At({w.right - 40, cy}), kSteps);
    pen->Line(At({cx, w.top + 40}), At({cx, w.bottom - 40}), kSteps);
  }
  // A cross written and confirmed with 確定･保存: the files the confirm wrote in the
  // picture folder.
  std::vector<std::string> ConfirmACross() {
    const FolderFiles before = FilesUnder(pictures);
    WriteCross();
    PressButton(0);
    return FilesWritten(before, FilesUnder(pictures));
  }
  // A level stroke alone through the writing box's middle: a picture unlike the cross.
  void WriteLevel() {
    ShowWritingBox();
    const Rect w = Panel().m_rcWriting;
    pen->Line(At({w.left + 40, (w.top + w.bottom) / 2}), At({w.right - 40, (w.top + w.bottom) / 2}), 44);
  }
  void Click(const Rect& r) {
    const Point mid{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    pen->Press(At(mid));
    pen->Release(At(mid));
  }
  void PressButton(int i) {
    view->area()->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    Click(Panel().m_rcButtons[size_t(i)]);
  }
  static CRegistrationPanel& Panel() { return gDrawState.m_toolPanel; }
  // A click on the character at UTF-16 position pos of the list's text box.
  void ClickListCharacter(int pos) {
    view->area()->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    QTextCursor cursor = view->m_edit->textCursor();
    cursor.setPosition(pos);
    const QRect at = view->m_edit->cursorRect(cursor);
    QTest::mouseClick(view->m_edit->viewport(), Qt::LeftButton, {}, QPoint(at.left() + 3, at.center().y()));
  }
  // The colour a wide list's box i is filled with as the window shows it around its
  // character: one of the four fills, or kInvalidColour.
  static constexpr Colour kHoverBox = 0x008080, kCurrentBox = 0xFF0000, kOpenBox = 0x80FFFF, kRegisteredBox = 0x0000FF;
  Colour FillOfBox(int i) const {
    const Rect b = Panel().BoxOf(i);
    for (int y = b.top; y < b.bottom; ++y) {
      for (int x = b.left; x < b.right; ++x) {
        const Colour c = ShownAt(*view, {x, y});
        if (c == kHoverBox || c == kCurrentBox || c == kOpenBox || c == kRegisteredBox) return c;
      }
    }
    return kInvalidColour;
  }
  // The picture at path: 256 x 256, dark along both strokes of the cross and nowhere else.
  void ExpectCross(const std::filesystem::path& path, const std::string& name) {
    QImage image(QString::fromStdString(path.string()), "BMP");
    ASSERT_FALSE(image.isNull()) << path;
    SaveImageForViewing(image, "registration_" + name);
    EXPECT_EQ(image.size(), QSize(256, 256));
    auto dark = [&](int x, int y) { return qRed(image.pixel(x, y)) < 128; };
    // The brush slants the level stroke a little: each stroke is looked for in a band.
    int level = 0, upright = 0, corners = 0;
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 256; ++x) {
        if (!dark(x, y)) continue;
        const bool inLevel = y >= 100 && y < 160 && x >= 30 && x < 226;
        const bool inUpright = x >= 108 && x < 148 && y >= 30 && y < 226;
        level += inLevel && !inUpright;
        upright += inUpright && !inLevel;
        corners += !inLevel && !inUpright;
      }
    }
    EXPECT_GT(level, 300) << name;
    EXPECT_GT(upright, 300) << name;
    EXPECT_EQ(corners, 0) << name;
  }

  TempDir dir;
  std::string userFolder;
  std::filesystem::path pictures;
  ManualClock clock;
  CTmbView* view = nullptr;
  std::unique_ptr<PenEvents> pen;
};

TEST_F(Registration, AListNamedOnTheCommandLineIsWrittenCharacterByCharacterIntoPictures) {
  ASSERT_TRUE(StartWithList({0x82, 0xA0, 0x82, 0xA2, '?'}));  // "あい?" in Shift-JIS
  CRegistrationPanel& panel = Panel();
  ASSERT_EQ(panel.m_bShown, 1);
  ASSERT_EQ(panel.m_entries.size(), 3u);
  EXPECT_EQ(panel.m_szFolder, pictures.string());
  EXPECT_EQ(panel.m_nCurrent, 0);
  EXPECT_EQ(panel.Prompt(), "「 あ 」を書き込んでください   ");
  ASSERT_TRUE(view->m_edit);
  EXPECT_EQ(view->m_edit->toPlainText(), QString::fromUtf8("あい?"));

  const char* names[] = {"__あ.bmp", "__い.bmp", "_3f.bmp"};
  for (int i = 0; i < 3; ++i) {
    WriteCross();
    CEditedCharacter* box = view->ShownCharacter();
    ASSERT_EQ(box, panel.m_pBox.get());
    ASSERT_GT(box->m_char.m_nPoints, 0) << i;
    PressButton(0);
    ASSERT_TRUE(std::filesystem::exists(pictures / names[i])) << names[i];
    ExpectCross(pictures / names[i], std::to_string(i));
    EXPECT_EQ(box->m_char.m_nPoints, 0) << "the next character starts on clean paper";
  }
  EXPECT_EQ(panel.Prompt(), "文字は全て登録済みです");
  EXPECT_EQ(panel.Registered(), std::vector<uint8_t>(3, 1));
  EXPECT_TRUE(messages.ids.empty());

  // Another picture of あ, chosen in the list, is numbered on; with 上書きする the plain
  // name is written again.
  ClickListCharacter(0);
  EXPECT_EQ(panel.Prompt(), "「 あ 」は書込済みの文字です   ");
  EXPECT_EQ(ConfirmACross(), std::vector<std::string>{"__あ_2.bmp"});
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, 132);  // 上書きする
    return ScriptedDialogs::PressOk(d);
  });
  PressButton(3);
  ClickListCharacter(0);
  const FolderFiles before = FilesUnder(pictures);
  WriteLevel();
  PressButton(0);
  EXPECT_EQ(FilesWritten(before, FilesUnder(pictures)), std::vector<std::string>{"__あ.bmp"});

  // With the save-data option a character data file joins the picture, the box in
  // window A's part. It is the box's, not the document's: the document has no file still,
  // the title names none and the File menu's save is grey.
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Check(d, 176, true);  // 文字データファイル(.wdf)も保存する
    return ScriptedDialogs::PressOk(d);
  });
  PressButton(3);
  ClickListCharacter(1);
  WriteCross();
  const std::vector<WdfPoint> written = RecordPoints(panel.m_pBox->m_char);
  PressButton(0);
  const std::filesystem::path data = pictures / "__い.wdf";
  ASSERT_TRUE(std::filesystem::exists(data));
  EXPECT_EQ(PointsOfPart(data, 1), written);
  EXPECT_TRUE(gDrawState.m_szCharFilePath.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(frame()->windowTitle().toStdString().find(".wdf"), std::string::npos);
  const std::vector<uint8_t> registered = FileBytes(data);
  EXPECT_FALSE(ChooseMenuItem(frame()->menuBar(), {"文件", "保存"}));
  // Confirming with nothing written saves nothing.
  ClickListCharacter(1);
  PressButton(0);
  EXPECT_EQ(messages.ids, (std::vector<int>{62062}));
  // Leaving the mode shows the document's character, under no file as before it.
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
  EXPECT_TRUE(gDrawState.m_szCharFilePath.empty());
  EXPECT_FALSE(ChooseMenuItem(frame()->menuBar(), {"文件", "保存"}));
  EXPECT_EQ(FileBytes(data), registered);
}

TEST_F(Registration, TheCaretInTheTextBoxChoosesTheCurrentCharacter) {
  ASSERT_TRUE(StartWith(""));
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdRegistrationPanel));
  ASSERT_TRUE(view->m_edit);
  view->m_edit->setPlainText(QString::fromUtf8("𠀋 字\n形"));
  ASSERT_EQ(Panel().m_entries.size(), 3u);
  struct Case {
    int caret;
    int current;
  } cases[] = {{0, 0}, {2, 1}, {3, 1}, {5, 2}, {6, -1}};
  for (const Case& c : cases) {
    QTextCursor cursor = view->m_edit->textCursor();
    cursor.setPosition(c.caret);
    view->m_edit->setTextCursor(cursor);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QCoreApplication::sendEvent(view->m_edit, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(view->m_edit, &up);
    EXPECT_EQ(Panel().m_nCurrent, c.current) << c.caret;
    const QRect caret = view->m_edit->cursorRect();
    EXPECT_EQ(Panel().m_ptCaret, (Point{caret.left(), caret.top() + 1})) << c.caret;
  }
  // A right click notes the caret and keeps the current character; a left click takes
  // the character at the caret.
  QTextCursor cursor = view->m_edit->textCursor();
  cursor.setPosition(5);
  view->m_edit->setTextCursor(cursor);
  Panel().m_nCurrent = 0;
  Panel().m_ptCaret = {};
  QWidget* area = view->m_edit->viewport();
  const QPoint p = view->m_edit->cursorRect().center();
  QTest::mouseRelease(area, Qt::RightButton, Qt::NoModifier, p);
  EXPECT_EQ(Panel().m_nCurrent, 0);
  EXPECT_NE(Panel().m_ptCaret, Point{});
  QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, p);
  EXPECT_EQ(Panel().m_nCurrent, 2);
}

// Naming a character in the confirm's question with Enter: the key's release comes to
// the panel's text box, which has the focus again once the question is gone, and moves
// nothing there. With an empty list the next confirm asks for a name again rather than
// store the writing as another picture of the first character named in the mode.
TEST_F(Registration, TheEnterThatNamesACharacterLeavesNoCharacterCurrent) {
  ASSERT_TRUE(StartWith("/d \"" + pictures.string() + "\""));
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
  ASSERT_TRUE(view->m_edit && view->m_edit->toPlainText().isEmpty());
  auto name = [this](const char* character, bool enter) {
    dialogs.Then([character, enter](ui::DialogWindow& d) {
      ScriptedDialogs::Type(d, 102, QString::fromUtf8(character));
      if (!enter) return ScriptedDialogs::PressOk(d);
      d.show();
      QTest::keyPress(d.Control(102), Qt::Key_Return);
      return d.result() == QDialog::Accepted ? ui::kIdOk : ui::kIdCancel;
    });
  };
  name("一", false);
  WriteCross();
  PressButton(0);
  name("二", true);
  WriteCross();
  PressButton(0);
  ASSERT_TRUE(std::filesystem::exists(pictures / "__二.bmp"));
  QTest::keyRelease(view->m_edit, Qt::Key_Return);
  EXPECT_EQ(Panel().m_nCurrent, -1);
  // 三 written and confirmed: the question comes again (and is cancelled here).
  WriteCross();
  PressButton(0);
  EXPECT_EQ(dialogs.shown, (std::vector<int>{201, 201, 201}));
  std::vector<std::string> saved;
  for (const auto& entry : std::filesystem::directory_iterator(pictures)) saved.push_back(entry.path().filename().string());
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<std::string>{"__一.bmp", "__二.bmp"}));
  EXPECT_TRUE(messages.ids.empty());
}

// A place in the list's text box takes only a character the box shows. With an empty
// list the characters named at the confirms are none of its: a click in the empty box, at
// its start or past its end, or End there, leaves no character current, and the next
// confirm asks for a name again rather than store the writing under the first name given,
// as another picture of it or, with 上書きする, over its picture.
TEST_F(Registration, APlaceInTheEmptyListBoxMakesNoNamedCharacterCurrent) {
  ASSERT_TRUE(StartWith("/d \"" + pictures.string() + "\""));
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
  ASSERT_TRUE(view->m_edit && view->m_edit->toPlainText().isEmpty());
  // The writing confirmed: a cross, or a level stroke alone (a picture unlike the cross).
  auto confirmAs = [this](const char* character, bool cross) {
    dialogs.Then([character](ui::DialogWindow& d) {
      ScriptedDialogs::Type(d, 102, QString::fromUtf8(character));
      return ScriptedDialogs::PressOk(d);
    });
    if (cross) {
      WriteCross();
    } else {
      WriteLevel();
    }
    PressButton(0);
  };
  confirmAs("一", true);
  confirmAs("二", true);
  ASSERT_TRUE(std::filesystem::exists(pictures / "__一.bmp"));
  ASSERT_TRUE(std::filesystem::exists(pictures / "__二.bmp"));
  QWidget* box = view->m_edit->viewport();
  const struct {
    const char* what;
    std::function<void()> place;
  } places[] = {
      {"a click at its start", [box] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 3)); }},
      {"a click past its end", [box] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() - 4)); }},
      {"End", [this] { QTest::keyClick(view->m_edit, Qt::Key_End); }},
  };
  const char* next[] = {"三", "四", "五", "六", "七", "八"};
  int k = 0;
  for (const bool overwrite : {true, false}) {
    dialogs.Then([overwrite](ui::DialogWindow& d) {
      ScriptedDialogs::Click(d, overwrite ? 132 : 133);  // 上書きする, or 番号を付けて追加する
      return ScriptedDialogs::PressOk(d);
    });
    PressButton(3);  // ｵﾌﾟｼｮﾝ
    ASSERT_EQ(Panel().m_bOverwrite, overwrite ? 1 : 0);
    for (const auto& p : places) {
      SCOPED_TRACE(std::string(p.what) + (overwrite ? ", 上書きする" : ""));
      p.place();
      const FolderFiles before = FilesUnder(pictures);
      const size_t asked = dialogs.shown.size();
      confirmAs(next[k], false);
      EXPECT_EQ(dialogs.shown.size(), asked + 1) << "the confirm asks for the character";
      EXPECT_EQ(FilesWritten(before, FilesUnder(pictures)), std::vector<std::string>{"__" + std::string(next[k++]) + ".bmp"})
          << "no picture but the named character's written";
    }
  }
  EXPECT_TRUE(messages.ids.empty());
}

// A character named at a confirm while a wide list is read is none of the list's: the
// grid shows the list's three boxes and no fourth, and after the save the next character
// without a picture is asked for, not told that all are registered.
TEST_F(Registration, ACharacterNamedAtAConfirmJoinsNoWideList) {
  ASSERT_TRUE(StartWithList(kListInUtf16));
  ASSERT_EQ(Panel().m_bWide, 1);
  ASSERT_EQ(Panel().Prompt(), "「 一 」を書き込んでください   ");
  WriteCross();
  PressButton(0);
  ASSERT_TRUE(std::filesystem::exists(pictures / "_4e00.bmp"));
  // Taken up again, the panel has no character current: the confirm asks for one.
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
  const FolderFiles before = FilesUnder(pictures);
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, 102, "D");
    return ScriptedDialogs::PressOk(d);
  });
  WriteCross();
  PressButton(0);
  EXPECT_EQ(dialogs.shown, std::vector<int>{201});
  EXPECT_EQ(FilesWritten(before, FilesUnder(pictures)), std::vector<std::string>{"_0044.bmp"});
  EXPECT_EQ(Panel().Prompt(), "「 二 」を書き込んでください   ");
  // The grid as the window shows it: a box for each of the list's characters (registered,
  // current, open) and paper where a fourth would stand.
  view->area()->verticalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  SavePictureForViewing(view->windowSurface(), "registration_wide_list_after_a_named_character");
  auto paperAt = [this](int i) {
    const Rect b = Panel().BoxOf(i);
    for (int y = b.top; y < b.bottom; ++y) {
      for (int x = b.left; x < b.right; ++x) {
        const Colour c = ShownAt(*view, {x, y});
        if (RedOf(c) < 0xF0 || GreenOf(c) < 0xF0 || BlueOf(c) < 0xF0) return false;
      }
    }
    return true;
  };
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(paperAt(i)) << "the box of list character " << i;
  EXPECT_TRUE(paperAt(3)) << "no box for the named character";
  EXPECT_TRUE(messages.ids.empty());
}

// A character named at a confirm that stands in the list as well has its picture from
// then on, as any picture in the folder counts: the search passes it by, the grid shows
// it registered, and no second picture of it is written under "_2" when the user goes on
// down the list. Text and wide lists alike; the confirms' questions come with no
// character current, after the mode was left and taken up again.
TEST_F(Registration, ACharacterNamedAtAConfirmThatTheListHoldsCountsAsRegisteredThere) {
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    std::array<const char*, 3> pictures;  // 一, 二, 三
  } lists[] = {
      {"text list", kListInShiftJis, {"__一.bmp", "__二.bmp", "__三.bmp"}},
      {"wide list", kListInUtf16, {"_4e00.bmp", "_4e8c.bmp", "_4e09.bmp"}},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.what);
    std::filesystem::remove_all(pictures);
    std::filesystem::create_directories(pictures);
    dialogs.shown.clear();
    ASSERT_TRUE(StartWithList(l.bytes));
    ASSERT_EQ(Panel().Prompt(), "「 一 」を書き込んでください   ");
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
    ASSERT_EQ(Panel().Prompt(), "文字の書き込みが可能です");
    const FolderFiles start = FilesUnder(pictures);
    dialogs.Then([](ui::DialogWindow& d) {
      ScriptedDialogs::Type(d, 102, QString::fromUtf8("二"));
      return ScriptedDialogs::PressOk(d);
    });
    WriteCross();
    PressButton(0);
    EXPECT_EQ(dialogs.shown, std::vector<int>{201});
    EXPECT_EQ(FilesWritten(start, FilesUnder(pictures)), std::vector<std::string>{l.pictures[1]});
    EXPECT_EQ(Panel().Prompt(), "「 一 」を書き込んでください   ");
    if (Panel().m_bWide) {
      view->area()->verticalScrollBar()->setValue(0);
      QCoreApplication::processEvents();
      EXPECT_EQ(FillOfBox(1), kRegisteredBox) << "二's box";
      SavePictureForViewing(view->windowSurface(), "registration_wide_list_named_character_registered");
    }
    // 一 written as the prompt asks; the prompt then passes 二 by.
    EXPECT_EQ(ConfirmACross(), std::vector<std::string>{l.pictures[0]});
    EXPECT_EQ(Panel().Prompt(), "「 三 」を書き込んでください   ");
    EXPECT_EQ(ConfirmACross(), std::vector<std::string>{l.pictures[2]});
    EXPECT_EQ(Panel().Prompt(), "文字は全て登録済みです");
    std::vector<std::string> each(l.pictures.begin(), l.pictures.end());
    std::sort(each.begin(), each.end());
    EXPECT_EQ(FilesWritten(start, FilesUnder(pictures)), each) << "one picture of each character, none numbered";
    EXPECT_EQ(dialogs.shown, std::vector<int>{201});
    EXPECT_TRUE(messages.ids.empty());
    TearDown();
    SetUp();
  }
}

// 次へ's option in ｵﾌﾟｼｮﾝ: by default the search for the next character passes by one
// that has its picture; with 全ての文字を順に書く it stops at every character, and the
// prompt says of one with a picture that it is written, so a confirm adds a numbered one.
TEST_F(Registration, WritingEveryCharacterInTurnStopsAtOneThatHasItsPictureAndSaysSo) {
  const struct {
    int radio;  // 書込済みの文字は飛ばす, or 全ての文字を順に書く
    const char* prompt;
    const char* written;
  } cases[] = {
      {137, "「 三 」を書き込んでください   ", "__三.bmp"},
      {138, "「 二 」は書込済みの文字です   ", "__二_2.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    std::filesystem::remove_all(pictures);
    std::filesystem::create_directories(pictures);
    WriteFileBytes(pictures / "__二.bmp", {0});
    ASSERT_TRUE(StartWithList(kListInShiftJis));
    dialogs.Then([&c](ui::DialogWindow& d) {
      ScriptedDialogs::Click(d, c.radio);
      return ScriptedDialogs::PressOk(d);
    });
    PressButton(3);  // ｵﾌﾟｼｮﾝ
    ASSERT_EQ(Panel().Prompt(), "「 一 」を書き込んでください   ");
    WriteCross();
    PressButton(0);
    EXPECT_EQ(Panel().Prompt(), c.prompt);
    EXPECT_EQ(ConfirmACross(), std::vector<std::string>{c.written});
    EXPECT_TRUE(messages.ids.empty());
    TearDown();
    SetUp();
  }
}

// The prompt says that every character is registered only when every character of the
// list has its picture: the last one written first leaves the search past the end with
// the others still to write, and the prompt then names no character.
TEST_F(Registration, ThePromptSaysAllAreRegisteredOnlyWhenEveryListedCharacterHasItsPicture) {
  ASSERT_TRUE(StartWithList(kListInShiftJis));
  ASSERT_EQ(view->m_edit->toPlainText(), QString::fromUtf8("一二三"));
  const struct {
    int clicked;  // the character clicked in the text box before writing, -1 none
    const char* written;
    const char* prompt;
  } steps[] = {
      {2, "__三.bmp", "文字の書き込みが可能です"},
      {0, "__一.bmp", "「 二 」を書き込んでください   "},
      {-1, "__二.bmp", "文字は全て登録済みです"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.written);
    if (s.clicked >= 0) ClickListCharacter(s.clicked);
    EXPECT_EQ(ConfirmACross(), std::vector<std::string>{s.written});
    EXPECT_EQ(Panel().Prompt(), s.prompt);
  }
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(messages.ids.empty());
}

// The list's text box lies on the paper with the panel: in a window A smaller than the
// paper, scrolled as the user drags its scroll bars, the text box goes with the panel, so
// a click on 二 where the panel shows the list makes 二 current, and the confirm saves
// the writing under 二, the character the prompt then names.
TEST_F(Registration, TheListsTextBoxGoesWithThePaperWhenWindowAScrolls) {
  ASSERT_TRUE(StartWithList(kListInShiftJis));
  CFrame_View* a = FrameOfKind(kKindDrawA);
  ASSERT_TRUE(a);
  a->showNormal();
  a->resize(380, 420);
  QCoreApplication::processEvents();
  ASSERT_EQ(Panel().Prompt(), "「 一 」を書き込んでください   ");
  // The panel's text box at the list's place, kept inside the panel's frame.
  const Rect l = Panel().m_rcList, p = Panel().m_rcPanel;
  const Point box{std::max(l.left, p.left + 1), std::max(l.top, p.top + 1)};
  QWidget* viewport = view->area()->viewport();
  QScrollBar* across = view->area()->horizontalScrollBar();
  QScrollBar* down = view->area()->verticalScrollBar();
  ASSERT_GT(across->maximum(), 60);
  across->setValue(across->maximum() - 60);
  down->setValue(20);
  QCoreApplication::processEvents();
  // Where 二 stands on the paper, and what the pointer meets there in the window.
  QTextCursor second = view->m_edit->textCursor();
  second.setPosition(1);
  const QRect inBox = view->m_edit->cursorRect(second).translated(view->m_edit->viewport()->pos());
  const QPoint at = At(box) + QPoint(inBox.left() + 3, inBox.center().y());
  ASSERT_TRUE(viewport->rect().contains(at)) << "二 shows in the window";
  QWidget* met = viewport->childAt(at);
  if (met) {
    QTest::mouseClick(met, Qt::LeftButton, {}, met->mapFrom(viewport, at));
  } else {
    pen->Press(at);
    pen->Release(at);
  }
  EXPECT_EQ(Panel().Prompt(), "「 二 」を書き込んでください   ");
  EXPECT_EQ(ConfirmACross(), std::vector<std::string>{"__二.bmp"});
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(messages.ids.empty());
}

// The boxes of a wide list as the pointer goes over them: the box moved onto is olive,
// the current one among them; released on, a box becomes the current one and shows blue
// while the pointer stays on it, and the next box moved onto is olive again.
TEST_F(Registration, AWideListsBoxIsHighlightedWhenMovedOntoAndBlueOnceReleasedOn) {
  ASSERT_TRUE(StartWithList(kListInUtf16));
  view->area()->verticalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  constexpr Colour kOlive = kHoverBox, kBlue = kCurrentBox, kYellow = kOpenBox;
  auto inBox = [this](int i, int dx) {
    const Rect b = Panel().BoxOf(i);
    return At({b.left + 3 + dx, (b.top + b.bottom) / 2});
  };
  const struct {
    const char* what;
    std::function<void()> mouse;
    std::array<Colour, 3> fills;
  } steps[] = {
      {"on the current box", [&] { pen->Hover(inBox(0, 0)); }, {kOlive, kYellow, kYellow}},
      {"on the next", [&] { pen->Hover(inBox(1, 0)); }, {kBlue, kOlive, kYellow}},
      {"released there", [&] {
         pen->Press(inBox(1, 0));
         pen->Release(inBox(1, 0));
       }, {kYellow, kBlue, kYellow}},
      {"moved within it", [&] { pen->Hover(inBox(1, 2)); }, {kYellow, kBlue, kYellow}},
      {"on the last", [&] { pen->Hover(inBox(2, 0)); }, {kYellow, kBlue, kOlive}},
      {"off the list", [&] { pen->Hover(At({Panel().m_rcPrompt.left + 2, Panel().m_rcPrompt.top + 2})); }, {kYellow, kBlue, kYellow}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.mouse();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FillOfBox(i), s.fills[size_t(i)]) << "box " << i;
  }
  EXPECT_EQ(Panel().Prompt(), "「 二 」を書き込んでください   ");
  EXPECT_TRUE(messages.ids.empty());
}

// A button runs on the release of its own press: a press on the panel beside the buttons,
// or on 次へ, carried onto 確定･保存 and released there asks nothing and writes nothing,
// and the writing stays; the click that follows confirms it. The confirm's question takes
// ten characters at most, of which the first is registered.
TEST_F(Registration, AButtonRunsOnTheReleaseOfItsOwnPressAndTheQuestionTakesTenCharacters) {
  ASSERT_TRUE(StartWith("/d \"" + pictures.string() + "\""));
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
  WriteCross();
  const int written = view->ShownCharacter()->m_char.m_nPoints;
  ASSERT_GT(written, 0);
  view->area()->verticalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  auto mid = [](const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  const CRegistrationPanel& panel = Panel();
  const FolderFiles before = FilesUnder(pictures);
  for (const Rect& from : {panel.m_rcPrompt, panel.m_rcButtons[1]}) {
    pen->Press(At(mid(from)));
    pen->Move(At(mid(panel.m_rcButtons[0])));
    pen->Release(At(mid(panel.m_rcButtons[0])));
  }
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(FilesWritten(before, FilesUnder(pictures)), std::vector<std::string>{});
  EXPECT_EQ(view->ShownCharacter()->m_char.m_nPoints, written);
  std::string typed;
  dialogs.Then([&typed](ui::DialogWindow& d) {
    d.show();
    QTest::keyClicks(d.Control(102), QStringLiteral("ABCDEFGHIJKL"));
    typed = qobject_cast<QLineEdit*>(d.Control(102))->text().toStdString();
    return ScriptedDialogs::PressOk(d);
  });
  PressButton(0);
  EXPECT_EQ(typed, "ABCDEFGHIJ");
  EXPECT_EQ(FilesWritten(before, FilesUnder(pictures)), std::vector<std::string>{"__A.bmp"});
  EXPECT_TRUE(messages.ids.empty());
}

// A longer wide list read over a wide list is laid out for its own rows: the prompt and
// the writing box move down below them, and no box lies under the prompt's line.
TEST_F(Registration, ALongerWideListReadOverAWideListPushesThePromptBelowItsRows) {
  const std::filesystem::path longer = dir / "longer.txt";
  std::vector<uint8_t> bytes{0xFF, 0xFE};
  for (int i = 0; i < 25; ++i) bytes.push_back(uint8_t(0x10 + i)), bytes.push_back(0x4E);
  WriteFileBytes(longer, bytes);
  ASSERT_TRUE(StartWithList(kListInUtf16));
  ASSERT_EQ(Panel().m_entries.size(), 3u);
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, 135);  // from a file
    return ui::kIdOk;
  });
  chooser.Next(longer.string());
  PressButton(2);  // ﾃｷｽﾄ読込
  ASSERT_EQ(Panel().m_entries.size(), 25u);
  view->area()->verticalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  SavePictureForViewing(view->windowSurface(), "registration_longer_wide_list");
  // The last box shows whole in its open yellow, and the prompt's line holds none of it.
  const Rect last = Panel().BoxOf(24), prompt = Panel().m_rcPrompt;
  EXPECT_EQ(FillOfBox(24), kOpenBox);
  EXPECT_LE(last.bottom, prompt.top);
  int yellow = 0;
  for (int y = prompt.top; y < prompt.bottom; ++y) {
    for (int x = prompt.left; x < prompt.right; ++x) {
      yellow += ShownAt(*view, {x, y}) == kOpenBox;
    }
  }
  EXPECT_EQ(yellow, 0);
  EXPECT_LE(Panel().m_rcPanel.bottom, Panel().m_rcWriting.top);
  EXPECT_TRUE(messages.ids.empty());
}

// A list taken from the clipboard while a wide list is shown takes the wide list's place
// in the text box, which shows again: the grid of boxes would not show it.
TEST_F(Registration, AListFromTheClipboardReplacesAWideListInTheTextBox) {
  ASSERT_TRUE(StartWithList(kListInUtf16));
  ASSERT_EQ(Panel().m_bWide, 1);
  ASSERT_FALSE(view->m_edit->isVisible());
  MemoryClipboard clipboard;
  clipboard.text = QString::fromUtf8("字形");
  dialogs.Then([](ui::DialogWindow&) { return ui::kIdOk; });  // the clipboard, not a file
  PressButton(2);
  EXPECT_EQ(Panel().m_bWide, 0);
  EXPECT_TRUE(view->m_edit->isVisible());
  EXPECT_EQ(view->m_edit->toPlainText(), QString::fromUtf8("字形"));
  ASSERT_EQ(Panel().m_entries.size(), 2u);
  EXPECT_EQ(Panel().m_entries[0].text, "字");
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(Registration, TheOptionsDialogSetsTheOptionsAndTheSizeOfThePictureBox) {
  ASSERT_TRUE(StartWith(""));
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdRegistrationPanel));
  const std::string other = (dir / "other").string();
  std::filesystem::create_directories(other);
  // 字 has a picture in the folder chosen: the list marks it registered once chosen.
  WriteFileBytes(std::filesystem::path(other) / "_5b57.bmp", {0});
  view->m_edit->setPlainText(QString::fromUtf8("字形"));
  ASSERT_EQ(Panel().Registered()[0], 0);
  dialogs.Then([&](ui::DialogWindow& d) {
    ScriptedDialogs::Check(d, 188, true);  // code names
    ScriptedDialogs::Check(d, 189, true);  // the picture box
    ScriptedDialogs::Type(d, 103, "300");
    ScriptedDialogs::Type(d, 102, QString::fromStdString(other));
    return ScriptedDialogs::PressOk(d);
  });
  PressButton(3);
  CRegistrationPanel& panel = Panel();
  EXPECT_EQ(panel.m_bCodeNames, 1);
  EXPECT_EQ(panel.m_bPictureBox, 1);
  EXPECT_EQ(panel.m_sizePicture, (Size{300, 300}));
  EXPECT_EQ(panel.m_rcPanel.Width(), 300);
  EXPECT_EQ(panel.m_rcPicture.Width(), 300);
  EXPECT_EQ(panel.m_szFolder, other);
  EXPECT_EQ(panel.Registered(), (std::vector<uint8_t>{1, 0}));
  // A list information file whose box is outside 256..384 keeps the size.
  const std::filesystem::path info = dir / "list.inf";
  WriteFileBytes(info, ListInfoFileBytes(200, 300, 1, "", {0x41}));
  gDrawState.m_szArgF = info.string();
  CTmbView::ClientDC dc(*view);
  ASSERT_EQ(view->LoadRegistrationList(dc), 1);
  EXPECT_EQ(panel.m_sizePicture, (Size{300, 300}));
  EXPECT_EQ(panel.m_entries.size(), 1u);
}

TEST_F(Registration, TheOptionsFolderButtonBrowsesForThePictureFolderUnderItsTitle) {
  ASSERT_TRUE(StartWith(""));
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdRegistrationPanel));
  const std::string start = Panel().m_szFolder;
  const std::string chosen = (dir / "chosen").string();
  std::filesystem::create_directories(chosen);
  auto browse = [](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, 135);  // "フォルダの参照..."
    return d.result() == QDialog::Accepted ? ui::kIdOk : 0;
  };
  // Cancelled, the folder stays; chosen, it becomes the picture folder.
  dialogs.Then(browse);
  PressButton(3);
  ASSERT_EQ(chooser.asked.size(), 1u);
  EXPECT_EQ(chooser.asked[0].title, "登録画像の保存フォルダ");
  EXPECT_EQ(chooser.asked[0].folder, start);
  EXPECT_EQ(Panel().m_szFolder, start);
  chooser.Next(chosen);
  dialogs.Then(browse);
  PressButton(3);
  ASSERT_EQ(chooser.asked.size(), 2u);
  EXPECT_EQ(chooser.asked[1].title, "登録画像の保存フォルダ");
  EXPECT_EQ(Panel().m_szFolder, chosen);
}

// A picture folder typed into the options with blanks or separators after its name is
// that folder: the picture goes there rather than the save being refused.
TEST_F(Registration, APictureFolderTypedWithBlanksOrSlashesAtItsEndTakesThePictures) {
  ASSERT_TRUE(StartWith(""));
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
  const std::string typed = pictures.string() + "/ \\ ";
  dialogs.Then([&typed](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, 102, QString::fromStdString(typed));
    return ScriptedDialogs::PressOk(d);
  });
  PressButton(3);
  ASSERT_EQ(Panel().m_szFolder, typed);
  const FolderFiles before = FilesUnder(dir.path());
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, 102, QString::fromUtf8("字"));
    return ScriptedDialogs::PressOk(d);
  });
  WriteCross();
  PressButton(0);
  EXPECT_EQ(FilesWritten(before, FilesUnder(dir.path())), std::vector<std::string>{"__字.bmp"});
  EXPECT_TRUE(std::filesystem::exists(pictures / "__字.bmp"));
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(Registration, ASaveIntoAFolderThatWentAwayIsToldAndLeavesTheCharacterUnregistered) {
  ASSERT_TRUE(StartWithList({'A', 'B'}));
  std::filesystem::remove_all(pictures);
  WriteCross();
  PressButton(0);
  EXPECT_EQ(messages.ids, (std::vector<int>{kMsgOpenFile}));
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_NE(messages.texts.back().find("_A.bmp"), std::string::npos);
  EXPECT_EQ(Panel().Registered()[0], 0);
  EXPECT_EQ(Panel().m_nCurrent, 0);
}

TEST_F(Registration, AListInformationFileSetsTheBoxTheFolderAndAWideListOfCodes) {
  const std::filesystem::path info = dir / "list.inf";
  WriteFileBytes(info, ListInfoFileBytes(300, 300, 3, "c:\\work\\marks\\", {0x3042, 0x41, 0x3F}));
  ASSERT_TRUE(StartWith("/f \"" + info.string() + "\""));
  CRegistrationPanel& panel = Panel();
  ASSERT_EQ(panel.m_bShown, 1);
  EXPECT_EQ(panel.m_bWide, 1);
  EXPECT_EQ(panel.m_entries.size(), 3u);
  EXPECT_EQ(panel.m_sizePicture, (Size{300, 300}));
  EXPECT_EQ(panel.m_rcPanel.Width(), 300);
  EXPECT_EQ(panel.m_bCodeNames, 1);
  EXPECT_EQ(panel.m_szFolder, (std::filesystem::path(userFolder) / "marks").string());
  EXPECT_TRUE(std::filesystem::is_directory(panel.m_szFolder));
  EXPECT_FALSE(view->m_edit && view->m_edit->isVisible());
  // The boxes select their characters; the code option names the pictures.
  Click(panel.BoxOf(1));
  EXPECT_EQ(panel.m_nCurrent, 1);
  WriteCross();
  PressButton(0);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(panel.m_szFolder) / "_0041.bmp"));
}

TEST_F(Registration, DamagedListInformationFilesAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"short header", {1, 0, 1, 0}},
      {"negative count", ListInfoFileBytes(300, 300, -2, "", {})},
      {"records missing", ListInfoFileBytes(300, 300, 3, "", {0x41})},
  };
  for (const Case& c : cases) {
    const std::filesystem::path info = dir / "bad.inf";
    WriteFileBytes(info, c.bytes);
    messages.ids.clear();
    ASSERT_TRUE(StartWith("/f \"" + info.string() + "\"")) << c.what;
    EXPECT_EQ(messages.ids, (std::vector<int>{kMsgOpenInfoFile})) << c.what;
    EXPECT_TRUE(Panel().m_entries.empty()) << c.what;
    EXPECT_EQ(Panel().m_sizePicture, (Size{128, 128})) << c.what;
    TearDown();
    SetUp();
  }
}

TEST_F(Registration, DamagedAndOversizedListsAreToldOnceAndReadAsFarAsTheyAreCharacters) {
  ASSERT_TRUE(StartWith("/t \"" + (dir / "none.txt").string() + "\""));
  EXPECT_EQ(messages.ids, (std::vector<int>{kMsgOpenFile}));
  messages.ids.clear();
  CRegistrationPanel& panel = Panel();
  CTmbView::ClientDC dc(*view);
  const std::filesystem::path list = dir / "damaged.txt";
  WriteFileBytes(list, {'A', 0x81, 0x0A, 'B', 0x82});
  ASSERT_EQ(view->LoadCharacterList(dc, list.string()), 1);
  EXPECT_EQ(panel.m_entries.size(), 2u);
  EXPECT_EQ(messages.ids, (std::vector<int>{kMsgBadListBytes}));
  messages.ids.clear();
  // A list over 1 MiB is not read: the list stays.
  WriteFileBytes(list, std::vector<uint8_t>(size_t(2) << 20, 'A'));
  EXPECT_EQ(view->LoadCharacterList(dc, list.string()), 0);
  EXPECT_EQ(messages.ids, (std::vector<int>{kMsgOpenFile}));
  EXPECT_EQ(panel.m_entries.size(), 2u);
  // FF FE alone: an empty wide list.
  WriteFileBytes(list, {0xFF, 0xFE});
  ASSERT_EQ(view->LoadCharacterList(dc, list.string()), 1);
  EXPECT_TRUE(panel.m_entries.empty());
  EXPECT_EQ(panel.m_bWide, 1);
  EXPECT_EQ(panel.Prompt(), "文字の書き込みが可能です");
}

TEST_F(Registration, AListFileChosenFromTheTextButtonIsReadAfterTheChoosersClicksAreDropped) {
  ASSERT_TRUE(StartWith(""));
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdRegistrationPanel));
  const std::filesystem::path list = dir / "chosen.txt";
  WriteFileBytes(list, {'A', 'B'});
  struct Pending : MouseQueue {
    int taken = 0;
    int TakeMouseMessage(bool) override {
      ++taken;
      return kMouseNone;
    }
  } pending;
  MouseQueue& before = Mouse();
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, 135);  // from a file
    return ui::kIdOk;
  });
  chooser.Next(list.string());
  view->area()->verticalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  const Rect b = Panel().m_rcButtons[2];
  const Point mid{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  pen->Press(At(mid));
  SetMouseQueue(&pending);
  pen->Release(At(mid));
  SetMouseQueue(&before);
  ASSERT_EQ(chooser.asked.size(), 1u);
  EXPECT_EQ(chooser.asked[0].filter, "(*.txt)|*.txt|(*.*)|*.*||");
  // Twice one message of the window and one of the program.
  EXPECT_EQ(pending.taken, 4);
  ASSERT_EQ(Panel().m_entries.size(), 2u);
  EXPECT_EQ(Panel().m_nCurrent, 0);
}

// A list file chosen from ﾃｷｽﾄ読込 reads in UTF-8, with or without its byte order mark, or
// in code page 932; a UTF-8 file whose bytes are code page 932 as well reads as that.
TEST_F(Registration, TheTextButtonReadsAListFileInUTF8OrCodePage932) {
  ASSERT_TRUE(StartWith(""));
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
  const std::filesystem::path list = dir / "list.txt";
  for (const TextFileForm& form : TextFileForms("一二三", "山川木")) {
    SCOPED_TRACE(form.what);
    WriteFileBytes(list, {form.bytes.begin(), form.bytes.end()});
    dialogs.Then([](ui::DialogWindow& d) {
      ScriptedDialogs::Click(d, 135);  // from a file
      return ui::kIdOk;
    });
    chooser.Next(list.string());
    PressButton(2);  // ﾃｷｽﾄ読込
    const QString read = QString::fromStdString(form.read);
    EXPECT_EQ(view->m_edit->toPlainText(), read);
    EXPECT_EQ(Panel().m_entries.size(), size_t(read.size()));
    EXPECT_EQ(Panel().Prompt(), "「 " + read.left(1).toStdString() + " 」を書き込んでください   ");
  }
  EXPECT_TRUE(messages.ids.empty());
}

// With no list, a character written and saved under the name the user gives leaves the
// panel with no list still: the prompt says a character may be written, after the save
// and after 次へ, rather than that every character of a list is registered.
TEST_F(Registration, WithNoListThePromptSaysACharacterMayBeWrittenAfterASaveAndNext) {
  ASSERT_TRUE(StartWith("/d \"" + pictures.string() + "\""));
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "手書き文字登録"}));
  ASSERT_EQ(Panel().m_bShown, 1);
  ASSERT_TRUE(Panel().m_entries.empty());
  PressButton(1);
  EXPECT_EQ(Panel().Prompt(), "文字の書き込みが可能です") << "次へ with nothing read";
  WriteCross();
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, 102, QString::fromUtf8("字"));
    return ScriptedDialogs::PressOk(d);
  });
  PressButton(0);
  ASSERT_TRUE(std::filesystem::exists(pictures / "__字.bmp"));
  EXPECT_EQ(Panel().Prompt(), "文字の書き込みが可能です") << "after the save";
  PressButton(1);
  EXPECT_EQ(Panel().Prompt(), "文字の書き込みが可能です") << "次へ after the save";
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(Registration, TheEditMenuShowsAndHidesThePanelAndAPastedListIsLookedUp) {
  ASSERT_TRUE(StartWith(""));
  EXPECT_EQ(Panel().m_bShown, 0);
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdRegistrationPanel));
  EXPECT_EQ(Panel().m_bShown, 1);
  EXPECT_EQ(Panel().m_szFolder, (std::filesystem::path(userFolder) / "fontbmp").string());
  // The clipboard's text replaces the text box's and becomes the list; a picture already
  // there marks its character. Nothing else happens: no character is made current, and
  // what was written stays.
  dialogs.Then([this](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, 102, QString::fromStdString(pictures.string()));
    return ScriptedDialogs::PressOk(d);
  });
  PressButton(3);  // ｵﾌﾟｼｮﾝ
  ASSERT_EQ(Panel().m_szFolder, pictures.string());
  WriteFileBytes(pictures / "__字.bmp", {0});
  view->m_edit->setPlainText(QStringLiteral("ABC"));
  WriteCross();
  const int written = view->ShownCharacter()->m_char.m_nPoints;
  ASSERT_GT(written, 0);
  MemoryClipboard clipboard;
  clipboard.text = QString::fromUtf8("字 形");
  dialogs.Then([](ui::DialogWindow&) { return ui::kIdOk; });  // the clipboard, not a file
  PressButton(2);
  EXPECT_EQ(view->m_edit->toPlainText(), QString::fromUtf8("字 形"));
  ASSERT_EQ(Panel().m_entries.size(), 2u);
  EXPECT_EQ(Panel().Registered()[0], 1);
  EXPECT_EQ(Panel().m_nCurrent, -1);
  EXPECT_EQ(view->ShownCharacter()->m_char.m_nPoints, written);
  // Typing into the text box reads the list again.
  view->m_edit->setPlainText(QString::fromUtf8("形字"));
  EXPECT_EQ(Panel().Registered()[1], 1);
  ASSERT_TRUE(frame()->ExecuteCommand(kCmdRegistrationPanel));
  EXPECT_EQ(Panel().m_bShown, 0);
  EXPECT_EQ(view->m_nMode, CTmbView::kModeDraw);
  // The window's own character shows again, untouched, under no file as before it; the
  // box keeps what was written in it.
  EXPECT_EQ(view->ShownCharacter(), view->GetDocument());
  EXPECT_EQ(view->GetDocument()->m_char.m_nPoints, 0);
  EXPECT_TRUE(gDrawState.m_szCharFilePath.empty());
  EXPECT_EQ(Panel().m_pBox->m_char.m_nPoints, written);
}

}  // namespace
}  // namespace tmb::test
