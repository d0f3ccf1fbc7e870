// The handwritten registration's writing box is a character of its own, which window A
// shows in its document's place while the mode is on: the document is never set aside,
// and a character brought back by the undo or the temporary save in either window, or
// left in a window an open did not fill, never lands in another file. After each road
// every file on disk is as it was but the one a save wrote, which holds what the windows
// show under the name the title gives.
#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <functional>
#include <string>

#include "app/app_fixture.h"
#include "app/colour_page_clicks.h"
#include "app/dialogs/area_dialogs.h"
#include "app/dialogs/colour_page.h"
#include "app/dialogs/dict_file_dialog.h"
#include "app/dialogs/file_select_dialog.h"
#include "app/kind_lookup.h"
#include "app/settings/set_scroll_bar.h"
#include "app/settings/set_view.h"
#include "app/sheets/shape_sheet.h"
#include "app/tmb_document.h"
#include "core/record/char_slots.h"
#include "convert/driver/dictionary_runs.h"
#include "core/file/file_select.h"
#include "core/store/text_store.h"
#include "export/sheet/ani_base_page.h"
#include "export/sheet/ani_p_sheet.h"
#include "platform/text/code_page.h"
#include "platform/ui/radio_choice.h"
#include "resources/menus.h"
#include "support/char_file_fixture.h"
#include "support/file_bytes.h"
#include "support/manual_clock.h"
#include "support/picture_files.h"
#include "support/recorded_character_file.h"
#include "support/saved_files.h"
#include "support/store_folder.h"
#include "support/temp_dir.h"
#include "support/ui/image_for_viewing.h"
#include "support/ui/menu_path.h"
#include "support/ui/paper_points.h"
#include "support/ui/pen_events.h"
#include "support/ui/toolbar_button.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {
namespace {

CRegistrationPanel& Panel() { return gDrawState.m_toolPanel; }

// The close's question about writing in the box that no confirm registered.
constexpr int kMsgUnregisteredWriting = 61571;

// Level strokes across the paper, `apart` pixels from one another, in both windows' parts
// as the program writes them: a character that leaves ink wherever a window or a picture
// could show it.
bool WriteStripedFile(const std::filesystem::path& path, int apart) {
  auto stripes = [apart](CCharData& record) {
    std::vector<WdfPoint> points;
    for (int y = 30; y < 720; y += apart) {
      for (int x = 20; x <= 480; x += 20) points.push_back({x, y, x == 20 ? 1 : 0, -1});
    }
    SetPoints(record, points);
  };
  return WriteCharacterFile(path.string(), stripes, stripes);
}

class WritingBoxRoad : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    x = dir / "x.wdf";
    y = dir / "y.wdf";
    pictures = dir / "fontbmp";
    std::filesystem::create_directories(pictures);
    ASSERT_TRUE(WriteStripedFile(x, 60));
    ASSERT_TRUE(WriteStripedFile(y, 40));
    ASSERT_TRUE(Start());
    if (CFrame_View* a = FrameOfKind(kKindDrawA)) a->showMaximized();
    ShowAndPaint();
    view = CTmbView::ViewOfKind(kKindDrawA);
    ASSERT_TRUE(view);
    pen = std::make_unique<PenEvents>(view->area()->viewport(), clock, 12);
  }
  QMenuBar* bar() const { return frame()->menuBar(); }
  bool Choose(std::initializer_list<const char*> item) { return ChooseMenuItem(bar(), item); }
  void Open(const std::filesystem::path& path) {
    chooser.Next(path.string());
    ASSERT_TRUE(Choose({"文件", "打开"}));
  }
  bool ToggleRegistration() { return Choose({"编辑", "手書き文字登録"}); }
  // Opens file, enters the mode and sets whether a confirm also saves a character data file.
  bool EnterTheModeOn(const std::filesystem::path& file, bool saveData) {
    Open(file);
    if (!ToggleRegistration()) return false;
    SetOptions(saveData);
    return true;
  }
  std::string Title() const { return frame()->windowTitle().toStdString(); }
  static CCharDataFull& Record(int kind) { return *GetCharDocumentOfKind(kind)->DrawnRecord(); }
  // The writing box.
  static CCharDataFull& Box() { return Panel().m_pBox->m_char; }
  // Where paper point p lies in window A.
  QPoint At(Point p) const { return WindowPointOf(*view, p); }
  void ScrollToTop() {
    view->area()->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
  }
  void PressButton(int i) {
    ScrollToTop();
    const Rect r = Panel().m_rcButtons[size_t(i)];
    const Point mid{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    pen->Press(At(mid));
    pen->Release(At(mid));
  }
  // 十 written into the writing box with the mouse.
  void WriteTen() {
    ScrollToTop();
    const Rect w = Panel().m_rcWriting;
    const int cx = (w.left + w.right) / 2, cy = (w.top + w.bottom) / 2;
    pen->Line(At({w.left + 40, cy}), At({w.right - 40, cy}), 40);
    pen->Line(At({cx, w.top + 40}), At({cx, w.bottom - 40}), 40);
  }
  // The options: the picture folder, and whether a character data file joins each picture.
  // With overwrite, a new picture (and data file) replaces the character's last one.
  void SetOptions(bool saveData, bool overwrite = false) {
    dialogs.Then([this, saveData, overwrite](ui::DialogWindow& d) {
      ScriptedDialogs::Type(d, 102, QString::fromStdString(pictures.string()));
      ScriptedDialogs::Check(d, 176, saveData);
      ScriptedDialogs::Click(d, overwrite ? 132 : 133);  // 上書きする, or 番号を付けて追加する
      return ScriptedDialogs::PressOk(d);
    });
    PressButton(3);  // ｵﾌﾟｼｮﾝ
  }
  // 確定･保存 of what the box holds, as the character the user names.
  void Confirm(const char* character) {
    dialogs.Then([character](ui::DialogWindow& d) {
      ScriptedDialogs::Type(d, 102, QString::fromUtf8(character));
      return ScriptedDialogs::PressOk(d);
    });
    PressButton(0);
  }
  // Both windows and the file the title and a save name: the file's name in the title,
  // the current path, and the windows' points those of the file's two parts.
  void ExpectShownUnder(const std::filesystem::path& file) {
    EXPECT_NE(Title().find(file.filename().string()), std::string::npos) << Title();
    EXPECT_EQ(gDrawState.m_szCharFilePath, file.string());
    EXPECT_EQ(PointsOfPart(file, 1), RecordPoints(Record(kKindDrawA)));
    EXPECT_EQ(PointsOfPart(file, 2), RecordPoints(Record(kKindDrawB)));
  }
  // File > save, then: every file on disk is as it was, but the one the title names,
  // which holds what the two windows show.
  // The title names no file, and 保存 asks for a name (cancelled) and writes nothing.
  void ExpectNoFileNamedAndTheSaveAsking() {
    EXPECT_EQ(Title().find(".wdf"), std::string::npos) << Title();
    const FolderFiles before = FilesUnder(dir.path());
    const size_t asked = chooser.asked.size();
    EXPECT_TRUE(Choose({"文件", "保存"}));
    EXPECT_EQ(chooser.asked.size(), asked + 1) << "the save asks for a name";
    EXPECT_EQ(FilesWritten(before, FilesUnder(dir.path())), std::vector<std::string>{});
  }
  void SaveAndExpectOnlyTheNamedFileWritten() {
    const FolderFiles before = FilesUnder(dir.path());
    const std::string named = gDrawState.m_szCharFilePath;
    const std::vector<WdfPoint> shownA = RecordPoints(Record(kKindDrawA));
    const std::vector<WdfPoint> shownB = RecordPoints(Record(kKindDrawB));
    Choose({"文件", "保存"});
    const FolderFiles after = FilesUnder(dir.path());
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [path, bytes] : after) {
      SCOPED_TRACE(path.string());
      if (bytes == before.at(path)) continue;
      EXPECT_EQ(path.string(), named) << "a file the title did not name was written";
      EXPECT_NE(Title().find(path.filename().string()), std::string::npos) << Title();
      EXPECT_EQ(PointsOfPart(path, 1), shownA);
      EXPECT_EQ(PointsOfPart(path, 2), shownB);
    }
  }
  // A level stroke written with the mouse in window B, below the place of A's writing box.
  void WriteInBBelowTheBox() {
    frame()->ActivateViewOfKind(kKindDrawB, 0);
    CTmbView* b = CTmbView::ViewOfKind(kKindDrawB);
    const Rect w = Panel().m_rcWriting;
    const Point o = gDrawState.m_ptCanvasOrigin;
    b->area()->verticalScrollBar()->setValue(w.bottom + o.y + 10);
    b->area()->horizontalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    const Rect client = b->ClientRectLogical();
    const Point from{std::max(client.left, o.x) - o.x + 40, std::max(client.top, o.y) - o.y + 40};
    ASSERT_FALSE(w.Contains(from));
    auto inB = [&](Point p) { return QPoint(p.x + o.x - client.left, p.y + o.y - client.top); };
    PenEvents mouse(b->area()->viewport(), clock, 12);
    mouse.Line(inB(from), inB({from.x + 150, from.y + 10}), 30);
  }
  // Dark pixels of window `kind` as shown, outside the paper rectangle r.
  static int InkOutside(int kind, const Rect& r) {
    const CTmbView* v = CTmbView::ViewOfKind(kind);
    const Surface& s = v->windowSurface();
    const Rect client = v->ClientRectLogical();
    const Point o = gDrawState.m_ptCanvasOrigin;
    int ink = 0;
    for (int py = 0; py < s.height(); ++py) {
      for (int px = 0; px < s.width(); ++px) {
        const Point paper{px + client.left - o.x, py + client.top - o.y};
        const Colour c = s.GetPixel(px, py);
        if (!gDrawState.m_rcCanvas.Contains({px + client.left, py + client.top}) || r.Contains(paper)) continue;
        ink += c != kInvalidColour && RedOf(c) < 128;
      }
    }
    return ink;
  }

  TempDir dir;
  std::filesystem::path x, y, pictures;
  ManualClock clock;
  CTmbView* view = nullptr;
  std::unique_ptr<PenEvents> pen;
};

// The picture of 十 the confirm saved at path: the cross and no other ink.
void ExpectOnlyTen(const std::filesystem::path& saved, const std::string& name) {
  QImage image(QString::fromStdString(saved.string()), "BMP");
  ASSERT_FALSE(image.isNull()) << saved;
  SaveImageForViewing(image, name);
  const int cx = image.width() / 2, cy = image.height() / 2;
  int strokeInk = 0, strayInk = 0;
  for (int py = 0; py < image.height(); ++py) {
    for (int px = 0; px < image.width(); ++px) {
      const bool dark = qRed(image.pixel(px, py)) < 128;
      const bool nearStroke = std::abs(py - cy) < 30 || std::abs(px - cx) < 30;
      (nearStroke ? strokeInk : strayInk) += dark;
    }
  }
  EXPECT_GT(strokeInk, 300);
  EXPECT_EQ(strayInk, 0) << "none of Y's stripes in the picture";
}

// Open X, enter the mode, open Y, leave, save: the windows show Y under Y's name, and
// the save writes Y what Y's windows show; window B shows Y whole while the mode is on,
// and the box keeps what was written in it.
TEST_F(WritingBoxRoad, AFileOpenedInTheModeIsTheOneShownAndSavedWhenItIsLeft) {
  const struct Case {
    const char* what;
    std::function<void()> before;  // what was open when the mode came up
    bool written;                  // 十 written in the box before Y was opened
  } cases[] = {
      {"nothing open", [] {}, false},
      {"X open", [this] { Open(x); }, false},
      {"X open, 十 written", [this] { Open(x); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    ASSERT_TRUE(ToggleRegistration());
    ASSERT_EQ(Panel().m_bShown, 1);
    if (c.written) WriteTen();
    const std::vector<WdfPoint> written = RecordPoints(Box());
    Open(y);
    EXPECT_EQ(RecordPoints(Box()), written);
    ExpectShownUnder(y);
    // Window B in front, as the user looks at it.
    frame()->ActivateViewOfKind(kKindDrawB, 0);
    QCoreApplication::processEvents();
    SavePictureForViewing(CTmbView::ViewOfKind(kKindDrawB)->windowSurface(), "box_window_b_in_mode");
    EXPECT_GT(InkOutside(kKindDrawB, Panel().m_rcWriting), 1000) << "window B shows Y whole";
    ASSERT_TRUE(ToggleRegistration());
    ASSERT_EQ(Panel().m_bShown, 0);
    ExpectShownUnder(y);
    SaveAndExpectOnlyTheNamedFileWritten();
    // The next round starts with an empty box.
    Panel().m_pBox->m_char.ClearPoints();
  }
  EXPECT_TRUE(messages.ids.empty());
}

// While the mode is on, window B is a drawing window as any other: a stroke written in it
// away from the place of A's writing box is taken and shown.
TEST_F(WritingBoxRoad, WindowBTakesAStrokeAnywhereWhileTheModeIsOn) {
  ASSERT_TRUE(ToggleRegistration());
  const Rect w = Panel().m_rcWriting;
  const int before = Record(kKindDrawB).m_nPoints;
  WriteInBBelowTheBox();
  EXPECT_GT(Record(kKindDrawB).m_nPoints, before + 20);
  QCoreApplication::processEvents();
  SavePictureForViewing(CTmbView::ViewOfKind(kKindDrawB)->windowSurface(), "box_window_b_stroke_in_mode");
  EXPECT_GT(InkOutside(kKindDrawB, w), 300);
  // Its right press offers the drawing popup, as outside the mode; A's offers the edit one.
  EXPECT_EQ(CTmbView::ViewOfKind(kKindDrawB)->ContextMenuOf(), tmb::kPopupDrawing);
  EXPECT_EQ(view->ContextMenuOf(), tmb::kPopupEdit);
  EXPECT_EQ(Panel().m_bShown, 1);
  EXPECT_EQ(Box().m_nPoints, 0);
  EXPECT_EQ(Record(kKindDrawA).m_nPoints, 0);
}

// Window B edited in the mode and a confirm that writes a character data file beside its
// picture: the file is the box's, so B's edits are still unsaved to X and the close asks.
TEST_F(WritingBoxRoad, EditsOfWindowBAreStillUnsavedAfterAConfirmWroteACharacterDataFile) {
  ASSERT_TRUE(EnterTheModeOn(x, true));
  WriteInBBelowTheBox();
  ASSERT_TRUE(GetCharDocumentOfKind(kKindDrawB)->IsModified());
  frame()->ActivateViewOfKind(kKindDrawA, 0);
  WriteTen();
  Confirm("月");
  ASSERT_TRUE(std::filesystem::exists(pictures / "__月.wdf"));
  EXPECT_EQ(gDrawState.m_szCharFilePath, x.string());
  EXPECT_TRUE(GetCharDocumentOfKind(kKindDrawB)->IsModified()) << "B's stroke is not in x.wdf";
  messages.Answer(kAnswerCancel);
  EXPECT_FALSE(frame()->close());
  EXPECT_EQ(messages.ids, std::vector<int>{62054});
}

// Open X, enter the mode, open Y and write 十 (in either order), confirm: the picture
// holds 十 alone; the mode left, Y is shown and saved under its name.
TEST_F(WritingBoxRoad, TheWritingBoxHoldsOnlyWhatIsWrittenWhateverWasOpenedBeforeOrDuringTheMode) {
  for (const bool writtenFirst : {false, true}) {
    SCOPED_TRACE(writtenFirst ? "十 written, then Y opened" : "Y opened, then 十 written");
    ASSERT_TRUE(EnterTheModeOn(x, false));
    if (writtenFirst) WriteTen();
    Open(y);
    if (!writtenFirst) WriteTen();
    ASSERT_GT(Box().m_nPoints, 0);
    Confirm("十");
    ExpectOnlyTen(pictures / (writtenFirst ? "__十_2.bmp" : "__十.bmp"),
                  writtenFirst ? "box_ten_written_first" : "box_ten_after_open");
    ASSERT_TRUE(ToggleRegistration());
    ExpectShownUnder(y);
    SaveAndExpectOnlyTheNamedFileWritten();
  }
  EXPECT_TRUE(messages.ids.empty());
}

// With the option that saves a character data file beside each picture, the file a
// confirm writes is the box's, never the document's: the title keeps naming the file the
// characters came from, and a save writes that file and leaves __月.wdf as the confirm
// wrote it.
TEST_F(WritingBoxRoad, ACharacterDataFileAConfirmWroteIsNotTheDocumentsFile) {
  for (const bool openInMode : {false, true}) {
    SCOPED_TRACE(openInMode ? "Y opened in the mode" : "X open");
    ASSERT_TRUE(EnterTheModeOn(x, true));
    if (openInMode) Open(y);
    const std::filesystem::path file = openInMode ? y : x;
    WriteTen();
    const std::vector<WdfPoint> written = RecordPoints(Box());
    Confirm("月");
    const std::filesystem::path data = pictures / "__月.wdf";
    ASSERT_TRUE(std::filesystem::exists(data));
    EXPECT_EQ(PointsOfPart(data, 1), written);
    EXPECT_EQ(PointsOfPart(data, 2), RecordPoints(Record(kKindDrawB)));
    QCoreApplication::processEvents();
    ExpectShownUnder(file);
    const std::vector<uint8_t> registered = FileBytes(data);
    SaveAndExpectOnlyTheNamedFileWritten();
    ASSERT_TRUE(ToggleRegistration());
    ExpectShownUnder(file);
    EXPECT_EQ(FileBytes(data), registered);
    std::filesystem::remove(data);
    std::filesystem::remove(pictures / "__月.bmp");
  }
  EXPECT_TRUE(messages.ids.empty());
}

// What was written in the box reaches window A's own character only through the
// window's temporary save, as a character of no file: the title names none and a save
// asks for one. The undo after the mode is the document's own, never the box's.
TEST_F(WritingBoxRoad, TheBoxsWritingBroughtIntoTheDocumentNamesNoFile) {
  Open(x);
  const std::vector<WdfPoint> fromX = RecordPoints(Record(kKindDrawA));
  ASSERT_TRUE(ToggleRegistration());
  EXPECT_FALSE(Choose({"编辑", "还原"})) << "no undo in a new box";
  WriteTen();
  const std::vector<WdfPoint> written = RecordPoints(Box());
  ASSERT_TRUE(Choose({"编辑", "临时保存", "保存"}));
  ASSERT_TRUE(ToggleRegistration());
  ExpectShownUnder(x);
  EXPECT_EQ(RecordPoints(Record(kKindDrawA)), fromX);
  ASSERT_TRUE(Choose({"编辑", "临时保存", "读取"}));
  EXPECT_EQ(RecordPoints(Record(kKindDrawA)), written);
  QCoreApplication::processEvents();
  EXPECT_EQ(Title().find(".wdf"), std::string::npos) << Title();
  SaveAndExpectOnlyTheNamedFileWritten();
  EXPECT_EQ(chooser.asked.size(), 2u) << "the open and the save's question";
  // The undo left is the open's, not one of the box: it gives back the empty window the
  // file was opened into, which belongs to no file.
  ASSERT_TRUE(Choose({"编辑", "还原"}));
  EXPECT_EQ(Record(kKindDrawA).m_nPoints, 0);
  EXPECT_EQ(Title().find(".wdf"), std::string::npos) << Title();
  EXPECT_TRUE(messages.ids.empty());
}

// An open that fills one window only (文件 > 选项, A->A, A->B, B->B, B->A) leaves the
// other window a character of the file before: the title names no file, and a save asks
// for a name rather than write that character into the opened file over its other part.
// An open into both windows is saved back as before.
TEST_F(WritingBoxRoad, AnOpenThatFillsOneWindowLeavesTheSaveAskingForAName) {
  auto fileMode = [this](int mode) {
    dialogs.Then([mode](ui::DialogWindow& d) {
      ScriptedDialogs::Click(d, CFileSelectDlg::kModeRadio + mode);
      return ScriptedDialogs::PressOk(d);
    });
    ASSERT_TRUE(Choose({"文件", "选项"}));
  };
  for (int mode : {kSelectAtoA, kSelectAtoB, kSelectBtoB, kSelectBtoA, kSelectAtoB_BtoA}) {
    SCOPED_TRACE(mode);
    fileMode(kSelectAtoA_BtoB);
    Open(x);
    fileMode(mode);
    Open(y);
    QCoreApplication::processEvents();
    if (mode == kSelectAtoB_BtoA) {
      ExpectShownUnder(y);
      SaveAndExpectOnlyTheNamedFileWritten();
      continue;
    }
    ExpectNoFileNamedAndTheSaveAsking();
  }
  fileMode(kSelectAtoA_BtoB);
  EXPECT_TRUE(messages.ids.empty());
}

// The animation shown in window A while the mode is on draws its frames there, in the
// writing box's place: each frame picture it writes holds the frame (X's stripes, from A
// to B), not the empty box, and the box and the document are as they were.
TEST_F(WritingBoxRoad, AnAnimationShownInTheModeWritesItsFramesNotTheBox) {
  const std::filesystem::path frames = dir / "frames";
  std::filesystem::create_directories(frames);
  Open(x);
  frame()->ActivateViewOfKind(kKindDrawA, 0);
  ASSERT_TRUE(ToggleRegistration());
  ASSERT_EQ(Box().m_nPoints, 0);
  const FolderFiles before = FilesUnder(dir.path());
  auto page = [this] {
    CAniPSheet& sheet = *frame()->AnimationSheet();
    return sheet.Page(sheet.ActiveIndex());
  };
  ASSERT_TRUE(Choose({"动画", "ファイル"}));
  qobject_cast<QLineEdit*>(page()->Control(308))->setText("ani");
  qobject_cast<QLineEdit*>(page()->Control(320))->setText(QString::fromStdString(frames.string()));
  if (auto* files = qobject_cast<QAbstractButton*>(page()->Control(450)); !files->isChecked()) files->click();
  qobject_cast<QAbstractButton*>(page()->Control(388 + ui::kSecondButton))->click();  // PNG
  qobject_cast<QAbstractButton*>(page()->Control(CAniPage::kConfirm))->click();
  ASSERT_TRUE(Choose({"动画", "基本設定"}));
  qobject_cast<QAbstractButton*>(page()->Control(CAniBasePage::kShowButton))->click();
  QCoreApplication::processEvents();
  for (int i = 1; i <= 3; ++i) {
    const std::filesystem::path picture = frames / ("ani_0" + std::to_string(i) + ".png");
    QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull()) << picture;
    if (i == 2) SaveImageForViewing(image, "writing_box_animation_frame");
    int ink = 0;
    for (int py = 0; py < image.height(); ++py) {
      for (int px = 0; px < image.width(); ++px) ink += qRed(image.pixel(px, py)) < 128;
    }
    EXPECT_GT(ink, 5000) << picture << ": X's stripes, not the empty box";
  }
  const FolderFiles after = FilesUnder(dir.path());
  for (const auto& [path, bytes] : before) EXPECT_EQ(after.at(path), bytes) << path;
  EXPECT_EQ(Panel().m_bShown, 1);
  EXPECT_EQ(Box().m_nPoints, 0);
  EXPECT_EQ(RecordPoints(Record(kKindDrawA)), PointsOfPart(x, 1));
  // Each frame is drawn under its own settings, in the mode as outside it: the same run
  // with the mode left writes the same pictures.
  ASSERT_TRUE(ToggleRegistration());
  const std::filesystem::path outside = dir / "outside";
  std::filesystem::create_directories(outside);
  ASSERT_TRUE(Choose({"动画", "ファイル"}));
  qobject_cast<QLineEdit*>(page()->Control(320))->setText(QString::fromStdString(outside.string()));
  qobject_cast<QAbstractButton*>(page()->Control(CAniPage::kConfirm))->click();
  ASSERT_TRUE(Choose({"动画", "基本設定"}));
  qobject_cast<QAbstractButton*>(page()->Control(CAniBasePage::kShowButton))->click();
  QCoreApplication::processEvents();
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "ani_0" + std::to_string(i) + ".png";
    EXPECT_EQ(QImage(QString::fromStdString((frames / name).string())),
              QImage(QString::fromStdString((outside / name).string())))
        << name;
  }
  EXPECT_TRUE(messages.ids.empty());
}

// ---- the faults of the mode as it was, each on the user's road

// An undo or a temporary read in window B while the mode is on brings back another
// file's part 2: the title names no file then, nor once the mode is left, and a save asks
// for a name instead of writing that part into the file open.
TEST_F(WritingBoxRoad, UndoOrTemporaryReadInWindowBDuringTheModeNamesNoFileAfterIt) {
  auto clickB = [this] {
    frame()->ActivateViewOfKind(kKindDrawB, 0);
    QCoreApplication::processEvents();
  };
  const struct Case {
    const char* what;
    std::function<void()> before;  // up to the mode
    std::function<void()> inMode;
    const std::filesystem::path* shownB;  // the file whose part 2 B shows at the end
  } cases[] = {
      {"X, the mode, Y, undo in B", [this] { Open(x); },
       [&] {
         Open(y);
         clickB();
         ASSERT_TRUE(Choose({"编辑", "还原"}));
       },
       &x},
      {"Y, X, the mode, undo in B",
       [this] {
         Open(y);
         Open(x);
       },
       [&] {
         clickB();
         ASSERT_TRUE(Choose({"编辑", "还原"}));
       },
       &y},
      {"X, B's temporary save, Y, the mode, read in B",
       [&] {
         Open(x);
         clickB();
         ASSERT_TRUE(Choose({"编辑", "临时保存", "保存"}));
         Open(y);
       },
       [&] {
         clickB();
         ASSERT_TRUE(Choose({"编辑", "临时保存", "读取"}));
       },
       &x},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    frame()->ActivateViewOfKind(kKindDrawA, 0);
    ASSERT_TRUE(ToggleRegistration());
    c.inMode();
    EXPECT_EQ(RecordPoints(Record(kKindDrawB)), PointsOfPart(*c.shownB, 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(Title().find(".wdf"), std::string::npos) << Title();
    ASSERT_TRUE(ToggleRegistration());
    QCoreApplication::processEvents();
    ExpectNoFileNamedAndTheSaveAsking();
  }
  EXPECT_TRUE(messages.ids.empty());
}

// 保存 while the mode is on writes the document, never the box: window A's own character
// stays in the file, a character data file a confirm wrote is left alone, and a character
// the box read from the temporary save stays the box's.
TEST_F(WritingBoxRoad, SavingInTheModeWritesTheDocumentNotTheBox) {
  const struct Case {
    const char* what;
    std::function<void()> inMode;
  } cases[] = {
      {"十 written", [this] { WriteTen(); }},
      {"a confirm with the character data file",
       [this] {
         SetOptions(true);
         WriteTen();
         Confirm("月");
         ASSERT_TRUE(std::filesystem::exists(pictures / "__月.wdf"));
       }},
      {"Y's character read from the temporary save", [this] { ASSERT_TRUE(Choose({"编辑", "临时保存", "读取"})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(y);
    ASSERT_TRUE(Choose({"编辑", "临时保存", "保存"}));
    Open(x);
    const auto partA = PointsOfPart(x, 1), partB = PointsOfPart(x, 2);
    ASSERT_TRUE(partA && partA->size() > 200);
    ASSERT_TRUE(ToggleRegistration());
    c.inMode();
    const FolderFiles before = FilesUnder(dir.path());
    ASSERT_TRUE(Choose({"文件", "保存"}));
    for (const auto& [path, bytes] : FilesUnder(dir.path())) {
      if (path != x) {
        EXPECT_EQ(bytes, before.at(path)) << path;
      }
    }
    EXPECT_EQ(PointsOfPart(x, 1), partA);
    EXPECT_EQ(PointsOfPart(x, 2), partB);
    ASSERT_TRUE(ToggleRegistration());
    ExpectShownUnder(x);
    std::filesystem::remove(pictures / "__月.wdf");
    std::filesystem::remove(pictures / "__月.bmp");
    Panel().m_pBox->m_char.ClearPoints();
  }
  EXPECT_TRUE(messages.ids.empty());
}

// 退出 with strokes in the box that no confirm saved asks about them in a question of its own:
// Cancel keeps the program, the mode and the box as they were; Yes confirms the writing
// under the name the user gives, and the program closes.
TEST_F(WritingBoxRoad, ExitingWithUnconfirmedWritingAsksAndCancelKeepsTheModeAndTheBox) {
  ASSERT_TRUE(EnterTheModeOn(x, false));
  WriteTen();
  const std::vector<WdfPoint> written = RecordPoints(Box());
  const FolderFiles before = FilesUnder(dir.path());
  messages.Answer(kAnswerCancel);
  ASSERT_TRUE(Choose({"文件", "退出"}));
  EXPECT_TRUE(frame()->isVisible());
  EXPECT_EQ(messages.ids, std::vector<int>{kMsgUnregisteredWriting});
  EXPECT_EQ(Panel().m_bShown, 1);
  EXPECT_EQ(RecordPoints(Box()), written);
  EXPECT_EQ(FilesUnder(dir.path()), before);
  // Left and taken up again, the box still holds the writing, and the close still asks.
  ASSERT_TRUE(ToggleRegistration());
  ASSERT_TRUE(ToggleRegistration());
  EXPECT_EQ(RecordPoints(Box()), written);
  messages.ids.clear();
  messages.Answer(kAnswerYes);
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, 102, QString::fromUtf8("十"));
    return ScriptedDialogs::PressOk(d);
  });
  EXPECT_TRUE(frame()->close());
  EXPECT_EQ(messages.ids, std::vector<int>{kMsgUnregisteredWriting}) << "the box asked; X is unchanged";
  ExpectOnlyTen(pictures / "__十.bmp", "box_ten_confirmed_at_exit");
}

// 退出 with strokes in the box that no confirm saved and a changed window asks two
// questions, each of its own: first about the writing the box holds that is not yet
// registered (No leaves it), then about the windows' characters (Cancel stays).
TEST_F(WritingBoxRoad, TheExitAsksAboutTheBoxsWritingInAQuestionOfItsOwn) {
  ASSERT_TRUE(EnterTheModeOn(x, false));
  WriteInBBelowTheBox();
  frame()->ActivateViewOfKind(kKindDrawA, 0);
  WriteTen();
  const FolderFiles before = FilesUnder(dir.path());
  messages.Answer(kAnswerNo);
  messages.Answer(kAnswerCancel);
  ASSERT_TRUE(Choose({"文件", "退出"}));
  EXPECT_TRUE(frame()->isVisible());
  EXPECT_EQ(messages.ids, (std::vector<int>{kMsgUnregisteredWriting, 62054}));
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_NE(messages.texts[0], messages.texts[1]);
  EXPECT_NE(messages.texts[0].find("確定･保存"), std::string::npos) << messages.texts[0];
  EXPECT_EQ(FilesUnder(dir.path()), before);
  EXPECT_EQ(Panel().m_bShown, 1);
}

// A confirm with the character data file and 上書きする writes over the file the windows'
// characters were read from: __M.wdf then holds the new writing beside the new picture,
// so the windows hold that file's characters no more. The title names no file, and 保存
// asks for a name rather than put the old character back into __M.wdf, where the picture
// and the data file would disagree. Opened again, the file is the windows' once more.
TEST_F(WritingBoxRoad, AConfirmOverTheFileTheWindowsCameFromLeavesThemThatFilesNoMore) {
  ASSERT_TRUE(ToggleRegistration());
  SetOptions(true, true);
  WriteTen();
  Confirm("M");
  const std::filesystem::path data = pictures / "__M.wdf";
  ASSERT_TRUE(std::filesystem::exists(data));
  Open(data);
  ExpectShownUnder(data);
  // A level stroke alone, unlike the 十 that __M.wdf holds.
  const Rect w = Panel().m_rcWriting;
  const int cy = (w.top + w.bottom) / 2;
  ScrollToTop();
  pen->Line(At({w.left + 40, cy}), At({w.right - 40, cy}), 40);
  const std::vector<WdfPoint> written = RecordPoints(Box());
  const FolderFiles before = FilesUnder(dir.path());
  Confirm("M");
  EXPECT_EQ(FilesWritten(before, FilesUnder(dir.path())), (std::vector<std::string>{"__M.bmp", "__M.wdf"}));
  EXPECT_EQ(PointsOfPart(data, 1), written);
  QCoreApplication::processEvents();
  ExpectNoFileNamedAndTheSaveAsking();
  EXPECT_EQ(PointsOfPart(data, 1), written);
  // Out of the mode as well.
  ASSERT_TRUE(ToggleRegistration());
  QCoreApplication::processEvents();
  ExpectNoFileNamedAndTheSaveAsking();
  Open(data);
  ExpectShownUnder(data);
  SaveAndExpectOnlyTheNamedFileWritten();
  EXPECT_TRUE(messages.ids.empty());
}

// The copies between the windows with the character ticked take and fill what the
// windows show: in the mode, B->A fills the box and A->B takes the box, and window A's own
// character (X's) stays as it was.
TEST_F(WritingBoxRoad, ACopyBetweenTheWindowsInTheModeTakesAndFillsTheBox) {
  Open(x);
  const std::vector<WdfPoint> ownA = RecordPoints(Record(kKindDrawA));
  ASSERT_TRUE(ToggleRegistration());
  auto copy = [this](const char* item) {
    dialogs.Then([](ui::DialogWindow& d) {
      ScriptedDialogs::Check(d, 404, true);  // 文字数据
      return ScriptedDialogs::PressOk(d);
    });
    ASSERT_TRUE(Choose({"编辑", "窗口间复制", item}));
  };
  copy("B→A");
  EXPECT_EQ(RecordPoints(Box()), RecordPoints(Record(kKindDrawB)));
  EXPECT_EQ(RecordPoints(Record(kKindDrawA)), ownA);
  // The copy is one undo away in the box.
  ASSERT_TRUE(Choose({"编辑", "还原"}));
  EXPECT_EQ(Box().m_nPoints, 0);
  frame()->ActivateViewOfKind(kKindDrawA, 0);
  WriteTen();
  const std::vector<WdfPoint> written = RecordPoints(Box());
  ASSERT_FALSE(written.empty());
  copy("A→B");
  EXPECT_EQ(RecordPoints(Record(kKindDrawB)), written);
  EXPECT_EQ(RecordPoints(Record(kKindDrawA)), ownA);
  EXPECT_EQ(RecordPoints(Box()), written);
  // The standard settings' character (the settings' own, with no points) empties the box.
  frame()->ActivateViewOfKind(kKindDrawA, 0);
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Check(d, 404, true);  // 文字数据
    return ScriptedDialogs::PressOk(d);
  });
  ASSERT_TRUE(Choose({"设置", "標準設定"}));
  EXPECT_EQ(Box().m_nPoints, gCharSlots[0].m_nPoints);
  EXPECT_EQ(RecordPoints(Record(kKindDrawA)), ownA);
}

}  // namespace
// A brush setting changed while the mode is on is the document's, and the writing box is
// drawn under it at once: widening the brush on the settings panel's 宽度 row, or turning
// the ink blue on 形状 > 色彩, shows in the box as window A paints it, and the next
// 確定･保存 writes the picture with it (the wider brush; the pictures are black and
// white), where the one confirmed before the change has the old brush.
TEST_F(WritingBoxRoad, ABrushSettingChangedInTheModeShowsInTheBoxAndItsPicture) {
  using Counts = bool (*)(int r, int g, int b);
  const auto widenOnTheRow = [this] {
    auto* settings = qobject_cast<CSetView*>(FrameOfKind(kKindDrawA)->splitter()->widget(2));
    ASSERT_TRUE(settings);
    int row = 0;
    while (row < settings->rowCount() && settings->RowLabel(row) != "宽度") ++row;
    ASSERT_LT(row, settings->rowCount());
    CSetScrollBar* bar = settings->rowBar(row);
    ASSERT_TRUE(bar->isVisible());
    const int32_t before = Record(kKindDrawA).m_param[3];
    // Clicks on the bar's groove beside its right arrow, each a page wider.
    for (int i = 0; i < 10; ++i) QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->width() - bar->height() - 3, bar->height() / 2});
    ASSERT_GT(Record(kKindDrawA).m_param[3], before + 20);
  };
  const auto blueInk = [this] {
    ASSERT_TRUE(Choose({"形状", "色彩"}));
    auto* sheetFrame = qobject_cast<CShapePropSheetFrame*>(frame()->m_pSheetFrameA.data());
    ASSERT_TRUE(sheetFrame);
    CColorPage* page = sheetFrame->m_pSheet->colourPage();
    ASSERT_TRUE(page);
    SetColourPage(*page, true, 0xFF0000, 0xFFFFFF);
    sheetFrame->hide();
    QCoreApplication::processEvents();
  };
  const struct {
    const char* what;
    std::function<void()> change;
    Counts counts;  // a pixel of the ink the change brings more of
    const char *before, *after;  // the characters confirmed
    const char* picture;  // the name the pictures are left under, null for none
  } cases[] = {
      {"wider on the 宽度 row", widenOnTheRow, [](int r, int g, int) { return r < 128 && g < 128; }, "一", "二", "width"},
      // The registration's pictures are black and white: the colour shows in the box only.
      {"blue ink", blueInk, [](int r, int g, int b) { return b > 0xA0 && r < 0x60 && g < 0x60; }, "三", "四", nullptr},
  };
  const auto inBox = [this](Counts counts) {
    const Surface* back = view->BackBuffer();
    const Rect w = Panel().m_rcWriting;
    int n = 0;
    for (int py = w.top; py < w.bottom; ++py) {
      for (int px = w.left; px < w.right; ++px) {
        const Colour c = back->GetPixel(px, py);
        n += c != kInvalidColour && counts(RedOf(c), GreenOf(c), BlueOf(c));
      }
    }
    return n;
  };
  const auto inPicture = [this](const char* character, Counts counts, const std::string& name) {
    QImage image(QString::fromStdString((pictures / ("__" + std::string(character) + ".bmp")).string()), "BMP");
    EXPECT_FALSE(image.isNull()) << character;
    SaveImageForViewing(image, name);
    int n = 0;
    for (int py = 0; py < image.height(); ++py) {
      for (int px = 0; px < image.width(); ++px) n += counts(qRed(image.pixel(px, py)), qGreen(image.pixel(px, py)), qBlue(image.pixel(px, py)));
    }
    return n;
  };
  ASSERT_TRUE(EnterTheModeOn(x, false));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteTen();
    const int boxBefore = inBox(c.counts);
    Confirm(c.before);
    WriteTen();
    EXPECT_EQ(inBox(c.counts), boxBefore) << "the same cross under the same brush";
    c.change();
    const int boxAfter = inBox(c.counts);
    EXPECT_GT(boxAfter, boxBefore * 13 / 10 + 300) << "the box as window A paints it";
    Confirm(c.after);
    if (!c.picture) continue;
    const std::string name = std::string("writing_box_setting_changed_") + c.picture;
    const int pictureBefore = inPicture(c.before, c.counts, name + "_before");
    const int pictureAfter = inPicture(c.after, c.counts, name + "_after");
    EXPECT_GT(pictureAfter, pictureBefore * 13 / 10 + 300);
  }
  EXPECT_TRUE(messages.ids.empty());
}

// The dictionary's placement chosen in 设置 > 辞書 > 詳細設定 while the mode is on is a
// setting of the document, as outside the mode: the box's paints and leaving the mode
// keep it.
TEST_F(WritingBoxRoad, TheDictionarysPlacementChosenInTheModeIsTheDocumentsSetting) {
  Open(x);
  ASSERT_TRUE(ToggleRegistration());
  ASSERT_NE(Record(kKindDrawA).m_param[kDictPercentParam], 80);
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, CDictFileDlg::kDetailButton);
    return ScriptedDialogs::PressOk(d);
  });
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Type(d, 664, "80");
    return ScriptedDialogs::PressOk(d);
  });
  ASSERT_TRUE(Choose({"设置", "辞書"}));
  EXPECT_EQ(Record(kKindDrawA).m_param[kDictPercentParam], 80);
  WriteTen();
  ASSERT_TRUE(ToggleRegistration());
  EXPECT_EQ(Record(kKindDrawA).m_param[kDictPercentParam], 80);
  EXPECT_TRUE(messages.ids.empty());
}

// The dictionary's frame chosen in 设置 > 辞書 > フレーム while the mode is on is a setting
// of the document, as outside the mode: フレーム pressed again shows it, 登録 and 展開 lay
// the characters out on it, and leaving the mode keeps it. With the frame's first cell
// on the writing box, 十 written there is registered from it and expanded back into it
// whole, and its confirmed picture holds it; no file but that picture and the text store
// is written.
TEST_F(WritingBoxRoad, TheDictionarysFrameChosenInTheModeIsTheDocumentsSettingAndLaysOutTheBox) {
  ScopedStoreFolder store;
  ASSERT_TRUE(EnterTheModeOn(x, false));
  WriteTen();
  const std::vector<WdfPoint> written = RecordPoints(Box());
  // One cell on the writing box: its size, and its distances from the paper's right edge
  // and top, the frame's margins.
  const Rect w = Panel().m_rcWriting;
  const std::array<int, 4> frame{w.right - w.left, w.bottom - w.top, gWorkCanvas.m_width - w.right, w.top};
  constexpr std::array<int, 4> kFrameEdits{CGuideLineDlg::kWidthEdit, CGuideLineDlg::kHeightEdit,
                                           CGuideLineDlg::kRightEdit, CGuideLineDlg::kTopEdit};
  ASSERT_NE(Record(kKindDrawA).m_param[32], frame[0]);
  const FolderFiles filesBefore = FilesUnder(dir.path());
  // The store as a first look at it leaves it: the empty index files of its sets.
  CStrokePath stored(kMaxCharPoints);
  ASSERT_EQ(LoadTextCharacter(stored, Utf8ToSjis("十").value()), 1);
  ASSERT_EQ(stored.GetCount(), 0);
  const FolderFiles storeBefore = FilesUnder(store.path());
  const size_t shownBefore = dialogs.shown.size();

  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, CDictFileDlg::kFrameButton);
    ScriptedDialogs::Click(d, CDictFileDlg::kFrameButton);
    qobject_cast<QPlainTextEdit*>(d.Control(CDictFileDlg::kTextEdit))->setPlainText(QStringLiteral("十"));
    ScriptedDialogs::Click(d, CDictFileDlg::kRegisterButton);
    ScriptedDialogs::Click(d, CDictFileDlg::kExpandButton);
    return d.result() == QDialog::Accepted ? ui::kIdOk : ui::kIdCancel;
  });
  dialogs.Then([&](ui::DialogWindow& d) {
    for (size_t k = 0; k < frame.size(); ++k) ScriptedDialogs::Type(d, kFrameEdits[k], QString::number(frame[k]));
    return ScriptedDialogs::PressOk(d);
  });
  std::array<int, 4> shownAgain{};
  dialogs.Then([&](ui::DialogWindow& d) {
    for (size_t k = 0; k < frame.size(); ++k) {
      shownAgain[k] = qobject_cast<QLineEdit*>(d.Control(kFrameEdits[k]))->text().toInt();
    }
    return ui::kIdCancel;
  });
  ASSERT_TRUE(Choose({"设置", "辞書"}));
  EXPECT_EQ(std::vector<int>(dialogs.shown.begin() + std::ptrdiff_t(shownBefore), dialogs.shown.end()),
            (std::vector<int>{313, 150, 150}));
  EXPECT_EQ(shownAgain, frame) << "フレーム pressed again shows the frame chosen";

  // Registered from the box's cell and expanded back into it: 十 fills the cell as it
  // filled the box.
  ASSERT_EQ(LoadTextCharacter(stored, Utf8ToSjis("十").value()), 1);
  EXPECT_EQ(stored.GetCount(), int(written.size()));
  EXPECT_EQ(Box().CountStrokes(), 2);
  Rect expanded;
  Box().GetBoundRect(expanded);
  EXPECT_TRUE(w.Contains({expanded.left, expanded.top}) && w.Contains({expanded.right - 1, expanded.bottom - 1}))
      << expanded.left << "," << expanded.top << " " << expanded.right << "," << expanded.bottom;
  EXPECT_GT(expanded.right - expanded.left, (w.right - w.left) / 2);
  Confirm("十");
  ExpectOnlyTen(pictures / "__十.bmp", "box_ten_expanded_on_the_frame");

  // That picture is the one file written beside the text store, and the store's own
  // files are the only ones written there; none was taken away ("-" and its name).
  const FolderFiles filesAfter = FilesUnder(dir.path());
  EXPECT_EQ(FilesWritten(filesBefore, filesAfter), std::vector<std::string>{"__十.bmp"});
  EXPECT_TRUE(filesAfter.count(pictures / "__十.bmp"));
  const std::vector<std::string> storeWritten = FilesWritten(storeBefore, FilesUnder(store.path()));
  EXPECT_FALSE(storeWritten.empty());
  for (const std::string& name : storeWritten) EXPECT_EQ(name.rfind("textdata", 0), 0u) << name;
  ASSERT_TRUE(ToggleRegistration());
  for (size_t k = 0; k < frame.size(); ++k) EXPECT_EQ(Record(kKindDrawA).m_param[32 + k], frame[k]) << k;
  EXPECT_TRUE(messages.ids.empty());
}

// The mode items in the mode: window A's mode follows the pointer in and out of the
// writing box, so the menu's items and the toolbar's buttons keep the tick they had and
// still switch the current window's mode. Switched in either window, with frames dragged
// in edit mode, the box keeps what was written in it: a drag begun in the box writes
// there, a frame dragged outside it leaves A as it was, and B's frame is B's. The confirm
// saves the box's strokes, A's file keeps its own and B keeps its points.
TEST_F(WritingBoxRoad, TheModeItemsSwitchTheModeInTheModeAndTheBoxKeepsItsWriting) {
  ASSERT_TRUE(EnterTheModeOn(x, true));
  frame()->UpdateAllActions();  // the idle pass that enables the buttons
  QAction* drawItem = MenuItem(bar(), {"编辑", "书写模式"});
  QAction* editItem = MenuItem(bar(), {"编辑", "编辑模式"});
  ASSERT_TRUE(drawItem && editItem);
  QToolButton* drawButton = ButtonOfCommand(frame()->toolBar(), kCmdDrawMode);
  QToolButton* editButton = ButtonOfCommand(frame()->toolBar(), kCmdEditMode);
  ASSERT_TRUE(drawButton && editButton);
  ASSERT_TRUE(drawItem->isChecked()) << "window A writes";
  // Enabled, and ticked as they were, in the menu and on the toolbar alike.
  auto expectAsBefore = [&](const char* when) {
    frame()->UpdateAllActions();
    MenuItem(bar(), {"编辑", "编辑模式"});
    for (QAction* item : {drawItem, editItem}) EXPECT_TRUE(item->isEnabled()) << when;
    for (QToolButton* button : {drawButton, editButton}) EXPECT_TRUE(button->isEnabled()) << when;
    EXPECT_TRUE(drawItem->isChecked() && drawButton->isChecked()) << when;
    EXPECT_FALSE(editItem->isChecked() || editButton->isChecked()) << when;
  };
  const std::vector<WdfPoint> fromX = RecordPoints(Record(kKindDrawA));
  WriteTen();

  ASSERT_TRUE(Choose({"编辑", "编辑模式"}));
  EXPECT_EQ(view->m_nMode, CTmbView::kModeEdit);
  expectAsBefore("edit mode chosen in A");
  const Rect w = Panel().m_rcWriting;
  const int cy = (w.top + w.bottom) / 2;
  // A frame dragged across the box from the paper beside it.
  const std::vector<WdfPoint> ten = RecordPoints(Box());
  const Point beside{w.left - 40, w.top + 20};
  ASSERT_GE(beside.x, 0);
  pen->Line(At(beside), At({w.right - 20, w.bottom - 20}), 30);
  EXPECT_EQ(RecordPoints(Box()), ten);
  // A drag begun in the box writes there.
  pen->Line(At({w.left + 60, cy + 12}), At({w.right - 60, cy + 12}), 30);
  EXPECT_EQ(Box().CountStrokes(), 3);
  EXPECT_EQ(Box().m_regions.m_list.m_nCount, 0);
  EXPECT_EQ(RecordPoints(Record(kKindDrawA)), fromX);

  // Window B current: the button switches B, and B's frame is B's.
  frame()->ActivateViewOfKind(kKindDrawB, 0);
  CTmbView* b = CTmbView::ViewOfKind(kKindDrawB);
  const std::vector<WdfPoint> pointsB = RecordPoints(Record(kKindDrawB));
  QTest::mouseClick(editButton, Qt::LeftButton);
  EXPECT_EQ(b->m_nMode, CTmbView::kModeEdit);
  expectAsBefore("edit mode chosen in B");
  PenEvents inB(b->area()->viewport(), clock, 12);
  inB.Line(QPoint(60, 60), QPoint(160, 140), 20);
  EXPECT_EQ(Record(kKindDrawB).m_regions.m_list.m_nCount, 1);
  QTest::mouseClick(drawButton, Qt::LeftButton);
  EXPECT_EQ(b->m_nMode, CTmbView::kModeDraw);
  EXPECT_EQ(RecordPoints(Record(kKindDrawB)), pointsB);

  frame()->ActivateViewOfKind(kKindDrawA, 0);
  ASSERT_TRUE(Choose({"编辑", "书写模式"}));
  EXPECT_EQ(view->m_nMode, CTmbView::kModeDraw);
  expectAsBefore("drawing mode chosen in A");
  const std::vector<WdfPoint> written = RecordPoints(Box());
  Confirm("十");
  ExpectOnlyTen(pictures / "__十.bmp", "box_ten_after_mode_switches");
  EXPECT_EQ(PointsOfPart(pictures / "__十.wdf", 1), written);
  EXPECT_EQ(PointsOfPart(pictures / "__十.wdf", 2), pointsB);
  EXPECT_EQ(Box().m_nPoints, 0);
  // Left, the mode gives A back its file's character, and the items follow the view again.
  ASSERT_TRUE(ToggleRegistration());
  ExpectShownUnder(x);
  ASSERT_TRUE(Choose({"编辑", "编辑模式"}));
  frame()->UpdateAllActions();
  EXPECT_TRUE(editItem->isChecked() && editButton->isChecked());
  EXPECT_FALSE(drawItem->isChecked());
  EXPECT_TRUE(messages.ids.empty());
}

}  // namespace tmb::test
