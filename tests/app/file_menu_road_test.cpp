// The File menu as a user works it: character files of every age opened and shown,
// pictures exported under the name and type the user chose, the one-touch conversion and
// printing with what the print settings name.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/app_fixture.h"
#include "app/dialogs/file_select_dialog.h"
#include "app/kind_lookup.h"
#include "app/tmb_document.h"
#include "brush/render/brush_state.h"
#include "brush/render/converted_drawing.h"
#include "core/file/file_select.h"
#include "imageedit/view/bmp_view_window.h"
#include "platform/ui/file_chooser_dialogs.h"
#include "support/char_file_fixture.h"
#include "support/checking_tool.h"
#include "support/file_bytes.h"
#include "support/picture_files.h"
#include "support/recorded_character.h"
#include "support/recorded_character_file.h"
#include "support/saved_files.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {
namespace {

// The dark pixels of s within r (pixels outside s do not count).
int CountInk(const Surface& s, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const Colour c = s.GetPixel(x, y);
      n += c != kInvalidColour && RedOf(c) < 128;
    }
  }
  return n;
}

// A character of data version 1.50, from the time of the 1,000 x 1,500 paper: 13 strokes
// (a grid of six rows and seven columns in the paper's right half, where the top-right
// anchoring finds them), with the brush values that read as today's standard ones.
WdfBlock OldCharacter() {
  WdfBlock b;
  b.magic = "TAMBERI DATA FILE 1.0";
  b.major = 1;
  b.minor = 50;
  b.r1 = b.r2 = 0;
  b.params = {{0, 3}, {1, 100}, {2, 12}, {3, 15}, {4, 70}, {11, 4}, {13, 3}, {19, 1}, {20, 1}};
  for (int row = 0; row < 6; ++row) {
    b.strokeStarts.push_back(static_cast<int>(b.points.size()));
    for (int x = 560; x <= 940; x += 20) b.points.push_back({x, 200 + row * 120});
  }
  for (int column = 0; column < 7; ++column) {
    b.strokeStarts.push_back(static_cast<int>(b.points.size()));
    for (int y = 160; y <= 860; y += 25) b.points.push_back({580 + column * 60, y});
  }
  return b;
}

class FileMenuRoad : public AppTest {
 protected:
  // Files the test writes with the program's own writer are written before the start.
  void StartShown() {
    ASSERT_TRUE(Start());
    ShowAndPaint();
  }
  QMenuBar* bar() const { return frame()->menuBar(); }
  static CTmbView* ViewOf(int kind) { return CTmbView::ViewOfKind(kind); }
  std::string Title() const { return frame()->windowTitle().toStdString(); }
  // Opens path through 文件 > 打开, the file chooser answered with it.
  void Open(const std::string& path) {
    chooser.Next(path);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  }

  TempDir dir;
};

TEST_F(FileMenuRoad, AnOldCharacterFileOpenedFromTheMenuIsShownInWindowA) {
  const std::string path = (dir / "old.wdf").string();
  WriteFileBytes(path, BuildWdfBlock(OldCharacter()));
  StartShown();
  chooser.Next(path);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  ASSERT_EQ(GetCharDocumentOfKind(kKindDrawA)->DrawnRecord()->m_nPoints, 6 * 20 + 7 * 29);
  EXPECT_TRUE(messages.ids.empty());
  // The file carries no picture: the default pictures its record names stay behind the
  // character, and the image editor does not open over window A.
  EXPECT_EQ(CBmpViewWindow::Instance(), nullptr);
  for (const char* step : {"opened", "converted"}) {
    SCOPED_TRACE(step);
    if (std::string(step) == "converted") {
      ASSERT_TRUE(ChooseMenuItem(bar(), {"显示", "变换显示"}));
    }
    QCoreApplication::processEvents();
    const Surface& back = gBrushStates[0].m_bitmap;
    SavePictureForViewing(back, std::string("old_character_") + step);
    EXPECT_GT(CountInk(back, back.Bounds()), 5000) << "the strokes of the file are on the paper";
    // The window shows that paper where it lies in the window.
    CTmbView* view = ViewOf(kKindDrawA);
    const Point o = gDrawState.m_ptCanvasOrigin;
    const Rect client = view->ClientRectLogical();
    const Rect shown{o.x - client.left, o.y - client.top, o.x - client.left + back.width(), o.y - client.top + 300};
    EXPECT_GT(CountInk(view->windowSurface(), shown), 1000);
  }
}

// A file opened into window A alone (文件 > 选项, A->A) while the window, smaller than the
// paper, is scrolled down it: the view opens on the paper's top right, and shows the
// file's character there where the paper lies, as the back buffer holds it, not where it
// lay before the view scrolled.
TEST_F(FileMenuRoad, AFileOpenedIntoAScrolledWindowIsShownWhereThePaperLies) {
  const std::string path = (dir / "stripes.wdf").string();
  auto stripes = [](CCharData& record) {
    std::vector<WdfPoint> points;
    for (int y = 40; y < 720; y += 60) {
      for (int x = 20; x <= 480; x += 20) points.push_back({x, y, x == 20 ? 1 : 0, -1});
    }
    SetPoints(record, points);
  };
  ASSERT_TRUE(WriteCharacterFile(path, stripes, stripes));
  StartShown();
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Click(d, CFileSelectDlg::kModeRadio + kSelectAtoA);
    return ScriptedDialogs::PressOk(d);
  });
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "选项"}));
  CFrame_View* a = FrameOfKind(kKindDrawA);
  ASSERT_TRUE(a);
  a->resize(380, 420);
  QCoreApplication::processEvents();
  CTmbView* view = ViewOf(kKindDrawA);
  QScrollBar* down = view->area()->verticalScrollBar();
  ASSERT_GT(down->maximum(), 100) << "the paper is taller than the window";
  down->setValue(100);
  QCoreApplication::processEvents();
  chooser.Next(path);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  QCoreApplication::processEvents();
  EXPECT_EQ(down->value(), 0);
  const Surface& shown = view->windowSurface();
  SavePictureForViewing(shown, "scrolled_window_after_an_open");
  const Surface& back = gBrushStates[0].m_bitmap;
  ASSERT_GT(CountInk(back, back.Bounds()), 5000) << "the strokes of the file are on the paper";
  const Point o = gDrawState.m_ptCanvasOrigin;
  const Rect client = view->ClientRectLogical();
  int paper = 0, elsewhere = 0;
  for (int py = 0; py < shown.height(); ++py) {
    for (int px = 0; px < shown.width(); ++px) {
      const Point at{px + client.left - o.x, py + client.top - o.y};
      if (!back.Bounds().Contains(at)) continue;
      ++paper;
      elsewhere += shown.GetPixel(px, py) != back.GetPixel(at.x, at.y);
    }
  }
  EXPECT_GT(paper, 10000);
  EXPECT_EQ(elsewhere, 0) << "pixels of the paper shown other than the paper holds";
  EXPECT_TRUE(messages.ids.empty());
}

// The same grid in a block of sub-revision 10 (stroke pictures and scaled road off), with
// today's brush values: with 221 set it is drawn through the stroke pictures, as 221 asks;
// without it nothing would draw it, and it takes the scaled road.
TEST_F(FileMenuRoad, AnOldCharacterFileIsDrawnOnTheRoadItsOwnSettingsGive) {
  StartShown();
  const ParamBlock today = GetCharDocumentOfKind(kKindDrawA)->DrawnRecord()->m_param;
  const struct {
    int picturesToo, road;
  } cases[] = {{1, 1}, {0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "221 = " << c.picturesToo);
    WdfBlock b = OldCharacter();
    b.magic = "TAMBERI DATA FILE 2.2";
    b.major = 4;
    b.minor = 0;
    b.r1 = 1;
    b.r2 = 10;
    b.paper = {1000, 1500};
    for (size_t i = 0; i < b.points.size(); ++i) {
      b.points[i].flag = std::count(b.strokeStarts.begin(), b.strokeStarts.end(), int(i)) != 0 ? 1 : 0;
    }
    b.strokeStarts.clear();
    b.params.clear();
    for (int k = 0; k < 256; ++k) b.params[k] = today[size_t(k)];
    b.params[221] = c.picturesToo;
    const std::string path = (dir / ("old_" + std::to_string(c.picturesToo) + ".wdf")).string();
    WriteFileBytes(path, BuildWdfBlock(b));
    chooser.Next(path);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
    const CCharDataFull& rec = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
    ASSERT_EQ(rec.m_nPoints, 6 * 20 + 7 * 29);
    EXPECT_EQ(DrawingMode(rec.m_param), c.road);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"显示", "变换显示"}));
    QCoreApplication::processEvents();
    const Surface& back = gBrushStates[0].m_bitmap;
    SavePictureForViewing(back, "old_revision_10_221_" + std::to_string(c.picturesToo));
    EXPECT_GT(CountInk(back, back.Bounds()), 5000) << "the strokes of the file are on the paper";
  }
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(FileMenuRoad, OneTouchConversionShowsTheCharacterWithTheSettingsOfTheChosenFile) {
  const std::string character = (dir / "character.wdf").string();
  const std::string settings = (dir / "yellow paper.wdf").string();
  ASSERT_TRUE(WriteRecordedCharacterFile(character));
  constexpr Colour kPaleYellow = 0x80FFFF;
  ASSERT_TRUE(WriteWindowACharacterFile(settings, [](CCharData& a) {
    a.m_param[157] = int32_t(kPaleYellow);
    a.m_pPoints[0] = {10, 10};
    a.m_pFlags[0] = 1;
    a.m_pPressure[0] = -1;
    a.m_nPoints = 1;
  }));
  StartShown();
  chooser.Next(character);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  CCharDataFull& rec = *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord();
  const int points = rec.m_nPoints;
  ASSERT_EQ(points, kRecordedStrokeCount * kRecordedPointsPerStroke);
  const Surface& back = gBrushStates[0].m_bitmap;
  EXPECT_EQ(back.GetPixel(2, 2), 0xFFFFFFu);

  chooser.Next(settings);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "ワンタッチ変換"}));
  QCoreApplication::processEvents();
  // The character stays, shown on the file's paper; the file in use stays the first one.
  EXPECT_EQ(rec.m_nPoints, points);
  EXPECT_EQ(rec.m_param[157], int32_t(kPaleYellow));
  SavePictureForViewing(back, "one_touch_yellow_paper");
  EXPECT_EQ(back.GetPixel(2, 2), kPaleYellow);
  EXPECT_GT(CountInk(back, back.Bounds()), 5000);
  EXPECT_EQ(gDrawState.m_szCharFilePath, character);
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(FileMenuRoad, PrintingWhatThePrintSettingsCannotGiveSaysWhyAndShowsNoPreview) {
  StartShown();
  const std::string pdf = (dir / "preview.pdf").string();
  printing.previewPath = pdf;
  const struct Case {
    const char* popup;  // under 文件
    const char* choice;
    int message;
    const char* target = "描画ｳｨﾝﾄﾞｳA";
  } cases[] = {
      // Neither window A nor window B has an edit rectangle: no region is set.
      {"打印范围", "区域", 62059},
      {"打印范围", "区域", 62059, "描画ｳｨﾝﾄﾞｳB"},
      {"打印对象", "編集ｳｨﾝﾄﾞｳ", 61621},          // the image editor was never opened
      {"打印对象", "ﾌﾟﾚﾋﾞｭｰｳｨﾝﾄﾞｳ", 61621},       // nor the preview
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.message) + " " + c.target);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印范围", "全部"}));
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印对象", c.target}));
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", c.popup, c.choice}));
    messages.ids.clear();
    const int beeps = messages.beeps;
    const int previews = printing.previews;
    for (const char* command : {"打印预览", "打印"}) {
      ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", command}));
      EXPECT_EQ(printing.previews, previews) << "no preview of nothing";
      EXPECT_EQ(printing.choices, 0) << "no printer is asked for";
    }
    EXPECT_EQ(messages.ids, (std::vector<int>{c.message, c.message}));
    EXPECT_EQ(messages.beeps, beeps + 2);
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
  // With the whole paper of window A, the preview shows its page.
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印范围", "全部"}));
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印对象", "描画ｳｨﾝﾄﾞｳA"}));
  messages.ids.clear();
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印预览"}));
  EXPECT_EQ(printing.previews, 1);
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(FileMenuRoad, PrintingTheActiveWindowPrintsTheWindowInFrontOrSaysWhyNot) {
  StartShown();
  const std::string pdf = (dir / "active.pdf").string();
  printing.previewPath = pdf;
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印对象", "アクティブなウィンドウ"}));
  EXPECT_TRUE(MenuItem(bar(), {"文件", "打印对象", "アクティブなウィンドウ"})->isChecked());
  // Window B in front: its page is previewed and B is in front again afterwards.
  ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", "书写窗口B", "显示"}));
  ASSERT_EQ(frame()->GetActiveViewKind(), kKindDrawB);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印预览"}));
  EXPECT_EQ(printing.previews, 1);
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(frame()->GetActiveViewKind(), kKindDrawB);
  EXPECT_TRUE(messages.ids.empty());
  std::filesystem::remove(pdf);

  // Printed as a picture, the image editor opened in front (for its background colour,
  // the chooser cancelled) and not painted yet holds none: its print and preview say so.
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印方式", "位图(保持飞白)"}));
  ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", "背景色", "編集・拡大ｳｨﾝﾄﾞｳ"}));
  ASSERT_EQ(frame()->GetActiveViewKind(), kKindImageEditor);
  for (const char* command : {"印刷プレビュー", "印刷"}) {
    ASSERT_TRUE(ChooseMenuItem(bar(), {"画像ﾌｧｲﾙ", command}));
  }
  EXPECT_EQ(messages.ids, (std::vector<int>{61622, 61622}));
  EXPECT_EQ(printing.previews, 1) << "no preview of nothing";
  EXPECT_EQ(printing.choices, 0) << "no printer is asked for";
  EXPECT_FALSE(std::filesystem::exists(pdf));
  // Painted, it has its picture, which is then previewed.
  QCoreApplication::processEvents();
  messages.ids.clear();
  ASSERT_TRUE(ChooseMenuItem(bar(), {"画像ﾌｧｲﾙ", "印刷プレビュー"}));
  EXPECT_EQ(printing.previews, 2);
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_TRUE(messages.ids.empty());
}

// The desktop's own file dialogs in place of the scripted ones, for as long as it lives.
class DesktopChooser {
 public:
  explicit DesktopChooser(FileChooser& scripted) : scripted_(scripted) { SetFileChooser(&dialogs_); }
  ~DesktopChooser() { SetFileChooser(&scripted_); }

 private:
  ui::FileChooserDialogs dialogs_;
  FileChooser& scripted_;
};

// The file dialog on the screen; null when none is shown.
QFileDialog* ShownFileDialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

// Answers the next file dialog as a user does: chooses the file type whose name begins
// with type, types name and presses the dialog's own button.
void AnswerFileDialog(const QString& type, const QString& name) {
  QTimer::singleShot(0, [type, name] {
    QFileDialog* dialog = ShownFileDialog();
    ASSERT_TRUE(dialog);
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(types);
    // Down the list with the arrow key, as far as the type.
    for (int k = 0; k < types->count() && !types->currentText().startsWith(type); ++k) {
      QTest::keyClick(types, Qt::Key_Down);
    }
    ASSERT_TRUE(types->currentText().startsWith(type)) << type.toStdString();
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(edit);
    edit->setText(name);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
}

TEST_F(FileMenuRoad, ExportWithThePngTypeAndANameWithoutExtensionWritesAPngOfThatType) {
  StartShown();
  DesktopChooser desktop(chooser);
  gDrawState.m_szLastFolder = dir.path().string();
  // The type list says what each type is.
  QStringList shown;
  QTimer::singleShot(0, [&shown] {
    QFileDialog* dialog = ShownFileDialog();
    ASSERT_TRUE(dialog);
    shown = dialog->nameFilters();
    dialog->reject();
  });
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "输出"}));
  EXPECT_EQ(shown, (QStringList{"BMP picture (*.bmp)", "PNG picture (*.png)", "JPEG picture (*.jpg)",
                                "SWF movie (*.swf)", "SVG picture (*.svg)", "All files (*)"}));
  AnswerFileDialog(QStringLiteral("PNG picture"), (dir / "export").string().c_str());
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "输出"}));
  EXPECT_FALSE(std::filesystem::exists(dir / "export"));
  ASSERT_TRUE(std::filesystem::exists(dir / "export.png"));
  const std::vector<uint8_t> bytes = FileBytes(dir / "export.png");
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes[1], 'P');
  EXPECT_TRUE(messages.ids.empty());
  ExpectPngcheckPasses(dir / "export.png");
}

// 输出 of the region (输出选项: 仅指定区域) while the window has none says so before a
// name is asked for, and writes nothing.
TEST_F(FileMenuRoad, ExportingTheRegionWithNoneSetSaysSoAndWritesNothing) {
  StartShown();
  dialogs.Then([](ui::DialogWindow& d) {
    ScriptedDialogs::Check(d, 481, true);  // only the region
    return ScriptedDialogs::PressOk(d);
  });
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "输出选项"}));
  ASSERT_EQ(gDrawState.m_nSaveRange, 1);
  for (const char* window : {"书写窗口A", "书写窗口B"}) {
    SCOPED_TRACE(window);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", window, "显示"}));
    const std::filesystem::path out = dir / "region.png";
    chooser.Next(out.string());
    chooser.asked.clear();
    messages.ids.clear();
    const int beeps = messages.beeps;
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "输出"}));
    EXPECT_EQ(messages.ids, std::vector<int>{62059});
    EXPECT_EQ(messages.beeps, beeps + 1);
    EXPECT_TRUE(chooser.asked.empty()) << "no name is asked for";
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

// How another program changes a file the windows were read from: a touch, or another
// character file copied over it (of a size of its own, so that the change shows even
// within one tick of the file system's clock).
struct OutsideChange {
  const char* name;
  std::function<void(const std::filesystem::path&)> apply;
};

std::vector<OutsideChange> OutsideChanges(const std::filesystem::path& other) {
  namespace fs = std::filesystem;
  return {
      {"touched", [](const fs::path& p) { fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(2)); }},
      {"another file copied over it",
       [other](const fs::path& p) { fs::copy_file(other, p, fs::copy_options::overwrite_existing); }},
  };
}

// Once another program has changed the file the windows were read from, the file holds
// their characters no more: 保存 asks for a name, and the title, which names the file a
// save writes without asking, names no file from that save on, the user cancelling the
// name too. The name the user then gives is the title's, and the changed file stays as
// the other program left it.
TEST_F(FileMenuRoad, ASaveThatFindsTheFileChangedFromOutsideLeavesTheTitleNamingNoFile) {
  const std::filesystem::path other = dir / "other.wdf";
  WriteFileBytes(other, BuildWdfFile({CharPart(1, {{100, 200, 1, -1}, {300, 200, 0, -1}})}));
  const std::vector<OutsideChange> changes = OutsideChanges(other);
  for (size_t i = 0; i < changes.size(); ++i) {
    ASSERT_TRUE(WriteRecordedCharacterFile((dir / ("opened" + std::to_string(i) + ".wdf")).string()));
  }
  StartShown();
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(changes[i].name);
    const std::string name = "opened" + std::to_string(i) + ".wdf";
    const std::string path = (dir / name).string();
    Open(path);
    ASSERT_EQ(Title(), "Tamberi - " + name);
    changes[i].apply(path);
    const std::vector<uint8_t> changed = FileBytes(path);
    const size_t asked = chooser.asked.size();
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "保存"}));
    EXPECT_EQ(chooser.asked.size(), asked + 1) << "the save asks for a name";
    EXPECT_EQ(Title(), "Tamberi");
    const std::string chosen = (dir / ("chosen" + std::to_string(i) + ".wdf")).string();
    chooser.Next(chosen);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "保存"}));
    EXPECT_EQ(chooser.asked.size(), asked + 2);
    EXPECT_EQ(Title(), "Tamberi - chosen" + std::to_string(i) + ".wdf");
    EXPECT_EQ(PointsOfPart(chosen, 1), RecordPoints(*GetCharDocumentOfKind(kKindDrawA)->DrawnRecord()));
    EXPECT_EQ(FileBytes(path), changed);
  }
  EXPECT_TRUE(messages.ids.empty());
}

// The title does not wait for a save: the program finds the file changed from outside,
// and the title names no file, when it next looks, while it waits for the user, when
// the user brings another window forward, or comes back to it from the other program.
TEST_F(FileMenuRoad, TheTitleNamesNoFileOnceTheProgramFindsTheFileChangedFromOutside) {
  const std::filesystem::path other = dir / "other.wdf";
  WriteFileBytes(other, BuildWdfFile({CharPart(1, {{100, 200, 1, -1}, {300, 200, 0, -1}})}));
  const std::vector<OutsideChange> changes = OutsideChanges(other);
  QWidget otherProgram;
  otherProgram.setWindowTitle(QStringLiteral("another program"));
  const struct Look {
    const char* name;
    std::function<void()> away;   // what the user does before the change
    std::function<void()> again;  // and after it
  } looks[] = {
      {"a second waiting for the user", [] {}, [] { QTest::qWait(1000); }},
      {"window B brought forward", [] {},
       [this] { ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", "书写窗口B", "显示"})); }},
      {"back from the other program",
       [&otherProgram] {
         otherProgram.show();
         otherProgram.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&otherProgram));
       },
       [this, &otherProgram] {
         otherProgram.hide();
         frame()->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
       }},
  };
  std::vector<std::string> names;
  for (size_t i = 0; i < changes.size() * std::size(looks); ++i) {
    names.push_back("opened" + std::to_string(i) + ".wdf");
    ASSERT_TRUE(WriteRecordedCharacterFile((dir / names.back()).string()));
  }
  StartShown();
  size_t next = 0;
  for (const OutsideChange& change : changes) {
    for (const Look& look : looks) {
      SCOPED_TRACE(std::string(change.name) + ", " + look.name);
      const std::string& name = names[next++];
      ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", "书写窗口A", "显示"}));
      Open((dir / name).string());
      // The windows show what the file brought before anything changes it.
      QCoreApplication::processEvents();
      ASSERT_EQ(Title(), "Tamberi - " + name);
      look.away();
      change.apply(dir / name);
      look.again();
      EXPECT_EQ(Title(), "Tamberi");
    }
  }
  EXPECT_TRUE(messages.ids.empty());
}

}  // namespace
}  // namespace tmb::test
