// The dictionary in the started program: the dictionary command on window A expands two
// characters of a store into A's record, cell by cell, with the detail values stored back
// on OK alone; its frame shows at once, a registration that stores nothing and a text file
// that cannot be read say so, and its text is saved over the file it came from, or under a
// new name, losing no character; the font division and the file options open their
// dialogs from the menus.
#include <QMenuBar>
#include <QPlainTextEdit>
#include <fstream>
#include <optional>

#include "app/app_fixture.h"
#include "app/dialogs/area_dialogs.h"
#include "app/kind_lookup.h"
#include "brush/render/brush_state.h"
#include "convert/driver/dictionary_runs.h"
#include "core/document/tmb_doc.h"
#include "core/path/stroke_path.h"
#include "core/store/text_store.h"
#include "platform/text/code_page.h"
#include "resources/command_ids.h"
#include "support/ink_compare.h"
#include "support/manual_clock.h"
#include "support/path_points.h"
#include "support/picture_files.h"
#include "support/read_only_folder.h"
#include "support/recorded_character.h"
#include "support/saved_files.h"
#include "support/small_disk.h"
#include "support/store_folder.h"
#include "support/temp_dir.h"
#include "support/text_file_forms.h"
#include "support/ui/menu_path.h"
#include "support/ui/paper_points.h"
#include "support/ui/pen_events.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {
namespace {

const char kEi[] = "\x89\x69";    // 永
const char kIchi[] = "\x88\xea";  // 一

class DictionaryRoad : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(Start());
    ShowAndPaint();
    folder = std::make_unique<ScopedStoreFolder>();
  }
  void TearDown() override {
    folder.reset();
    AppTest::TearDown();
  }
  static CTmbDoc& DocA() { return GetCharDocumentOfKind(kKindDrawA)->engine(); }
  // Window A maximised and scrolled to the paper's top left corner.
  CTmbView& ShowWindowA() {
    if (CFrame_View* a = FrameOfKind(kKindDrawA)) a->showMaximized();
    CTmbView* view = CTmbView::ViewOfKind(kKindDrawA);
    ScrollToPaperStart(*view);
    return *view;
  }
  // A level stroke written with the mouse in window A.
  void WriteLevelStroke(CTmbView& view, Point from, int length) {
    PenEvents mouse(view.area()->viewport(), clock, 12);
    mouse.Line(WindowPointOf(view, from), WindowPointOf(view, {from.x + length, from.y}), 20);
  }
  // The frame dialog's step that sets one column of 100-pixel cells whose first is
  // (100, 20)-(200, 120): 300 pixels from the paper's right edge, 20 from its top.
  void ThenSetTheFrame() {
    dialogs.Then([](ui::DialogWindow& d) {
      ScriptedDialogs::Type(d, CGuideLineDlg::kWidthEdit, "100");
      ScriptedDialogs::Type(d, CGuideLineDlg::kHeightEdit, "100");
      ScriptedDialogs::Type(d, CGuideLineDlg::kRightEdit, QString::number(gWorkCanvas.m_width - 200));
      ScriptedDialogs::Type(d, CGuideLineDlg::kTopEdit, "20");
      return ScriptedDialogs::PressOk(d);
    });
  }

  std::unique_ptr<ScopedStoreFolder> folder;
  ManualClock clock;
  TempDir dir;
};

TEST_F(DictionaryRoad, TypedCharactersAreExpandedIntoWindowAsCellsAndTheDetailValuesStored) {
  CStrokePath stroke(10);
  Fill(stroke, {{0, 0, 1}, {100, 0, 0}, {50, 0, 1}, {50, 100, 0}});
  ASSERT_EQ(SaveTextCharacter(stroke, kEi), 1);
  CStrokePath slant(10);
  Fill(slant, {{0, 0, 1}, {100, 100, 0}});
  ASSERT_EQ(SaveTextCharacter(slant, kIchi), 1);
  CCharDataFull& a = DocA().m_char;
  a.m_param[32] = a.m_param[33] = 200;
  a.m_param[34] = a.m_param[35] = 50;
  a.m_nPoints = 2;
  a.m_pPoints[0] = {5, 5};
  a.m_pPoints[1] = {6, 6};
  a.m_pFlags[0] = 1;
  a.m_pFlags[1] = 0;
  DocA().m_bUndoValid = 0;
  ASSERT_FALSE(GetCharDocumentOfKind(kKindDrawA)->IsModified());

  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, 412);
    qobject_cast<QPlainTextEdit*>(d.Control(524))->setPlainText(QStringLiteral("永\n一"));
    ScriptedDialogs::Click(d, 409);  // 実行
    return d.result() == QDialog::Accepted ? ui::kIdOk : ui::kIdCancel;
  });
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Check(d, 662, true);
    ScriptedDialogs::Check(d, 663, false);
    ScriptedDialogs::Type(d, 664, "50");
    return ScriptedDialogs::PressOk(d);
  });
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdDictionary));
  EXPECT_EQ(dialogs.shown, (std::vector<int>{313, 314}));

  // Two cells from the top right, each character at half of its fitted size.
  const std::vector<Point> expected = {{250, 50}, {350, 50}, {300, 50}, {300, 150}, {250, 250}, {350, 350}};
  EXPECT_EQ(std::vector<Point>(a.m_pPoints.get(), a.m_pPoints.get() + a.m_nPoints), expected);
  EXPECT_EQ(a.m_pFlags[4], 1);
  EXPECT_TRUE(GetCharDocumentOfKind(kKindDrawA)->IsModified()) << "the exit asks about the expanded characters";
  EXPECT_EQ(a.m_param[300], 1);
  EXPECT_EQ(a.m_param[301], 0);
  EXPECT_EQ(a.m_param[302], 50);
  // The window shows the expanded characters.
  QCoreApplication::processEvents();
  const Surface& shown = gBrushStates[0].m_bitmap;
  EXPECT_FALSE(SavePictureForViewing(shown, "dictionary_expansion").empty());
  EXPECT_GT(CountInk(shown), 0);
  // The frames of the runs the conversion marked, in their colours, over the characters.
  int framed = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) framed += shown.GetPixel(x, y) == 0xFF0000;
  }
  EXPECT_GT(framed, 0);
  ASSERT_EQ(DocA().m_bUndoValid, 1);
  const CCharData& undo = DocA().m_base[kBaseUndo];
  EXPECT_EQ(std::vector<Point>(undo.m_pPoints.get(), undo.m_pPoints.get() + undo.m_nPoints),
            (std::vector<Point>{{5, 5}, {6, 6}}));

  // The frame button sets the guide grid of the window's character, whose cells the runs
  // use.
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, 411);
    return ui::kIdCancel;
  });
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, 102, "150");
    return ScriptedDialogs::PressOk(d);
  });
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdDictionary));
  EXPECT_EQ(a.m_param[32], 150);

  // Cancelled, the detail values stay as they were.
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, 412);
    return ui::kIdCancel;
  });
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, 664, "90");
    return ScriptedDialogs::PressOk(d);
  });
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdDictionary));
  EXPECT_EQ(a.m_param[302], 50);
}

// The placement values of 詳細設定 are kept in the character's file: set to other values
// and confirmed with OK they are a change of the character, and 文件 > 退出 asks whether
// to save it (Cancel keeps the program); the dialog cancelled, or confirmed on the values
// as they were, changes nothing, and the exit asks nothing.
class DictionaryPlacementAtExit : public DictionaryRoad {
 protected:
  // 设置 > 辞書, 詳細設定 with the scale typed and confirmed, then the dictionary ended with
  // OK or Cancel.
  void SetTheScale(const QString& scale, bool ok) {
    dialogs.Then([ok](ui::DialogWindow& d) {
      ScriptedDialogs::Click(d, CDictFileDlg::kDetailButton);
      return ok ? ScriptedDialogs::PressOk(d) : ui::kIdCancel;
    });
    dialogs.Then([scale](ui::DialogWindow& d) {
      ScriptedDialogs::Type(d, 664, scale);
      return ScriptedDialogs::PressOk(d);
    });
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"}));
  }
  QString Scale() const { return QString::number(DocA().m_char.m_param[kDictPercentParam]); }
};

TEST_F(DictionaryPlacementAtExit, AChangedScaleIsAskedAbout) {
  ASSERT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
  ASSERT_NE(Scale(), "60");
  SetTheScale("60", true);
  ASSERT_EQ(Scale(), "60");
  messages.Answer(kAnswerCancel);
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"文件", "退出"}));
  EXPECT_EQ(messages.ids, std::vector<int>{62054});
  EXPECT_TRUE(frame()->isVisible()) << "Cancel keeps the program and the values";
  EXPECT_EQ(Scale(), "60");
}

TEST_F(DictionaryPlacementAtExit, ACancelOrTheSameScaleAsksNothing) {
  const QString scale = Scale();
  SetTheScale("60", false);
  SetTheScale(scale, true);
  ASSERT_EQ(Scale(), scale);
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"文件", "退出"}));
  EXPECT_TRUE(messages.ids.empty());
  EXPECT_FALSE(frame()->isVisible());
}

// 展開 that expands nothing keeps the dialog open, and キャンセル then leaves the placement
// chosen in 詳細設定 as it was: the character keeps its values, and 文件 > 退出 asks
// nothing. The expansion fails for characters the dictionary lacks (61625) and for a frame
// without cells (a beep).
TEST_F(DictionaryPlacementAtExit, AFailedExpansionThenCancelLeavesThePlacementAndAsksNothing) {
  const struct {
    const char* what;
    bool noCells;  // the character's frame, of cells 0 pixels wide
    std::vector<int> messages;
  } cases[] = {
      {"characters the dictionary lacks", false, {61625}},
      {"a frame without cells", true, {}},
  };
  CCharDataFull& a = DocA().m_char;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.noCells) a.m_param[32] = 0;
    const std::vector<int> placement{a.m_param[kDictScaleParam], a.m_param[kDictCentreParam],
                                     a.m_param[kDictPercentParam]};
    ASSERT_NE(placement[2], 60);
    ASSERT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
    messages.ids.clear();
    messages.beeps = 0;
    bool stayed = false;
    dialogs.Then([&stayed](ui::DialogWindow& d) {
      EXPECT_TRUE(ScriptedDialogs::Press(d, "詳細設定"));
      qobject_cast<QPlainTextEdit*>(d.Control(CDictFileDlg::kTextEdit))->setPlainText(QStringLiteral("永"));
      EXPECT_TRUE(ScriptedDialogs::Press(d, "展開: 実行"));
      stayed = d.result() != QDialog::Accepted;
      ScriptedDialogs::Click(d, ui::kIdCancel);
      return ScriptedDialogs::Result(d);
    });
    // Every value of the placement other than the character's.
    dialogs.Then([&placement](ui::DialogWindow& d) {
      ScriptedDialogs::Check(d, 662, placement[0] == 0);
      ScriptedDialogs::Check(d, 663, placement[1] == 0);
      ScriptedDialogs::Type(d, 664, "60");
      return ScriptedDialogs::PressOk(d);
    });
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"}));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(messages.ids, c.messages);
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_EQ((std::vector<int>{a.m_param[kDictScaleParam], a.m_param[kDictCentreParam], a.m_param[kDictPercentParam]}),
              placement);
    EXPECT_FALSE(GetDocumentOfKind(kKindDrawA)->IsModified());
  }
  messages.ids.clear();
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"文件", "退出"}));
  EXPECT_TRUE(messages.ids.empty());
  EXPECT_FALSE(frame()->isVisible());
}

TEST_F(DictionaryRoad, TheFontDivisionAndTheFileOptionsOpenTheirDialogs) {
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdFontDivision));
  EXPECT_TRUE(frame()->ExecuteCommand(kCmdFileOptions));
  EXPECT_EQ(dialogs.shown, (std::vector<int>{312, 230}));
}

// 展開 of characters the dictionary does not hold keeps window A's character and says so,
// naming them as typed: also a character code page 932 lacks, which the dictionary cannot
// hold, while it holds a "?".
TEST_F(DictionaryRoad, ExpandingCharactersTheDictionaryLacksKeepsWindowAAndSaysSo) {
  CStrokePath question(10);
  Fill(question, {{0, 0, 1}, {100, 0, 0}});
  ASSERT_EQ(SaveTextCharacter(question, "?"), 1);
  CCharDataFull& a = DocA().m_char;
  for (const char* typed : {"永", "书"}) {
    SCOPED_TRACE(typed);
    a.m_nPoints = 2;
    a.m_pPoints[0] = {5, 5};
    a.m_pPoints[1] = {6, 6};
    a.m_pFlags[0] = 1;
    a.m_pFlags[1] = 0;
    messages.ids.clear();
    messages.texts.clear();
    dialogs.shown.clear();
    bool stayed = false;
    dialogs.Then([&stayed, typed](ui::DialogWindow& d) {
      qobject_cast<QPlainTextEdit*>(d.Control(524))->setPlainText(QString::fromUtf8(typed));
      ScriptedDialogs::Click(d, 409);  // 展開: 実行
      stayed = d.result() != QDialog::Accepted;
      return ui::kIdCancel;
    });
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"}));
    EXPECT_EQ(dialogs.shown, std::vector<int>{313});
    EXPECT_TRUE(stayed) << "the dialog stays for another text";
    EXPECT_EQ(a.m_nPoints, 2);
    EXPECT_EQ(messages.ids, std::vector<int>{61625});
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find(typed), std::string::npos) << messages.texts[0];
  }
}

TEST_F(DictionaryRoad, ACharacterWrittenInTheWindowIsRegisteredUnderTheTypedTextAndExpandedBack) {
  CCharDataFull& a = DocA().m_char;
  AppendRecordedCharacter(a);
  ASSERT_GT(a.m_nPoints, 0);
  int written = 0;
  for (int i = 0; i < a.m_nPoints; ++i) written += a.m_pFlags[i] == 1;
  bool registerStayed = false;
  dialogs.Then([&registerStayed](ui::DialogWindow& d) {
    qobject_cast<QPlainTextEdit*>(d.Control(524))->setPlainText(QStringLiteral("永"));
    ScriptedDialogs::Click(d, 410);  // 登録: 実行
    registerStayed = d.result() != QDialog::Accepted;
    ScriptedDialogs::Click(d, 409);  // 展開: 実行
    return d.result() == QDialog::Accepted ? ui::kIdOk : ui::kIdCancel;
  });
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"}));
  EXPECT_TRUE(registerStayed);
  EXPECT_EQ(messages.ids, std::vector<int>{}) << "the character is in the dictionary";
  EXPECT_EQ(messages.beeps, 0);
  // Every stroke written came back, expanded into the window.
  CStrokePath stored(kMaxCharPoints);
  ASSERT_EQ(LoadTextCharacter(stored, kEi), 1);
  EXPECT_EQ(stored.CountStrokes(), written);
  int expanded = 0;
  for (int i = 0; i < a.m_nPoints; ++i) expanded += a.m_pFlags[i] == 1;
  EXPECT_EQ(expanded, written);
}

// A text file read into the dialog shows its characters: UTF-8 with or without its byte
// order mark, code page 932 as before, and UTF-8 that is code page 932 as well as the
// code page 932 it also is.
TEST_F(DictionaryRoad, ReadingATextFileShowsItsCharactersInEitherEncoding) {
  const std::vector<TextFileForm> forms = TextFileForms("漢字の辞書、永遠", "山川木");
  TempDir dir;
  for (const TextFileForm& c : forms) {
    const std::string path = (dir / "text.txt").string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    chooser.Next(path);
    QString shown;
    dialogs.Then([&shown](ui::DialogWindow& d) {
      ScriptedDialogs::Click(d, 408);  // 読込
      shown = qobject_cast<QPlainTextEdit*>(d.Control(524))->toPlainText();
      return ui::kIdCancel;
    });
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"})) << c.what;
    EXPECT_EQ(shown.toStdString(), c.read) << c.what;
  }
  EXPECT_TRUE(messages.ids.empty());
}

// フレーム shows the frame it sets: once the frame dialog is confirmed the window's guide
// lines stand on the new frame, while the dictionary stays open for 登録 and 展開.
TEST_F(DictionaryRoad, TheFrameButtonShowsTheGuidesOfTheNewFrameAtOnce) {
  const CTmbView& view = ShowWindowA();
  constexpr Colour kGuideGrey = 0xA0A0A0;
  // The top line of the new frame's first cell, and its left line.
  const std::vector<Point> onTheFrame{{130, 20}, {170, 20}, {100, 60}, {100, 90}};
  for (Point p : onTheFrame) ASSERT_NE(ShownAt(view, p), kGuideGrey) << p.x << "," << p.y;
  std::vector<Colour> whileOpen;
  dialogs.Then([&](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, CDictFileDlg::kFrameButton);
    for (Point p : onTheFrame) whileOpen.push_back(ShownAt(view, p));
    return ui::kIdCancel;
  });
  ThenSetTheFrame();
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"}));
  EXPECT_EQ(whileOpen, std::vector<Colour>(onTheFrame.size(), kGuideGrey));
  EXPECT_EQ(DocA().m_char.m_param[32], 100);
}

// 登録 that stores nothing says so, and the dialog stays open for another try: with
// nothing written, or with writing outside the cells of the typed characters, a beep;
// with a store that cannot be written, 62047. The store's files are as they were.
TEST_F(DictionaryRoad, ARegistrationThatStoresNothingSaysSo) {
  CTmbView& view = ShowWindowA();
  struct Case {
    const char* what;
    const char* text;
    std::optional<Point> stroke;  // a level stroke from there, 60 pixels long
    bool readOnlyStore;
    int beeps;
    std::vector<int> messages;
  } cases[] = {
      {"nothing written", "永", std::nullopt, false, 1, {}},
      {"written outside the text's cells", "永一", Point{300, 300}, false, 1, {}},
      {"a store that cannot be written", "永", Point{120, 60}, true, 0, {62047}},
      // The store cannot hold a character code page 932 lacks: it is not stored as
      // another, and the characters after it keep their cells.
      {"a character code page 932 lacks", "书", Point{120, 60}, false, 1, {}},
      {"written in the cell of a character code page 932 lacks", "书永", Point{120, 60}, false, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"编辑", "清除", "全部"}));
    if (c.stroke) WriteLevelStroke(view, *c.stroke, 60);
    std::optional<ReadOnlyFolder> readOnly;
    if (c.readOnlyStore) {
      readOnly.emplace(folder->path());
      if (!readOnly->refusing()) GTEST_SKIP() << "the store's folder cannot be made read-only here";
    }
    const FolderFiles before = FilesUnder(folder->path());
    messages.ids.clear();
    messages.beeps = 0;
    bool stayed = false;
    const QString text = QString::fromUtf8(c.text);
    dialogs.Then([&](ui::DialogWindow& d) {
      ScriptedDialogs::Click(d, CDictFileDlg::kFrameButton);
      qobject_cast<QPlainTextEdit*>(d.Control(CDictFileDlg::kTextEdit))->setPlainText(text);
      ScriptedDialogs::Click(d, CDictFileDlg::kRegisterButton);
      stayed = d.result() == 0;
      return ui::kIdCancel;
    });
    ThenSetTheFrame();
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"}));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(messages.beeps, c.beeps);
    EXPECT_EQ(messages.ids, c.messages);
    EXPECT_EQ(FilesUnder(folder->path()), before);
  }
}

// 上書き保存 writes the text over the file it was read from or last saved to, without
// asking, and asks for a name while there is none; the dialog stays open, and no other
// file changes.
TEST_F(DictionaryRoad, TheOverwriteButtonWritesOverTheTextsFileAndAsksWhileThereIsNone) {
  const std::filesystem::path read = dir / "dict.txt", named = dir / "named.txt";
  std::ofstream(read, std::ios::binary) << kEi;
  chooser.Next(named.string());
  chooser.Next(read.string());
  std::vector<size_t> asked;
  bool stayed = false;
  dialogs.Then([&](ui::DialogWindow& d) {
    auto* edit = qobject_cast<QPlainTextEdit*>(d.Control(CDictFileDlg::kTextEdit));
    edit->setPlainText(QStringLiteral("一"));
    ScriptedDialogs::Click(d, CDictFileDlg::kOverwriteButton);  // no file yet: asks
    asked.push_back(chooser.asked.size());
    ScriptedDialogs::Click(d, CDictFileDlg::kLoadButton);
    edit->setPlainText(QStringLiteral("永一"));
    ScriptedDialogs::Click(d, CDictFileDlg::kOverwriteButton);  // over the file read
    asked.push_back(chooser.asked.size());
    stayed = d.result() == 0;
    return ui::kIdCancel;
  });
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"}));
  EXPECT_EQ(asked, (std::vector<size_t>{1, 2})) << "the second overwrite asks nothing";
  EXPECT_TRUE(stayed);
  const FolderFiles files = FilesUnder(dir.path());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(std::string(files.at(named).begin(), files.at(named).end()), kIchi);
  EXPECT_EQ(std::string(files.at(read).begin(), files.at(read).end()), std::string(kEi) + kIchi);
  EXPECT_TRUE(messages.ids.empty());
}

// 読込 of a file that cannot be read, or of one far larger than the runs take from a
// text, says so (62047) and leaves the text as it was; 上書き保存 then still asks for a
// name, as nothing was read.
TEST_F(DictionaryRoad, ReadingATextFileThatCannotBeReadSaysSoAndKeepsTheText) {
  const std::filesystem::path missing = dir / "missing.txt", large = dir / "large.txt";
  std::ofstream(large, std::ios::binary) << std::string(CDictFileDlg::kMaxFileBytes + 1, 'a');
  for (const std::filesystem::path& file : {missing, large}) {
    SCOPED_TRACE(file.filename().string());
    messages.ids.clear();
    const FolderFiles before = FilesUnder(dir.path());
    chooser.Next(file.string());
    const size_t asked = chooser.asked.size();
    QString shown;
    dialogs.Then([&shown](ui::DialogWindow& d) {
      auto* edit = qobject_cast<QPlainTextEdit*>(d.Control(CDictFileDlg::kTextEdit));
      edit->setPlainText(QStringLiteral("永"));
      ScriptedDialogs::Click(d, CDictFileDlg::kLoadButton);
      shown = edit->toPlainText();
      ScriptedDialogs::Click(d, CDictFileDlg::kOverwriteButton);  // asks: cancelled
      return ui::kIdCancel;
    });
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"}));
    EXPECT_EQ(messages.ids, std::vector<int>{62047});
    EXPECT_EQ(shown, QStringLiteral("永"));
    EXPECT_EQ(chooser.asked.size(), asked + 2) << "the open, then the overwrite's question";
    EXPECT_EQ(FilesUnder(dir.path()), before);
  }
}

// 保存 and 上書き保存 lose nothing of the text: a text read from a file is written in that
// file's form (UTF-8 with or without its mark, code page 932, its line ends), also under
// another name; a text typed into a new dialog in code page 932 while every character
// reads back from it as itself, else in UTF-8. 読込 of the file saved shows the text as it
// was saved, and no other file changes.
struct SavedText {
  const char* name;
  std::optional<std::string> read;  // the file 読込 reads first
  const char* typed;                // typed over the text read; null keeps it
  const char* button;               // 保存 asks for a new name; 上書き保存 writes over the file read
  std::string shown;                // the text the dialog shows before the save
  std::string written;              // the bytes saved
};

void PrintTo(const SavedText& text, std::ostream* out) { *out << text.name; }

class DictionarySave : public DictionaryRoad, public ::testing::WithParamInterface<SavedText> {};

TEST_P(DictionarySave, LosesNoCharacterAndReadsBackAsSaved) {
  const SavedText& c = GetParam();
  const std::filesystem::path read = dir / "dict.txt", named = dir / "named.txt";
  if (c.read) {
    std::ofstream(read, std::ios::binary) << *c.read;
    chooser.Next(read.string());
  }
  // Without a file read, 上書き保存 asks for a name as 保存 does.
  const std::filesystem::path saved = c.read && std::string(c.button) == "上書き保存" ? read : named;
  if (saved == named) chooser.Next(named.string());
  chooser.Next(saved.string());
  std::string shown, readBack;
  dialogs.Then([&](ui::DialogWindow& d) {
    auto* edit = qobject_cast<QPlainTextEdit*>(d.Control(CDictFileDlg::kTextEdit));
    if (c.read) {
      EXPECT_TRUE(ScriptedDialogs::Press(d, "読込"));
    }
    if (c.typed) edit->setPlainText(QString::fromUtf8(c.typed));
    shown = edit->toPlainText().toStdString();
    EXPECT_TRUE(ScriptedDialogs::Press(d, c.button));
    edit->clear();
    EXPECT_TRUE(ScriptedDialogs::Press(d, "読込"));
    readBack = edit->toPlainText().toStdString();
    ScriptedDialogs::Click(d, ui::kIdCancel);
    return ScriptedDialogs::Result(d);
  });
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"}));
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(readBack, c.shown);
  FolderFiles expected{{saved, {c.written.begin(), c.written.end()}}};
  if (c.read && saved != read) expected[read] = {c.read->begin(), c.read->end()};
  EXPECT_EQ(FilesUnder(dir.path()), expected);
  EXPECT_TRUE(messages.ids.empty());
}

const std::string kMark = "\xEF\xBB\xBF";
const std::string kEiIchi = std::string(kEi) + kIchi;

INSTANTIATE_TEST_SUITE_P(
    Texts, DictionarySave,
    ::testing::Values(
        SavedText{"Utf8WithItsMarkWrittenBack", kMark + "书乐€😀月\n", nullptr, "上書き保存", "书乐€😀月\n",
                  kMark + "书乐€😀月\n"},
        SavedText{"PlainUtf8ListWrittenBack", "永\n一\n", nullptr, "上書き保存", "永\n一\n", "永\n一\n"},
        SavedText{"Utf8SavedUnderAnotherName", "永一", nullptr, "保存", "永一", "永一"},
        SavedText{"CodePage932WithCrLfWrittenBack", std::string(kEi) + "\r\n" + kIchi + "\r\n", nullptr,
                  "上書き保存", "永\n一\n", std::string(kEi) + "\r\n" + kIchi + "\r\n"},
        SavedText{"CodePage932WithCrLfALineTyped", std::string(kEi) + "\r\n" + kIchi + "\r\n", "永\n一\n永一\n",
                  "上書き保存", "永\n一\n永一\n",
                  std::string(kEi) + "\r\n" + kIchi + "\r\n" + kEi + kIchi + "\r\n"},
        SavedText{"CodePage932WithACharacterItLacksTyped", kEiIchi, "永一😀", "上書き保存", "永一😀", "永一😀"},
        SavedText{"TypedEveryCharacterInCodePage932", std::nullopt, "永一", "保存", "永一", kEiIchi},
        SavedText{"TypedBeyondCodePage932", std::nullopt, "书月", "上書き保存", "书月", "书月"},
        SavedText{"TypedCharactersCodePage932GivesBackAsOthers", std::nullopt, "〜¥", "保存", "〜¥", "〜¥"},
        SavedText{"TypedKanaWhoseCodePage932BytesReadAsUtf8", std::nullopt, "ﾃｩ", "保存", "ﾃｩ", "ﾃｩ"}),
    [](const ::testing::TestParamInfo<SavedText>& info) { return std::string(info.param.name); });

// A save that cannot be completed (the disk takes too little) says so and leaves the
// file it would have replaced as it was, with no other file beside it; the text stays and
// is saved once the disk takes it.
TEST_F(DictionaryRoad, ASaveThatCannotBeCompletedLeavesTheOldFile) {
  const std::filesystem::path read = dir / "dict.txt";
  std::ofstream(read, std::ios::binary) << kEiIchi;
  chooser.Next(read.string());
  const std::string text(3000, 'a');
  std::vector<int> failedWith;
  FolderFiles afterFailure;
  dialogs.Then([&](ui::DialogWindow& d) {
    EXPECT_TRUE(ScriptedDialogs::Press(d, "読込"));
    qobject_cast<QPlainTextEdit*>(d.Control(CDictFileDlg::kTextEdit))->setPlainText(QString::fromStdString(text));
    {
      SmallDisk full(1024);
      EXPECT_TRUE(ScriptedDialogs::Press(d, "上書き保存"));
    }
    failedWith = messages.ids;
    afterFailure = FilesUnder(dir.path());
    EXPECT_TRUE(ScriptedDialogs::Press(d, "上書き保存"));
    ScriptedDialogs::Click(d, ui::kIdCancel);
    return ScriptedDialogs::Result(d);
  });
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"设置", "辞書"}));
  EXPECT_EQ(failedWith, std::vector<int>{62047});
  EXPECT_EQ(afterFailure, (FolderFiles{{read, {kEiIchi.begin(), kEiIchi.end()}}}));
  EXPECT_EQ(FilesUnder(dir.path()), (FolderFiles{{read, {text.begin(), text.end()}}}));
}

}  // namespace
}  // namespace tmb::test
