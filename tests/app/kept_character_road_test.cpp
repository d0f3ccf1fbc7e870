// A character set aside and brought back, on every road that does it (the handwritten
// registration's writing box, the undo, the temporary save), never lands in another
// file: after each road the save writes to a file only what the windows then show under
// that file's name.
#include <QImage>
#include <QMenuBar>
#include <QScrollBar>
#include <functional>
#include <string>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/tmb_document.h"
#include "resources/menus.h"
#include "support/char_file_fixture.h"
#include "support/file_bytes.h"
#include "support/manual_clock.h"
#include "support/picture_files.h"
#include "support/recorded_character_file.h"
#include "support/saved_files.h"
#include "support/temp_dir.h"
#include "support/ui/image_for_viewing.h"
#include "support/ui/menu_path.h"
#include "support/ui/pen_events.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {
namespace {

CRegistrationPanel& Panel() { return gDrawState.m_toolPanel; }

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

class KeptCharacterRoad : public AppTest {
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
  std::string Title() const { return frame()->windowTitle().toStdString(); }
  static CCharDataFull& Record(int kind) { return *GetCharDocumentOfKind(kind)->DrawnRecord(); }
  // Where paper point p lies in window A.
  QPoint At(Point p) const {
    const Rect client = view->ClientRectLogical();
    const Point o = gDrawState.m_ptCanvasOrigin;
    return {p.x + o.x - client.left, p.y + o.y - client.top};
  }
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
  void SetOptions(bool saveData) {
    dialogs.Then([this, saveData](ui::DialogWindow& d) {
      ScriptedDialogs::Type(d, 102, QString::fromStdString(pictures.string()));
      ScriptedDialogs::Check(d, 176, saveData);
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
// the save writes Y what Y's windows show; window B shows Y whole while the mode is on.
TEST_F(KeptCharacterRoad, AFileOpenedInTheWritingBoxIsTheOneShownAndSavedWhenItIsLeft) {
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
    const std::vector<WdfPoint> written = RecordPoints(Record(kKindDrawA));
    Open(y);
    // The opened character waits beside the box, which holds nothing of it and keeps
    // what was written in it.
    EXPECT_EQ(RecordPoints(Record(kKindDrawA)), written);
    // Window B in front, as the user looks at it.
    frame()->ActivateViewOfKind(kKindDrawB, 0);
    QCoreApplication::processEvents();
    SavePictureForViewing(CTmbView::ViewOfKind(kKindDrawB)->windowSurface(), "kept_window_b_in_mode");
    EXPECT_GT(InkOutside(kKindDrawB, Panel().m_rcWriting), 1000) << "window B shows Y whole";
    ASSERT_TRUE(ToggleRegistration());
    ASSERT_EQ(Panel().m_bShown, 0);
    ExpectShownUnder(y);
    SaveAndExpectOnlyTheNamedFileWritten();
  }
  EXPECT_TRUE(messages.ids.empty());
}

// While the mode is on, window B is a drawing window as any other: a stroke written in it
// away from the place of A's writing box is taken and shown.
TEST_F(KeptCharacterRoad, WindowBTakesAStrokeAnywhereWhileTheModeIsOn) {
  ASSERT_TRUE(ToggleRegistration());
  const Rect w = Panel().m_rcWriting;
  const int before = Record(kKindDrawB).m_nPoints;
  WriteInBBelowTheBox();
  EXPECT_GT(Record(kKindDrawB).m_nPoints, before + 20);
  QCoreApplication::processEvents();
  SavePictureForViewing(CTmbView::ViewOfKind(kKindDrawB)->windowSurface(), "kept_window_b_stroke_in_mode");
  EXPECT_GT(InkOutside(kKindDrawB, w), 300);
  // Its right press offers the drawing popup, as outside the mode; A's offers the edit one.
  EXPECT_EQ(CTmbView::ViewOfKind(kKindDrawB)->ContextMenuOf(), tmb::kPopupDrawing);
  EXPECT_EQ(view->ContextMenuOf(), tmb::kPopupEdit);
  EXPECT_EQ(Panel().m_bShown, 1);
  EXPECT_EQ(Record(kKindDrawA).m_nPoints, 0);
}

// Window B edited in the mode, its edits saved only into the character data file a
// confirm wrote beside the picture: once the mode is left, B is still modified against
// the kept character's file, so the close asks before they are lost.
TEST_F(KeptCharacterRoad, EditsOfWindowBSavedOnlyToTheRegisteredFileStillAskToBeSaved) {
  Open(x);
  ASSERT_TRUE(ToggleRegistration());
  SetOptions(true);
  WriteInBBelowTheBox();
  ASSERT_TRUE(GetCharDocumentOfKind(kKindDrawB)->IsModified());
  frame()->ActivateViewOfKind(kKindDrawA, 0);
  WriteTen();
  Confirm("月");
  ASSERT_TRUE(std::filesystem::exists(pictures / "__月.wdf"));
  ASSERT_TRUE(ToggleRegistration());
  EXPECT_EQ(gDrawState.m_szCharFilePath, x.string());
  EXPECT_TRUE(GetCharDocumentOfKind(kKindDrawB)->IsModified()) << "B's stroke is not in x.wdf";
  messages.Answer(kAnswerCancel);
  EXPECT_FALSE(frame()->close());
  EXPECT_EQ(messages.ids, std::vector<int>{62054});
}

// The program closed while the writing box is up: the question is of the windows' own
// characters, with the one kept aside brought back first, edits and file alike.
TEST_F(KeptCharacterRoad, ClosingTheProgramInTheModeAsksForTheKeptCharactersEdits) {
  Open(x);
  ScrollToTop();
  pen->Line(At({100, 100}), At({300, 130}), 30);
  ASSERT_TRUE(GetCharDocumentOfKind(kKindDrawA)->IsModified());
  const std::vector<WdfPoint> edited = RecordPoints(Record(kKindDrawA));
  ASSERT_TRUE(ToggleRegistration());
  SetOptions(true);
  WriteTen();
  // The confirm saves the box beside its picture under __月.wdf and clears the box.
  Confirm("月");
  messages.Answer(kAnswerCancel);
  EXPECT_FALSE(frame()->close());
  EXPECT_EQ(messages.ids, std::vector<int>{62054});
  // What the question's save would write: X's edited character, under X's name.
  EXPECT_EQ(Panel().m_bShown, 0);
  EXPECT_EQ(gDrawState.m_szCharFilePath, x.string());
  EXPECT_EQ(RecordPoints(Record(kKindDrawA)), edited);
  EXPECT_TRUE(GetCharDocumentOfKind(kKindDrawA)->IsModified());
}

// Open X, enter the mode, open Y and write 十 (in either order), confirm: the picture
// holds 十 alone; the mode left, Y is shown and saved under its name.
TEST_F(KeptCharacterRoad, TheWritingBoxHoldsOnlyWhatIsWrittenWhateverWasOpenedBeforeOrDuringTheMode) {
  for (const bool writtenFirst : {false, true}) {
    SCOPED_TRACE(writtenFirst ? "十 written, then Y opened" : "Y opened, then 十 written");
    Open(x);
    ASSERT_TRUE(ToggleRegistration());
    SetOptions(false);
    if (writtenFirst) WriteTen();
    Open(y);
    if (!writtenFirst) WriteTen();
    ASSERT_GT(Record(kKindDrawA).m_nPoints, 0);
    Confirm("十");
    ExpectOnlyTen(pictures / (writtenFirst ? "__十_2.bmp" : "__十.bmp"),
                  writtenFirst ? "kept_ten_written_first" : "kept_ten_after_open");
    ASSERT_TRUE(ToggleRegistration());
    ExpectShownUnder(y);
    SaveAndExpectOnlyTheNamedFileWritten();
  }
  EXPECT_TRUE(messages.ids.empty());
}

// With the option that saves a character data file beside each picture, the file a
// confirm writes is the box's: leaving the mode brings X back under X's name, and a save
// leaves __月.wdf as the confirm wrote it.
TEST_F(KeptCharacterRoad, LeavingTheModeAfterACharacterDataFileWasSavedNamesTheKeptCharactersFile) {
  for (const bool openInMode : {false, true}) {
    SCOPED_TRACE(openInMode ? "Y opened in the mode" : "X open");
    Open(x);
    ASSERT_TRUE(ToggleRegistration());
    SetOptions(true);
    if (openInMode) Open(y);
    const std::filesystem::path kept = openInMode ? y : x;
    WriteTen();
    const std::vector<WdfPoint> written = RecordPoints(Record(kKindDrawA));
    Confirm("月");
    const std::filesystem::path data = pictures / "__月.wdf";
    ASSERT_TRUE(std::filesystem::exists(data));
    EXPECT_EQ(PointsOfPart(data, 1), written);
    // In the mode the file a save writes to is the registered one, and the title says so.
    EXPECT_EQ(gDrawState.m_szCharFilePath, data.string());
    QCoreApplication::processEvents();
    EXPECT_NE(Title().find(data.filename().string()), std::string::npos) << Title();
    const std::vector<uint8_t> registered = FileBytes(data);
    ASSERT_TRUE(ToggleRegistration());
    ExpectShownUnder(kept);
    SaveAndExpectOnlyTheNamedFileWritten();
    EXPECT_EQ(FileBytes(data), registered);
    std::filesystem::remove(data);
    std::filesystem::remove(pictures / "__月.bmp");
  }
  EXPECT_TRUE(messages.ids.empty());
}

// What was written in the box comes back by undo, or from a temporary save taken in the
// box, after the mode is left: no file holds it, so the title names none and the save
// writes nowhere. Undo inside the box never brings the kept character into it.
TEST_F(KeptCharacterRoad, ACharacterOfTheWritingBoxBroughtBackAfterTheModeNamesNoFile) {
  const struct Case {
    const char* name;
    std::function<bool()> inBox;  // after 十 was written
    std::function<bool()> after;  // once the mode is left
  } cases[] = {
      {"undo", [] { return true; }, [this] { return Choose({"编辑", "还原"}); }},
      {"the temporary save", [this] { return Choose({"编辑", "临时保存", "保存"}); },
       [this] { return Choose({"编辑", "临时保存", "读取"}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(x);
    const std::vector<WdfPoint> fromX = RecordPoints(Record(kKindDrawA));
    ASSERT_TRUE(ToggleRegistration());
    EXPECT_FALSE(Choose({"编辑", "还原"})) << "no undo into the box";
    EXPECT_EQ(Record(kKindDrawA).m_nPoints, 0);
    WriteTen();
    const std::vector<WdfPoint> written = RecordPoints(Record(kKindDrawA));
    ASSERT_TRUE(c.inBox());
    ASSERT_TRUE(ToggleRegistration());
    ExpectShownUnder(x);
    ASSERT_TRUE(c.after());
    EXPECT_EQ(RecordPoints(Record(kKindDrawA)), written);
    EXPECT_EQ(Title().find(".wdf"), std::string::npos) << Title();
    EXPECT_TRUE(gDrawState.m_szCharFilePath.empty());
    SaveAndExpectOnlyTheNamedFileWritten();
    EXPECT_NE(fromX, written);
  }
  EXPECT_TRUE(messages.ids.empty());
}

}  // namespace
}  // namespace tmb::test
