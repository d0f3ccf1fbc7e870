// Random roads through the user's commands on character files, each from a fixed seed:
// opens from the menu and from the recent list under the six file-choice modes (the
// character data files a confirm wrote among them), the handwritten registration on and
// off with its confirm (with and without a character data file beside the picture,
// numbering its pictures or writing over them, named by character or by code), its lists
// read from files and the clipboard and clicked at random places, the dictionary (its
// frame, registration and expansion) and the automatic registration from either window,
// strokes written with the mouse in both windows (window A as it opens or small enough to
// scroll), undo and the temporary save in either window, save, save as, clearing, another
// program touching the current character data file or copying another file over it, a
// settings sheet or dialog of the menus confirmed as it opened (a sheet perhaps left up
// over later steps and confirmed as it then shows), and the exit at the end,
// every question answered at random. After every step no character data file holds strokes
// of another file's character, the title names a file exactly when a save would write it
// without asking (known from the road: both windows' characters came from that file by an
// open or a save, and nobody else has written it since), a step that changed nothing
// leaves each window's modified mark as it was, and no picture is written but by a
// confirm, under the character the prompt showed or the name the user typed, never over
// another picture unless the user chose to write over it, and beside or over a picture of
// the character the prompt named exactly when the prompt said that character had one.
// A road that fails prints its steps with their answers and its seed; TMB_WALK_SEED=<seed>
// runs that road alone and shows its steps.
#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/dialogs/area_dialogs.h"
#include "app/dialogs/dict_file_dialog.h"
#include "app/dialogs/file_select_dialog.h"
#include "app/dialogs/settings_value_dialogs.h"
#include "app/kind_lookup.h"
#include "app/sheets/shape_sheet_tabs.h"
#include "core/file/file_select.h"
#include "export/animation/animation_params.h"
#include "export/sheet/ani_p_sheet.h"
#include "export/sheet/ani_page.h"
#include "platform/ui/property_sheet.h"
#include "support/char_file_fixture.h"
#include "support/file_bytes.h"
#include "support/manual_clock.h"
#include "support/recorded_character_file.h"
#include "support/saved_files.h"
#include "support/store_folder.h"
#include "support/temp_dir.h"
#include "support/ui/memory_clipboard.h"
#include "support/ui/menu_path.h"
#include "support/ui/paper_points.h"
#include "support/ui/pen_events.h"
#include "support/ui/road_answers.h"
#include "support/ui/title_bar.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {
namespace {

namespace fs = std::filesystem;

constexpr int kStepsPerRoad = 30;
constexpr int kShards = 20;
constexpr int kRoadsPerShard = 25;
// Under the address sanitizer the program runs many times slower: a tenth of the roads.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRoadsRun = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kRoadsRun = 3;
#else
constexpr int kRoadsRun = kRoadsPerShard;
#endif
#else
constexpr int kRoadsRun = kRoadsPerShard;
#endif

constexpr int kAskCharacterDialog = 201;
constexpr int kPanelOptionsDialog = 198;
constexpr int kListSourceDialog = 197;
constexpr int kTextEdit = 102;
constexpr int kSaveDataCheck = 176;
constexpr int kCodeNamesCheck = 188;
constexpr int kOverwriteRadio = 132, kNumberRadio = 133;
constexpr int kFromFileButton = 135;
constexpr int kConfirmButton = 0;
constexpr int kNextButton = 1;
constexpr int kTextButton = 2;
constexpr int kOptionsButton = 3;

const char* const kStartFiles[] = {"x.wdf", "y.wdf", "z.wdf"};
// Names typed into the confirm's question: "?" is no name for a file, and of two
// characters the first is registered.
const char* const kCharacters[] = {"月", "日", "木", "?", "火水"};
// The lists: a text in UTF-8 (a line break and a blank among its characters), one in
// UTF-16, which the panel shows as boxes, and the clipboard's.
const char kTextList[] = "月日?\n木 火";
const char16_t kWideList[] = u"日木月水";
const char kClipboardList[] = "木月日";
// Texts typed into the dictionary: characters the roads may have registered, one or two
// of them (a line break between).
const char* const kDictionaryTexts[] = {"月", "日木", "一", "十", "月\n日"};
const char* const kModes[] = {"A->A , B->B", "A->B , B->A", "A->A", "A->B", "B->B", "B->A"};
constexpr char kBox[] = "the writing box";
constexpr int kDetailDialog = 314;  // the dictionary's 詳細設定

// Settings of the menus that the road confirms as they open: a dialog, or a sheet's tab
// and the button that confirms it (in the current window, which the step clicks first).
struct UnchangedSettings {
  std::vector<const char*> item;
  int tab = -1;     // the sheet's tab clicked; -1 the tab it opens on
  int button = -1;  // the sheet's button; -1 for a dialog, confirmed with OK
};
const UnchangedSettings kUnchangedSettings[] = {
    {{"文件", "输出选项"}},
    {{"编辑", "框", "排列"}},
    {{"编辑", "框", "全体移动"}},
    {{"设置", "標準設定"}},
    {{"设置", "画笔"}},
    {{"设置", "参考线"}},
    {{"设置", "字体"}},
    {{"设置", "フォント分割"}},
    {{"窗口", "设置窗口A", "显示"}, 0, ui::kIdOk},
    {{"窗口", "设置窗口A", "显示"}, 1, ui::kIdOk},
    {{"窗口", "设置窗口B", "显示"}, 0, ui::kIdOk},
    {{"窗口", "设置窗口B", "显示"}, 2, ui::kIdOk},
    {{"形状", "色彩"}, -1, ui::kIdOk},
    {{"动画", "基本設定"}, -1, CAniPage::kOk},
    {{"动画", "基本設定"}, -1, CAniPage::kConfirm},
    {{"动画", "特殊動作"}, -1, CAniPage::kOk},
    {{"动画", "ファイル"}, -1, CAniPage::kConfirm},
    {{"动画", "ファイル拡張"}, -1, CAniPage::kOk},
    {{"动画", "SWFオプション"}, -1, CAniPage::kConfirm},
    {{"动画", "形状補正"}, -1, CAniPage::kOk},
};

// Stroke k of part `part` (0 or 1) of starting file `file`: a slant whose start, steps and
// point count no other file's strokes share, and that no stroke written with the mouse
// (always level or upright) can be.
std::vector<WdfPoint> Slant(int file, int part, int k) {
  std::vector<WdfPoint> points;
  const int x0 = 40 + 150 * part + 60 * k, y0 = 60 + 220 * file + 40 * k;
  const int n = 6 + 2 * file + part + 3 * k;
  for (int i = 0; i < n; ++i) points.push_back({x0 + 9 * i, y0 + (4 + file + 2 * part) * i, i == 0 ? 1 : 0, -1});
  return points;
}

std::vector<WdfPoint> PartOf(int file, int part) {
  std::vector<WdfPoint> points = Slant(file, part, 0);
  const std::vector<WdfPoint> second = Slant(file, part, 1);
  points.insert(points.end(), second.begin(), second.end());
  return points;
}

using StrokeShape = std::vector<std::pair<int, int>>;

// The strokes of a part, split where a point starts one.
std::vector<StrokeShape> StrokesOf(const std::vector<WdfPoint>& points) {
  std::vector<StrokeShape> strokes;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i == 0 || points[i].flag != 0) strokes.emplace_back();
    strokes.back().emplace_back(points[i].x, points[i].y);
  }
  return strokes;
}

// Where a stroke comes from: the file whose character it belongs to (a starting file, the
// file the title named when the stroke was written, "" for none, or the writing box), and
// the stroke as the road names it.
struct Origin {
  std::string file;
  std::string name;
};

// A character data file as the road last saw it.
struct KnownFile {
  std::vector<uint8_t> bytes;
  bool confirmed = false;          // written by the registration's confirm
  std::set<std::string> allowed;   // strokes it may hold besides its own file's
};

// The files behind the windows as the road knows them from what the user did: the file
// each window's character came from by an open or a save ("" for none), and those of its
// undo copy and its temporary save.
struct WindowFiles {
  std::string shown;
  std::string undo;
  bool undoHeld = false;
  bool undoAtNextStroke = false;  // an open leaves the undo to the first stroke written
  std::string kept;
  bool keptHeld = false;
};

// A save writes a file without asking exactly when both windows' characters came from it,
// it is the file last opened or saved whole, and nobody else has written it since.
struct WindowsFiles {
  std::array<WindowFiles, 2> windows;
  std::string current;  // the character data file last opened or saved whole
  bool asLeft = true;   // nobody else has written it since
  std::string SavedWithoutAsking() const {
    const bool theirs = std::all_of(windows.begin(), windows.end(),
                                    [this](const WindowFiles& w) { return w.shown == current; });
    return !current.empty() && asLeft && theirs ? current : std::string();
  }
};

// What a window holds for the mark checks: its strokes and what its file keeps besides.
struct RecordState {
  explicit RecordState(const CCharData& record)
      : points(RecordPoints(record)), params(record.m_param), texts(record.m_text), waits(record.m_valueTable) {}
  std::vector<WdfPoint> points;
  ParamBlock params;
  std::array<std::string, kCharTextCount> texts;
  std::array<int32_t, kValueTableSize> waits;
  bool operator==(const RecordState&) const = default;
};

// Everything of one road: its numbers, folder, account and what it wrote.
struct Road {
  explicit Road(int seed) : random(uint32_t(seed)) {}
  std::mt19937 random;
  TempDir dir;
  MemoryProfile profile;
  std::vector<std::string> steps;
  std::string failure;
  std::map<fs::path, KnownFile> files;
  std::map<StrokeShape, Origin> slants;
  std::map<int, Origin> level;    // by the y of a level stroke written with the mouse
  std::map<int, Origin> upright;  // by the x of an upright stroke written into the box
  // Strokes the dictionary laid out in a character, as they stand there.
  std::multimap<StrokeShape, Origin> laidOut;
  int strokes = 0;
  int newNames = 0;
  std::unique_ptr<RoadAnswers> answers;
  std::unique_ptr<ScopedStoreFolder> store;  // the dictionary's and the registration's
  // The picture folder as last seen; whether the user chose 上書きする.
  std::map<fs::path, std::vector<uint8_t>> pictureFiles;
  bool overwrite = false;
  // Within a step: the character the panel's prompt named when 確定･保存 was pressed,
  // and whether the confirm asked for one and what the user typed.
  std::string seen;
  bool seenWritten = false;  // the prompt said that character has its picture
  bool asked = false;
  std::string typed;
  std::string titleBefore;  // the file the title named before the step
  bool confirmsOnly = false;  // an open dialog offers the files confirms wrote
  WindowsFiles model;
  int mode = 0;  // the file choice of 文件 > 选项, as kModes names it
  bool settingsOnly = false;  // and whether an open reads only the conversion values
  // Within a step: the answer to the question about a file without strokes (-1 none
  // asked, 0 変換表示, 1 設定, 2 cancelled), and whether the step meant to change nothing:
  // settings confirmed as they show (of the animation sheet, which writes its values into
  // every window), another program's change, a cancel.
  int settingsFileAnswer = -1;
  bool savedWhole = false;  // a save wrote both windows' characters
  bool changesNothing = false;
  bool animationSheet = false;
  // A sheet the road left up, to be confirmed as it shows at a later step, and the button
  // that confirms it.
  QPointer<ui::PropertySheet> sheetUp;
  int sheetUpButton = -1;
  bool sheetUpAnimation = false;
  // The dictionary's step: whether it laid characters out, or changed the frame, the
  // detail values or the store, and how it ended.
  bool expanded = false;
  bool dictionaryTouched = false;
  bool dictionaryCancelled = false;
};

std::string NameOf(const fs::path& path) { return path.filename().string(); }

class FileRoadWalk : public AppTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    EndRoad();
    AppTest::TearDown();
  }

  // ---- the road's frame

  void StartRoad(int seed) {
    road = std::make_unique<Road>(seed);
    clock.now = 100000;
    theApp.m_recentFiles.Clear();
    gFileSelect.Reset();
    SetProfileStore(&road->profile);
    folder = road->dir / "files";
    pictures = road->dir / "user" / "fontbmp";
    fs::create_directories(folder);
    for (int f = 0; f < 3; ++f) {
      const fs::path path = folder / kStartFiles[f];
      // Each file with a frame count of its own, which the animation sheet shows.
      ASSERT_TRUE(WriteCharacterFile(
          path.string(),
          [f](CCharData& a) {
            SetPoints(a, PartOf(f, 0));
            a.m_param[kAnimFrames] = 8 + 2 * f;
          },
          [f](CCharData& b) {
            SetPoints(b, PartOf(f, 1));
            b.m_param[kAnimFrames] = 8 + 2 * f;
          }));
      for (int part = 0; part < 2; ++part) {
        for (int k = 0; k < 2; ++k) {
          road->slants[StrokesOf(Slant(f, part, k)).front()] = {
              kStartFiles[f], std::string(kStartFiles[f]) + "'s stroke " + (part ? "B" : "A") + std::to_string(k + 1)};
        }
      }
    }
    WriteFile(folder / "list.txt", std::string(kTextList));
    const std::u16string wide = kWideList;
    std::string wideBytes = "\xFF\xFE";
    for (char16_t c : wide) wideBytes += {char(c & 0xFF), char(c >> 8)};
    WriteFile(folder / "wide.txt", wideBytes);
    clipboard.text = QString::fromUtf8(kClipboardList);
    ASSERT_TRUE(Start());
    // The registration's pictures go under the road's own folder, the dictionary's
    // characters into a store of its own.
    gDrawState.m_szUserFolder = (road->dir / "user").string();
    road->store = std::make_unique<ScopedStoreFolder>();
    ShowAndPaint();
    // Window A as the user left it: as the program opens it, or small enough that its
    // paper scrolls.
    if (road->random() % 2 == 0) {
      FrameOfKind(kKindDrawA)->resize(380, 420);
      QCoreApplication::processEvents();
    }
    CheckFiles(false);
    road->answers = std::make_unique<RoadAnswers>(
        road->random, [this](bool save, const FileChoice& choice) { return Offered(save, choice); });
    AnswerDialogs();
  }

  static void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }

  void EndRoad() {
    if (!road) return;
    road->answers.reset();
    road->store.reset();
    SetMessageService(&messages);
    SetFileChooser(&chooser);
    ui::SetDialogRunner(&dialogs);
    SetProfileStore(&profile);
  }

  // The next road on a program started afresh.
  void Restart() {
    EndRoad();
    AppTest::TearDown();
    road.reset();
    AppTest::SetUp();
  }

  // The files a file dialog offers: to read a list, the list files; else every character
  // data file of the road (those a confirm wrote among them) and, to save, a new name.
  std::vector<std::string> Offered(bool save, const FileChoice& choice) {
    std::vector<std::string> paths;
    if (choice.defaultExtension == "txt") {
      if (!save) paths = {(folder / "list.txt").string(), (folder / "wide.txt").string()};
      return paths;
    }
    for (const auto& [path, file] : road->files) {
      if (!road->confirmsOnly || path.parent_path() == pictures) paths.push_back(path.string());
    }
    if (save) paths.push_back(NewName().string());
    return paths;
  }
  bool ConfirmsWritten() const {
    return std::any_of(road->files.begin(), road->files.end(),
                       [this](const auto& f) { return f.first.parent_path() == pictures; });
  }
  // 文件 > 打开 of a character data file that a confirm wrote beside its picture.
  std::string OpenConfirmed() {
    road->confirmsOnly = true;
    const std::string what = OpenFromMenu();
    road->confirmsOnly = false;
    return what + " (a confirm's file)";
  }
  // 文件 > 打开, the file dialog answered at random.
  std::string OpenFromMenu() {
    const int questions = road->answers->fileQuestions;
    const bool offered = Choose({"文件", "打开"});
    const std::string& path = road->answers->openedByName;
    if (!path.empty()) {
      Opened(path);
    } else if (road->answers->fileQuestions > questions) {
      road->changesNothing = true;
    }
    return std::string("文件 > 打开") + (offered ? "" : " (not offered)");
  }
  fs::path NewName() const { return folder / ("n" + std::to_string(road->newNames + 1) + ".wdf"); }

  // The dialogs of the road's commands, answered at random.
  void AnswerDialogs() {
    RoadAnswers* a = road->answers.get();
    a->AnswerDialog(CFileSelectDlg().templateId(), [this, a](ui::DialogWindow& d) {
      const int mode = a->Pick(7);
      if (mode == 6) {
        a->Note("file options: cancelled");
        return ui::kIdCancel;
      }
      // Now and then only the conversion values are read.
      const bool settingsOnly = a->Pick(5) == 0;
      a->Note(std::string("file options: ") + kModes[mode] + (settingsOnly ? ", values only" : ""));
      ScriptedDialogs::Click(d, CFileSelectDlg::kModeRadio + mode);
      ScriptedDialogs::Check(d, CFileSelectDlg::kSettingsOnlyCheck, settingsOnly);
      const int result = ScriptedDialogs::PressOk(d);
      if (result == ui::kIdOk) road->mode = mode, road->settingsOnly = settingsOnly;
      return result;
    });
    // A file whose first part holds no strokes, opened over a character.
    a->AnswerDialog(CSettingFileDlg().templateId(), [this, a](ui::DialogWindow& d) {
      road->settingsFileAnswer = a->Pick(3);
      switch (road->settingsFileAnswer) {
        case 0: a->Note("settings-only file: 変換表示"); return ScriptedDialogs::PressOk(d);
        case 1:
          a->Note("settings-only file: 設定");
          ScriptedDialogs::Click(d, CSettingFileDlg::kReplaceButton);
          return d.result() == QDialog::Accepted ? ui::kIdOk : ui::kIdCancel;
        default: a->Note("settings-only file: cancelled"); return ui::kIdCancel;
      }
    });
    a->AnswerDialog(kAskCharacterDialog, [this, a](ui::DialogWindow& d) {
      road->asked = true;
      const int k = a->Pick(int(std::size(kCharacters)) + 1);
      if (k == int(std::size(kCharacters))) {
        a->Note("character asked: cancelled");
        return ui::kIdCancel;
      }
      a->Note(std::string("character asked: ") + kCharacters[k]);
      ScriptedDialogs::Type(d, kTextEdit, QString::fromUtf8(kCharacters[k]));
      const int result = ScriptedDialogs::PressOk(d);
      if (result == ui::kIdOk) road->typed = kCharacters[k];
      return result;
    });
    a->AnswerDialog(kPanelOptionsDialog, [this, a](ui::DialogWindow& d) {
      const int k = a->Pick(6);
      if (k == 5) {
        a->Note("panel options: cancelled");
        return ui::kIdCancel;
      }
      const bool data = k % 2 == 0;
      const bool overwrite = a->Pick(2) == 0, codes = a->Pick(3) == 0;
      a->Note(std::string("panel options: ") + (data ? "with .wdf" : "without .wdf") +
              (overwrite ? ", 上書きする" : ", 番号を付けて追加する") + (codes ? ", code names" : ""));
      ScriptedDialogs::Type(d, kTextEdit, QString::fromStdString(pictures.string()));
      ScriptedDialogs::Check(d, kSaveDataCheck, data);
      ScriptedDialogs::Click(d, overwrite ? kOverwriteRadio : kNumberRadio);
      ScriptedDialogs::Check(d, kCodeNamesCheck, codes);
      const int result = ScriptedDialogs::PressOk(d);
      if (result == ui::kIdOk) road->overwrite = overwrite;
      return result;
    });
    a->AnswerDialog(kListSourceDialog, [a](ui::DialogWindow& d) {
      switch (a->Pick(3)) {
        case 0: a->Note("list source: the clipboard"); return ui::kIdOk;
        case 1:
          a->Note("list source: a file");
          ScriptedDialogs::Click(d, kFromFileButton);
          return ui::kIdOk;
        default: a->Note("list source: cancelled"); return ui::kIdCancel;
      }
    });
    // The dictionary: perhaps its frame, a text, perhaps its detail values, then
    // registration, expansion, both or neither, and OK or Cancel unless the expansion
    // ended it.
    a->AnswerDialog(CDictFileDlg().templateId(), [this, a](ui::DialogWindow& d) {
      if (a->Pick(3) == 0) {
        a->Note("辞書: フレーム");
        road->dictionaryTouched = true;
        ScriptedDialogs::Click(d, CDictFileDlg::kFrameButton);
      }
      const char* text = kDictionaryTexts[a->Pick(int(std::size(kDictionaryTexts)))];
      qobject_cast<QPlainTextEdit*>(d.Control(CDictFileDlg::kTextEdit))->setPlainText(QString::fromUtf8(text));
      a->Note(std::string("辞書: text ") + text);
      if (a->Pick(3) == 0) {
        a->Note("辞書: 詳細設定");
        ScriptedDialogs::Click(d, CDictFileDlg::kDetailButton);
      }
      const int act = a->Pick(4);
      if (act == 0 || act == 2) {
        a->Note("辞書: 登録");
        road->dictionaryTouched = true;
        ScriptedDialogs::Click(d, CDictFileDlg::kRegisterButton);
      }
      if (act == 1 || act == 2) {
        a->Note("辞書: 展開");
        ScriptedDialogs::Click(d, CDictFileDlg::kExpandButton);
        if (d.result() == QDialog::Accepted) {
          road->expanded = true;
          return ui::kIdOk;
        }
      }
      if (a->Pick(2) == 0) {
        a->Note("辞書: OK");
        road->dictionaryTouched = true;
        return ScriptedDialogs::PressOk(d);
      }
      a->Note("辞書: cancelled");
      road->dictionaryCancelled = true;
      return ui::kIdCancel;
    });
    // The detail values of the run: scaled or not, centred or not, a scale.
    a->AnswerDialog(kDetailDialog, [a](ui::DialogWindow& d) {
      if (a->Pick(4) == 0) {
        a->Note("詳細設定: cancelled");
        return ui::kIdCancel;
      }
      const bool fit = a->Pick(2) == 0, centre = a->Pick(2) == 0;
      const int scale = 20 + 10 * a->Pick(15);
      a->Note(std::string("詳細設定: ") + (fit ? "fit" : "no fit") + (centre ? ", centred" : "") + ", scale " +
              std::to_string(scale));
      ScriptedDialogs::Check(d, 662, fit);
      ScriptedDialogs::Check(d, 663, centre);
      ScriptedDialogs::Type(d, 664, QString::number(scale));
      return ScriptedDialogs::PressOk(d);
    });
    // The guide frame: square cells of a few sizes, a few places on the paper.
    a->AnswerDialog(CGuideLineDlg().templateId(), [a](ui::DialogWindow& d) {
      const int k = a->Pick(4);
      if (k == 3) {
        a->Note("frame: cancelled");
        return ui::kIdCancel;
      }
      const int size = 100 * (k + 1), right = 100 * a->Pick(4), top = 50 * a->Pick(4);
      a->Note("frame: cells of " + std::to_string(size) + ", right " + std::to_string(right) + ", top " +
              std::to_string(top));
      ScriptedDialogs::Type(d, CGuideLineDlg::kWidthEdit, QString::number(size));
      ScriptedDialogs::Type(d, CGuideLineDlg::kHeightEdit, QString::number(size));
      ScriptedDialogs::Type(d, CGuideLineDlg::kRightEdit, QString::number(right));
      ScriptedDialogs::Type(d, CGuideLineDlg::kTopEdit, QString::number(top));
      return ScriptedDialogs::PressOk(d);
    });
  }

  // ---- what the user sees and does

  QMenuBar* bar() const { return frame()->menuBar(); }
  bool Choose(std::initializer_list<const char*> item) { return ChooseMenuItem(bar(), item); }
  static bool ModeOn() { return gDrawState.m_toolPanel.m_bShown != 0; }
  // The character file the title names; empty when it names none.
  std::string TitleFile() const {
    const std::string title = frame()->windowTitle().toStdString();
    const size_t dash = title.find(" - ");
    if (dash == std::string::npos) return "";
    const std::string named = title.substr(dash + 3);
    return named.substr(0, named.find(" , "));
  }
  // A click into the main window brings it forward from a sheet or another program, as
  // the desktop does before the click arrives.
  void BringForward() {
    if (frame()->isActiveWindow()) return;
    frame()->activateWindow();
    QCoreApplication::processEvents();
  }
  // A click on the title bar of drawing window kind, which brings it forward as current.
  void ClickWindow(int kind) {
    CFrame_View* f = FrameOfKind(kind);
    ASSERT_TRUE(f);
    BringForward();
    ClickAt(f, TitleBarPart(*f, QStyle::SC_TitleBarLabel), false);
    QCoreApplication::processEvents();
    // A window in front already stays so; a sheet of the other window chosen from the menu
    // made that window the current one: the user brings the other forward, then this one.
    if (gDrawState.ResolveKind(kKindCurrentDraw) != kind) {
      CFrame_View* other = FrameOfKind(kind == kKindDrawA ? kKindDrawB : kKindDrawA);
      ASSERT_TRUE(other);
      ClickAt(other, TitleBarPart(*other, QStyle::SC_TitleBarLabel), false);
      ClickAt(f, TitleBarPart(*f, QStyle::SC_TitleBarLabel), false);
      QCoreApplication::processEvents();
    }
    if (gDrawState.ResolveKind(kKindCurrentDraw) != kind) {
      Fail(std::string("a click on the title of window ") + WindowName(kind) + " left the other window current");
    }
  }
  // The pen of window kind's view, scrolled so that paper point p lies near its top left;
  // at() then places paper points in the window.
  struct PaperPen {
    CTmbView* view;
    std::unique_ptr<PenEvents> pen;
    QPoint at(int x, int y) const { return WindowPointOf(*view, {x, y}); }
  };
  PaperPen PenAt(int kind, int x, int y) {
    BringForward();
    CTmbView* view = CTmbView::ViewOfKind(kind);
    const Point o = gDrawState.m_ptCanvasOrigin;
    view->area()->horizontalScrollBar()->setValue(std::max(0, x + o.x - 30));
    view->area()->verticalScrollBar()->setValue(std::max(0, y + o.y - 30));
    QCoreApplication::processEvents();
    return {view, std::make_unique<PenEvents>(view->area()->viewport(), clock, 12)};
  }
  // A paper coordinate from..to in steps of 5 that no stroke of the road used, and that
  // lies outside avoid..avoidEnd.
  int FreeLine(const std::map<int, Origin>& used, int from, int to, int avoid = 0, int avoidEnd = -1) {
    std::vector<int> free;
    for (int v = from; v <= to; v += 5) {
      if (!used.count(v) && (v < avoid || v > avoidEnd)) free.push_back(v);
    }
    return free.empty() ? -1 : free[size_t(road->answers->Pick(int(free.size())))];
  }
  // A level stroke with the mouse in window kind, of the character of the file the title
  // names (or of none) wherever it lands; beside the writing box, above or below it.
  std::string WriteLevel(int kind, bool besideBox) {
    const Rect w = gDrawState.m_toolPanel.m_rcWriting;
    const int y = besideBox ? FreeLine(road->level, 40, 700, w.top - 5, w.bottom + 5) : FreeLine(road->level, 40, 700);
    const int x = 30 + 10 * road->answers->Pick(30);
    if (y < 0) return "no room for a stroke";
    const std::string file = TitleFile();
    road->level[y] = {file, "stroke " + std::to_string(++road->strokes) + ", written under " +
                                (file.empty() ? std::string("no file") : file)};
    const bool box = ShowsBox(kind);
    PaperPen p = PenAt(kind, x, y);
    p.pen->Line(p.at(x, y), p.at(x + 110, y), 20);
    if (!box) Written(kind);
    return std::string("stroke ") + std::to_string(road->strokes) + " written in " + (kind == kKindDrawA ? "A" : "B") +
           (besideBox ? " beside the writing box" : "") + " at y " + std::to_string(y);
  }
  // An upright stroke with the mouse into the writing box.
  std::string WriteInBox() {
    const Rect w = gDrawState.m_toolPanel.m_rcWriting;
    const int x = FreeLine(road->upright, w.left + 10, w.right - 10);
    if (x < 0) return "no room for a stroke in the box";
    const int top = w.top + 15, bottom = std::min(w.bottom - 15, top + 120);
    road->upright[x] = {kBox, "box stroke " + std::to_string(++road->strokes)};
    PaperPen p = PenAt(kKindDrawA, x, top);
    p.pen->Line(p.at(x, top), p.at(x, bottom), 20);
    return "box stroke " + std::to_string(road->strokes) + " written at x " + std::to_string(x);
  }
  void PressPanelButton(int i) {
    const Rect r = gDrawState.m_toolPanel.m_rcButtons[size_t(i)];
    PaperPen p = PenAt(kKindDrawA, r.left, r.top);
    const QPoint mid = p.at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    p.pen->Press(mid);
    p.pen->Release(mid);
  }
  std::string OpenRecent() {
    QAction* file = MenuItem(bar(), {"文件"});
    std::vector<QAction*> recent;
    for (QAction* a : file->menu()->actions()) {
      const QString label = MenuLabel(a);
      if (a->isVisible() && a->isEnabled() && label.size() > 2 && label[0].isDigit() && label[1] == ' ') {
        recent.push_back(a);
      }
    }
    if (recent.empty()) return "文件 > (no recent file offered)";
    QAction* chosen = recent[size_t(road->answers->Pick(int(recent.size())))];
    const std::string label = MenuLabel(chosen).toStdString();
    chosen->trigger();
    // "1 name  (folder)"
    const size_t open = label.find("  (");
    Opened(fs::path(label.substr(open + 3, label.size() - open - 4)) / label.substr(2, open - 2));
    return "文件 > " + label.substr(0, open);
  }
  static const char* WindowName(int kind) { return kind == kKindDrawA ? "A" : "B"; }
  // A menu command in drawing window kind, clicked first.
  std::string InWindow(int kind, std::initializer_list<const char*> item, const std::string& label) {
    ClickWindow(kind);
    const bool chosen = Choose(item);
    return std::string(WindowName(kind)) + ": " + label + (chosen ? "" : " (not offered)");
  }

  // ---- the registration's panel, the dictionary and the automatic registration

  static CRegistrationPanel& Panel() { return gDrawState.m_toolPanel; }
  // The character the panel's prompt names; empty when it names none.
  static std::string PromptCharacter() {
    const std::string prompt = Panel().Prompt();
    const std::string open = "「 ", close = " 」";
    const size_t from = prompt.find(open), to = prompt.find(close);
    if (from == std::string::npos || to == std::string::npos) return "";
    return prompt.substr(from + open.size(), to - from - open.size());
  }
  static std::string Shown(const std::string& character) {
    return character.empty() ? std::string("none") : character;
  }
  // A click at a random place of the list's box: the text box where the list is a text,
  // else the panel's grid of boxes.
  std::string ClickList() {
    Rect l = Panel().m_rcList;
    // A text box inside the panel's frame, which a list as wide as the panel would cover.
    if (!Panel().m_bWide) {
      const Rect panel = Panel().m_rcPanel;
      l = {std::max(l.left, panel.left + 1), std::max(l.top, panel.top + 1), std::min(l.right, panel.right - 1),
           std::min(l.bottom, panel.bottom - 1)};
    }
    PaperPen p = PenAt(kKindDrawA, l.left, l.top);
    // Where the list shows in the window.
    const Rect client = p.view->ClientRectLogical();
    const Point o = gDrawState.m_ptCanvasOrigin;
    const int right = std::min(l.right, client.right - o.x), bottom = std::min(l.bottom, client.bottom - o.y);
    if (right <= l.left || bottom <= l.top) return "the list box does not show in window A";
    const int x = l.left + road->answers->Pick(right - l.left), y = l.top + road->answers->Pick(bottom - l.top);
    const QPoint at = p.at(x, y);
    QWidget* viewport = p.view->area()->viewport();
    QWidget* hit = viewport->childAt(at);
    const std::string what = "click in the list box at " + std::to_string(x - l.left) + "," + std::to_string(y - l.top);
    if (hit) {
      QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(viewport, at));
    } else {
      if (!Panel().m_bWide) Fail("the list's text box does not stand where the panel shows the list");
      p.pen->Press(at);
      p.pen->Release(at);
    }
    QCoreApplication::processEvents();
    return what + " (prompt: " + Shown(PromptCharacter()) + ")";
  }
  // The prompt's line as window A shows it; empty where it does not show.
  static std::vector<Colour> PromptShown() {
    const CTmbView* view = CTmbView::ViewOfKind(kKindDrawA);
    const Surface& shown = view->windowSurface();
    const Rect r = Panel().m_rcPrompt;
    std::vector<Colour> line;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        const QPoint at = WindowPointOf(*view, {x, y});
        if (shown.Bounds().Contains({at.x(), at.y()})) line.push_back(shown.GetPixel(at.x(), at.y()));
      }
    }
    return line;
  }
  // The character the prompt window A shows names: the panel's prompt, which the window
  // shows as it would paint it now.
  std::string SeenInThePrompt() {
    const std::vector<Colour> shown = PromptShown();
    CTmbView::ViewOfKind(kKindDrawA)->RefreshPanelText();
    if (PromptShown() != shown) Fail("window A showed another prompt than the panel's: " + Panel().Prompt());
    road->seenWritten = Panel().Prompt().find("は書込済みの文字です") != std::string::npos;
    return PromptCharacter();
  }
  // 確定･保存, perhaps after a click in the list: the prompt names the character the
  // user means, unless the confirm asks for one.
  std::string Confirm() {
    std::string what;
    if (road->answers->Pick(3) == 0) what = ClickList() + ", then ";
    road->seen = SeenInThePrompt();
    PressPanelButton(kConfirmButton);
    return what + "確定･保存 (prompt: " + Shown(road->seen) + ")";
  }

  // The strokes of the characters the windows show and of the writing box.
  struct Characters {
    std::vector<WdfPoint> a, b, box;
  };
  static Characters CharactersNow() {
    Characters c;
    c.a = RecordPoints(*GetCharDocumentOfKind(kKindDrawA)->DrawnRecord());
    c.b = RecordPoints(*GetCharDocumentOfKind(kKindDrawB)->DrawnRecord());
    if (Panel().m_pBox) c.box = RecordPoints(Panel().m_pBox->m_char);
    return c;
  }
  // 设置 > 辞書 in window kind: it changes only the character the window shows, whose
  // strokes laid out by it are of that character's file (the box's in the mode).
  std::string Dictionary(int kind) {
    const Characters before = CharactersNow();
    const bool box = kind == kKindDrawA && ModeOn();
    const std::string file = box ? std::string(kBox) : TitleFile();
    const bool showsBox = ShowsBox(kind);
    const std::string what = InWindow(kind, {"设置", "辞書"}, "设置 > 辞書");
    if (road->expanded && !showsBox) KeptForUndo(kind);
    // Cancelled with no frame, registration or expansion, it changed nothing, also not the
    // detail values the run was given.
    road->changesNothing = road->dictionaryCancelled && !road->dictionaryTouched && !road->expanded;
    const Characters after = CharactersNow();
    const struct {
      const char* name;
      const std::vector<WdfPoint>& was;
      const std::vector<WdfPoint>& now;
      bool target;
    } characters[] = {{"window A's character", before.a, after.a, kind == kKindDrawA && !box},
                      {"window B's character", before.b, after.b, kind == kKindDrawB},
                      {"the writing box", before.box, after.box, box}};
    for (const auto& c : characters) {
      if (c.was == c.now) continue;
      if (!c.target) {
        Fail(std::string("辞書 in ") + WindowName(kind) + " changed " + c.name);
        continue;
      }
      const std::vector<StrokeShape> old = StrokesOf(c.was);
      for (const StrokeShape& shape : StrokesOf(c.now)) {
        if (std::find(old.begin(), old.end(), shape) != old.end()) continue;
        road->laidOut.insert({shape, {file, "a stroke 辞書 laid out in " + std::string(c.name) + " under " + Shown(file)}});
      }
    }
    return what;
  }
  // 设置 > 自動登録 in window kind stores what it reads, and changes no character.
  std::string AutoRegistration(int kind) {
    const Characters before = CharactersNow();
    const std::string what = InWindow(kind, {"设置", "自動登録"}, "设置 > 自動登録");
    road->changesNothing = true;
    const Characters after = CharactersNow();
    if (before.a != after.a || before.b != after.b || before.box != after.box) {
      Fail(std::string("自動登録 in ") + WindowName(kind) + " changed the strokes of a character");
    }
    return what;
  }

  // ---- the steps

  std::string RandomStep() {
    RoadAnswers& a = *road->answers;
    const int window = a.Pick(2) == 0 ? kKindDrawA : kKindDrawB;
    // Weights: how often each step comes, the registration's only while it is on.
    const bool on = ModeOn();
    const bool recent = !theApp.m_recentFiles.paths().empty();
    const bool listed = !Panel().m_entries.empty();
    const int weights[] = {8, recent ? 5 : 0, 4, on ? 2 : 10, 12, 6, on ? 10 : 0, on ? 5 : 0, 6, 4, 4, 7, 4,
                           on ? (listed ? 2 : 8) : 0, on ? 6 : 0, on ? 2 : 0, on ? 5 : 2, on ? 3 : 0,
                           ConfirmsWritten() ? 4 : 0, 3, 4, 5, road->sheetUp ? 6 : 0};
    int total = 0;
    for (int w : weights) total += w;
    int k = a.Pick(total), step = 0;
    while (k >= weights[step]) k -= weights[step++];
    const bool box = ShowsBox(window);
    switch (step) {
      case 0: return OpenFromMenu();
      case 1: return OpenRecent();
      case 2:
        road->changesNothing = true;
        return Choose({"文件", "选项"}) ? "文件 > 选项" : "文件 > 选项 (not offered)";
      case 3: {
        const bool was = ModeOn();
        Choose({"编辑", "手書き文字登録"});
        return was ? "编辑 > 手書き文字登録 (off)" : "编辑 > 手書き文字登録 (on)";
      }
      case 4:
        if (!on) return WriteLevel(kKindDrawA, false);
        return a.Pick(3) == 0 ? WriteLevel(kKindDrawA, true) : WriteInBox();
      case 5: return WriteLevel(kKindDrawB, false);
      case 6: return Confirm();
      case 7: PressPanelButton(kOptionsButton); return "ｵﾌﾟｼｮﾝ";
      case 8: {
        const std::string what = InWindow(window, {"编辑", "还原"}, "编辑 > 还原");
        if (WindowFiles& w = FilesOf(window); !box && w.undoHeld) {
          w.shown = w.undo;
          w.undoHeld = false;
        }
        return what;
      }
      case 9: {
        const std::string what = InWindow(window, {"编辑", "临时保存", "保存"}, "编辑 > 临时保存 > 保存");
        // The box's character is of no file.
        FilesOf(window).kept = box ? std::string() : FilesOf(window).shown;
        FilesOf(window).keptHeld = true;
        return what;
      }
      case 10: {
        const std::string what = InWindow(window, {"编辑", "临时保存", "读取"}, "编辑 > 临时保存 > 读取");
        if (WindowFiles& w = FilesOf(window); !box && w.keptHeld) w.shown = w.kept;
        return what;
      }
      case 11: return Save();
      case 12: return SaveAs();
      case 13: PressPanelButton(kTextButton); return "ﾃｷｽﾄ読込 (prompt: " + Shown(PromptCharacter()) + ")";
      case 14: return ClickList();
      case 15: PressPanelButton(kNextButton); return "次へ (prompt: " + Shown(PromptCharacter()) + ")";
      case 16: return Dictionary(window);
      case 17: return AutoRegistration(window);
      case 18: return OpenConfirmed();
      case 19: {
        const std::string what = InWindow(window, {"编辑", "清除", "全部"}, "编辑 > 清除 > 全部");
        if (!box) KeptForUndo(window);
        return what;
      }
      case 20: return ChangeFromOutside();
      case 21: return ConfirmUnchanged(window);
      default: return ConfirmSheetLeftUp();
    }
  }

  // 文件 > 另存为: the windows' characters become those of the file named.
  std::string SaveAs() {
    const int questions = road->answers->fileQuestions;
    const bool offered = Choose({"文件", "另存为"});
    const std::string& path = road->answers->savedByName;
    if (!path.empty() && fs::exists(path)) {
      Saved(path);
    } else if (road->answers->fileQuestions > questions) {
      road->changesNothing = true;
    }
    return offered ? "文件 > 另存为" : "文件 > 另存为 (not offered)";
  }

  // 文件 > 保存: the title named the file it writes, and it asks no name for it; a title
  // that names no file leaves the save to ask for one.
  std::string Save() {
    const std::string named = TitleFile();
    const int questions = road->answers->fileQuestions;
    const bool offered = Choose({"文件", "保存"});
    const bool asked = road->answers->fileQuestions > questions;
    const std::string what = "文件 > 保存 (title: " + (named.empty() ? std::string("no file") : named) + ")" +
                             (offered ? "" : " (not offered)");
    std::vector<std::string> written;
    for (const auto& [path, file] : road->files) {
      if (FileBytes(path) != file.bytes) written.push_back(NameOf(path));
    }
    for (const auto& entry : fs::recursive_directory_iterator(road->dir.path())) {
      if (entry.path().extension() == ".wdf" && !road->files.count(entry.path())) written.push_back(NameOf(entry.path()));
    }
    const std::string byName = road->answers->savedByName.empty() ? "" : NameOf(road->answers->savedByName);
    for (const std::string& w : written) {
      if (w == (named.empty() ? byName : named)) continue;
      Fail("保存 wrote " + w + " while the title named " + (named.empty() ? std::string("no file") : named));
    }
    if (!named.empty() && !offered) Fail("the title names " + named + ", but 保存 is not offered");
    if (!named.empty() && asked) Fail("the title names " + named + ", but 保存 asked for a name");
    const std::string known = road->model.SavedWithoutAsking();
    if (!road->answers->savedByName.empty() && fs::exists(road->answers->savedByName)) {
      Saved(road->answers->savedByName);
    } else if (offered && !asked && !known.empty()) {
      Saved(known);
    } else if (asked) {
      road->changesNothing = true;
    }
    return what;
  }

  std::string Exit() {
    // The exit may confirm what the box holds, as the character the prompt names.
    road->seen = ModeOn() ? SeenInThePrompt() : "";
    Choose({"文件", "退出"});
    return std::string("文件 > 退出") + (frame()->isVisible() ? " (the program stays)" : " (the program ended)");
  }

  // ---- the files behind the windows

  static size_t WindowIndex(int kind) { return kind == kKindDrawB ? 1 : 0; }
  WindowFiles& FilesOf(int kind) { return road->model.windows[WindowIndex(kind)]; }
  // Window kind shows the registration's writing box in place of its own character.
  static bool ShowsBox(int kind) { return kind == kKindDrawA && ModeOn() && Panel().m_pBox; }
  // What window kind holds is kept for one undo.
  void KeptForUndo(int kind) {
    WindowFiles& w = FilesOf(kind);
    w.undo = w.shown;
    w.undoHeld = true;
    w.undoAtNextStroke = false;
  }
  // path opened: each of its parts goes to the window the file choice names for it ("A->B"
  // puts part A into window B), which keeps what it held for one undo; reading only the
  // conversion values, or answered 変換表示, the question about a file without strokes,
  // leaves the characters where they are, and cancelled it reads nothing.
  void Opened(const fs::path& path) {
    if (road->settingsFileAnswer == 2) return;
    const bool whole = !road->settingsOnly && road->settingsFileAnswer != 0;
    const std::string choice = kModes[road->mode];
    bool loaded = false;
    for (size_t at = choice.find("->"); at != std::string::npos; at = choice.find("->", at + 2)) {
      if (!PointsOfPart(path, choice[at - 1] == 'A' ? 1 : 2)) continue;
      WindowFiles& w = road->model.windows[choice[at + 2] == 'A' ? 0 : 1];
      w.undo = w.shown;
      w.undoHeld = true;
      w.undoAtNextStroke = true;
      if (whole) w.shown = path.string();
      loaded = true;
    }
    if (loaded && whole) {
      road->model.current = path.string();
      road->model.asLeft = true;
    }
  }
  // Both windows' characters were saved as path.
  void Saved(const std::string& path) {
    for (WindowFiles& w : road->model.windows) w.shown = path;
    road->model.current = path;
    road->model.asLeft = true;
    road->savedWhole = true;
  }
  // A stroke written in window kind's own character: the first after an open takes the
  // undo copy.
  void Written(int kind) {
    if (FilesOf(kind).undoAtNextStroke) KeptForUndo(kind);
  }

  // Another program changes a character data file of the road (the current one more often
  // than not): it touches it, or copies another file of the road over it. The user then
  // comes back to the program, which looks at the file again.
  std::string ChangeFromOutside() {
    std::vector<fs::path> others;
    for (const auto& [path, file] : road->files) others.push_back(path);
    const fs::path current = road->model.current;
    const bool ofRoad = road->files.count(current) != 0;
    const fs::path target =
        ofRoad && road->answers->Pick(4) != 0 ? current : others[size_t(road->answers->Pick(int(others.size())))];
    std::vector<fs::path> sources;
    for (const fs::path& p : others) {
      if (road->files[p].bytes != road->files[target].bytes) sources.push_back(p);
    }
    QWidget otherProgram;
    otherProgram.setWindowTitle(QStringLiteral("another program"));
    otherProgram.show();
    otherProgram.activateWindow();
    std::string what;
    if (sources.empty() || road->answers->Pick(2) == 0) {
      fs::last_write_time(target, fs::last_write_time(target) + std::chrono::seconds(2));
      what = NameOf(target) + " touched by another program";
    } else {
      const fs::path source = sources[size_t(road->answers->Pick(int(sources.size())))];
      fs::copy_file(source, target, fs::copy_options::overwrite_existing);
      what = NameOf(source) + " copied over " + NameOf(target) + " by another program";
      // The file holds the other's strokes now, as the user put them there.
      KnownFile& file = road->files[target];
      file.bytes = FileBytes(target);
      file.allowed.insert(road->files[source].allowed.begin(), road->files[source].allowed.end());
      if (const auto origins = OriginsIn(target)) {
        for (const std::vector<Origin>& stroke : *origins) {
          for (const Origin& o : stroke) file.allowed.insert(o.name);
        }
      }
    }
    if (target == current) road->model.asLeft = false;
    if (road->pictureFiles.count(target)) road->pictureFiles[target] = FileBytes(target);
    otherProgram.hide();
    frame()->activateWindow();
    QCoreApplication::processEvents();
    road->changesNothing = true;
    return what;
  }

  // A settings dialog or sheet of the menus confirmed as it opened, in window kind.
  std::string ConfirmUnchanged(int kind) {
    const UnchangedSettings& c = kUnchangedSettings[size_t(road->answers->Pick(int(std::size(kUnchangedSettings))))];
    std::string label;
    for (const char* part : c.item) label += std::string(label.empty() ? "" : " > ") + part;
    ClickWindow(kind);
    road->changesNothing = true;
    road->animationSheet = std::string(c.item.front()) == "动画";
    const std::string what = std::string(WindowName(kind)) + ": " + label;
    if (c.button < 0) {
      bool chosen = false, shown = false;
      {
        ScriptedDialogs confirm;
        confirm.Then(ScriptedDialogs::PressOk);
        chosen = ChooseMenuItem(bar(), c.item);
        shown = !confirm.shown.empty();
      }
      ui::SetDialogRunner(road->answers.get());
      return what + (chosen ? (shown ? ", OK as it opened" : " (no dialog)") : " (not offered)");
    }
    if (!ChooseMenuItem(bar(), c.item)) return what + " (not offered)";
    ui::PropertySheet* sheet = SheetOf(c);
    if (!sheet || !sheet->window()->isVisible()) return what + " (no sheet)";
    if (c.tab >= 0 && !ClickTab(*sheet->window(), c.tab)) return what + " (no such tab)";
    const std::string tab = c.tab >= 0 ? ", tab " + std::to_string(c.tab) : std::string();
    if (road->answers->Pick(3) == 0) {
      road->sheetUp = sheet;
      road->sheetUpButton = c.button;
      road->sheetUpAnimation = road->animationSheet;
      return what + tab + ", left up";
    }
    return what + tab + ", " + ClickSheetButton(*sheet, c.button) + " as it opened";
  }
  // The sheet c shows: the animation sheet, or the shape sheet of the window it names
  // (形状 > 色彩: the current window's).
  ui::PropertySheet* SheetOf(const UnchangedSettings& c) const {
    if (std::string(c.item.front()) == "动画") return frame()->AnimationSheet();
    const std::string window = c.item.size() > 1 ? c.item[1] : "";
    const int kind = window == "设置窗口A"   ? kKindDrawA
                     : window == "设置窗口B" ? kKindDrawB
                                             : gDrawState.ResolveKind(kKindCurrentDraw);
    CShapePropSheetFrame* sheetFrame = ShapeSheetFrame(kind);
    return sheetFrame ? sheetFrame->m_pSheet : nullptr;
  }
  // Clicks button of sheet's page in front; its label, or why there was none to click.
  static std::string ClickSheetButton(ui::PropertySheet& sheet, int id) {
    ui::PropertyPage* page = sheet.Page(sheet.ActiveIndex());
    auto* button = page ? qobject_cast<QAbstractButton*>(page->Control(id)) : nullptr;
    if (!button || !button->isVisible() || !button->isEnabled()) return "(no button)";
    const std::string text = button->text().toStdString();
    button->click();
    return text;
  }
  // The sheet left up, confirmed as it now shows.
  std::string ConfirmSheetLeftUp() {
    QPointer<ui::PropertySheet> sheet = road->sheetUp;
    road->sheetUp.clear();
    if (!sheet || !sheet->window()->isVisible()) return "the sheet left up is no longer up";
    road->changesNothing = true;
    road->animationSheet = road->sheetUpAnimation;
    return "the sheet left up: " + ClickSheetButton(*sheet, road->sheetUpButton) + " as it shows";
  }

  // ---- the checks

  void Fail(const std::string& what) {
    if (road->failure.empty()) road->failure = what;
  }

  // The origins a stroke found in a file may have: the stroke written or laid out that it
  // is (a level or upright stroke is known by its line, give or take two pixels).
  std::vector<Origin> OriginsOf(const StrokeShape& s) const {
    std::vector<Origin> found;
    auto near = [&found](const std::map<int, Origin>& lines, int v) {
      for (int d : {0, -1, 1, -2, 2}) {
        if (auto it = lines.find(v + d); it != lines.end()) found.push_back(it->second);
      }
    };
    bool level = s.size() > 1, upright = s.size() > 1;
    for (const auto& [x, y] : s) {
      level = level && y == s.front().second;
      upright = upright && x == s.front().first;
    }
    if (level) near(road->level, s.front().second);
    if (upright) near(road->upright, s.front().first);
    if (auto it = road->slants.find(s); it != road->slants.end()) found.push_back(it->second);
    for (auto [it, end] = road->laidOut.equal_range(s); it != end; ++it) found.push_back(it->second);
    if (!found.empty()) return found;
    std::ostringstream unknown;
    unknown << "a stroke of no known origin (" << s.size() << " points from " << s.front().first << ","
            << s.front().second << ")";
    return {{"?", unknown.str()}};
  }

  static bool Unknown(const std::vector<Origin>& origins) { return origins.size() == 1 && origins.front().file == "?"; }
  static StrokeShape Moved(const StrokeShape& s, int dx, int dy) {
    StrokeShape moved = s;
    for (auto& [x, y] : moved) x += dx, y += dy;
    return moved;
  }
  // The strokes of a part with their origins, the part moved by (dx, dy) first; the
  // number of strokes of no known origin.
  int PartOrigins(const std::vector<StrokeShape>& strokes, int dx, int dy, std::vector<std::vector<Origin>>& out) const {
    out.clear();
    int unknown = 0;
    for (const StrokeShape& s : strokes) {
      out.push_back(OriginsOf(Moved(s, dx, dy)));
      unknown += Unknown(out.back());
    }
    return unknown;
  }

  // The strokes of both parts of a file, each with its origins; nullopt when it cannot be
  // read. A character laid out partly off the paper is moved onto it whole when it is
  // read: a part with strokes of no known origin is looked at again moved back by each
  // distance that makes one of them a stroke the road knows the shape of.
  std::optional<std::vector<std::vector<Origin>>> OriginsIn(const fs::path& path) const {
    std::vector<std::vector<Origin>> origins;
    for (int part = 1; part <= 2; ++part) {
      const std::optional<std::vector<WdfPoint>> points = PointsOfPart(path, part);
      if (!points) return std::nullopt;
      const std::vector<StrokeShape> strokes = StrokesOf(*points);
      std::vector<std::vector<Origin>> best, tried;
      int fewest = PartOrigins(strokes, 0, 0, best);
      std::set<std::pair<int, int>> moves;
      for (size_t i = 0; i < strokes.size() && fewest > 0; ++i) {
        if (!Unknown(best[i])) continue;
        const StrokeShape& s = strokes[i];
        auto sameShape = [&s, &moves](const StrokeShape& known) {
          if (known.size() != s.size()) return;
          const int dx = known.front().first - s.front().first, dy = known.front().second - s.front().second;
          if (Moved(s, dx, dy) == known) moves.insert({dx, dy});
        };
        for (const auto& [shape, origin] : road->laidOut) sameShape(shape);
        for (const auto& [shape, origin] : road->slants) sameShape(shape);
      }
      for (const auto& [dx, dy] : moves) {
        const int unknown = PartOrigins(strokes, dx, dy, tried);
        if (unknown < fewest) fewest = unknown, best = tried;
      }
      origins.insert(origins.end(), best.begin(), best.end());
    }
    return origins;
  }

  // Every character data file the step wrote holds its own file's strokes, strokes
  // written under its name and what the user ever saved into it by name; a confirm's file
  // is written by a confirm alone until it was opened.
  void CheckFiles(bool confirmStep) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(road->dir.path())) {
      if (entry.is_regular_file() && entry.path().extension() == ".wdf") paths.push_back(entry.path());
    }
    for (const fs::path& path : paths) {
      std::vector<uint8_t> bytes = FileBytes(path);
      auto known = road->files.find(path);
      if (known != road->files.end() && known->second.bytes == bytes) continue;
      const bool byName = road->answers && road->answers->savedByName == path.string();
      const bool fresh = known == road->files.end();
      const bool confirmed = confirmStep && path.parent_path() == pictures;
      const std::optional<std::vector<std::vector<Origin>>> origins = OriginsIn(path);
      if (!origins) {
        Fail(NameOf(path) + " was written and cannot be read back");
        return;
      }
      KnownFile& file = road->files[path];
      file.bytes = std::move(bytes);
      const bool start = fresh && !road->answers;
      // What the user saved into a file by name stays the file's, even once saved over;
      // what a confirm wrote is all the file holds.
      if (start || byName || confirmed) {
        if (confirmed && !byName) file.allowed.clear();
        file.confirmed = confirmed && !byName;
        for (const std::vector<Origin>& stroke : *origins) {
          for (const Origin& o : stroke) file.allowed.insert(o.name);
        }
        continue;
      }
      if (fresh) {
        Fail(NameOf(path) + " was written though nobody named it");
        return;
      }
      if (file.confirmed) {
        Fail(NameOf(path) + ", the character data file of a confirm, was written again");
        return;
      }
      std::string foreign;
      for (const std::vector<Origin>& stroke : *origins) {
        // A stroke written while the title named no file is of no file's character.
        const bool own = std::any_of(stroke.begin(), stroke.end(), [&](const Origin& o) {
          return o.file.empty() || o.file == NameOf(path) || file.allowed.count(o.name);
        });
        if (!own) foreign += "\n    " + stroke.front().name;
      }
      if (!foreign.empty()) Fail(NameOf(path) + " holds strokes of another character:" + foreign);
    }
  }

  // The title names the file a save would write without asking, and no file when the
  // save would ask for a name.
  void CheckTitle() {
    const std::string known = NameOf(road->model.SavedWithoutAsking());
    const std::string named = TitleFile();
    if (named == known) return;
    Fail("the title names " + Shown(named) + ", but a save would " +
         (known.empty() ? std::string("ask for a name") : "write " + known + " without asking"));
  }

  // Each window's modified mark and what it holds.
  struct Marks {
    std::array<bool, 2> modified;
    std::vector<RecordState> records;
  };
  static Marks MarksNow() {
    Marks m{};
    for (int kind : {kKindDrawA, kKindDrawB}) {
      CTmbDocument* doc = GetCharDocumentOfKind(kind);
      m.modified[WindowIndex(kind)] = doc->IsModified();
      m.records.emplace_back(*doc->DrawnRecord());
    }
    return m;
  }
  // A step that meant to change nothing changed no window's character or settings (but
  // the animation sheet's, which writes the values it shows into each window, where the
  // windows' values differed), and left each window's modified mark as it was where it
  // changed nothing.
  void CheckMarks(const Marks& before) {
    const Marks after = MarksNow();
    const bool alike = before.records[0].params == before.records[1].params;
    for (int kind : {kKindDrawA, kKindDrawB}) {
      const size_t i = WindowIndex(kind);
      const bool changed = !(after.records[i] == before.records[i]);
      if (changed && (!road->animationSheet || alike)) {
        Fail(std::string("the step changed what window ") + WindowName(kind) + " holds");
      } else if (!changed && after.modified[i] != before.modified[i]) {
        Fail(std::string("the step changed nothing, but window ") + WindowName(kind) + " is " +
             (after.modified[i] ? "marked modified" : "no longer marked modified"));
      }
    }
  }

  // text without a "_" and a number at its end.
  static std::string Unnumbered(const std::string& text) {
    const size_t bar = text.rfind('_');
    if (bar == std::string::npos || bar + 1 == text.size()) return text;
    for (size_t i = bar + 1; i < text.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) return text;
    }
    return text.substr(0, bar);
  }
  // The character a picture's file name stands for: "__" and the character, or "_" and
  // its code in hexadecimal, either perhaps numbered with "_" and a number; 0 for none.
  static char32_t CharacterOfName(const std::string& stem) {
    auto single = [](const std::string& text) -> char32_t {
      const QList<uint> codes = QString::fromStdString(text).toUcs4();
      return codes.size() == 1 ? char32_t(codes.front()) : 0;
    };
    if (stem.rfind("__", 0) == 0) {
      const std::string rest = stem.substr(2);
      const char32_t whole = single(rest);
      return whole ? whole : single(Unnumbered(rest));
    }
    if (stem.size() < 2 || stem[0] != '_') return 0;
    const std::string hex = Unnumbered(stem.substr(1));
    if (hex.empty() || hex.find_first_not_of("0123456789abcdef") != std::string::npos) return 0;
    return char32_t(std::stoul(hex, nullptr, 16));
  }

  // The name a picture's file name numbers on: the name without its number, where that
  // stands for the same character ("__1" is the character 1, "__1_2" its second picture).
  static std::string PictureBase(const std::string& stem) {
    const std::string base = Unnumbered(stem);
    return base != stem && CharacterOfName(base) == CharacterOfName(stem) ? base : stem;
  }

  // The picture folder after a step: only a confirm writes there, one picture and perhaps
  // the character data file beside it, under the character the prompt named or, when the
  // confirm asked, the one the user typed; over a picture only with 上書きする; and
  // nothing there is taken away.
  void CheckPictures(bool confirmStep) {
    std::map<fs::path, std::vector<uint8_t>> now;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(pictures, ec)) {
      if (entry.is_regular_file()) now[entry.path()] = FileBytes(entry.path());
    }
    std::vector<fs::path> pictureWritten, dataWritten;
    for (const auto& [path, bytes] : now) {
      auto was = road->pictureFiles.find(path);
      if (was != road->pictureFiles.end() && was->second == bytes) continue;
      if (path.extension() == ".bmp") {
        pictureWritten.push_back(path);
      } else if (path.extension() == ".wdf") {
        dataWritten.push_back(path);
      } else {
        Fail(NameOf(path) + " was left in the picture folder");
      }
    }
    for (const auto& [path, bytes] : road->pictureFiles) {
      if (!now.count(path)) Fail(NameOf(path) + " was taken away from the picture folder");
    }
    const std::string meant = road->asked ? road->typed : road->seen;
    const QList<uint> meantCodes = QString::fromStdString(meant).toUcs4();
    for (const fs::path& path : pictureWritten) {
      if (!confirmStep) {
        Fail(NameOf(path) + " was written by a step that confirms nothing");
        continue;
      }
      const char32_t character = CharacterOfName(path.stem().string());
      if (meantCodes.empty() || character != char32_t(meantCodes.front())) {
        Fail(NameOf(path) + " was written under a name the user did not give or see (the prompt named " +
             Shown(road->seen) + (road->asked ? ", the user typed " + Shown(road->typed) : std::string()) + ")");
      }
      if (!road->overwrite && road->pictureFiles.count(path)) {
        Fail(NameOf(path) + " was written over though the user did not choose 上書きする");
      }
      // The prompt told the truth about the folder: the character it named had a picture
      // under that name exactly when it said 書込済み.
      if (!road->asked && !road->seen.empty()) {
        const std::string base = PictureBase(path.stem().string());
        const bool had = std::any_of(road->pictureFiles.begin(), road->pictureFiles.end(), [&](const auto& f) {
          return f.first.extension() == ".bmp" && PictureBase(f.first.stem().string()) == base;
        });
        if (had != road->seenWritten) {
          Fail(NameOf(path) + (had ? " was written beside a picture of " : " was the first picture of ") + road->seen +
               ", but the prompt said it had " + (road->seenWritten ? "one" : "none"));
        }
      }
    }
    if (pictureWritten.size() > 1) Fail("one confirm wrote " + std::to_string(pictureWritten.size()) + " pictures");
    for (const fs::path& path : dataWritten) {
      // A character data file the user saved there by name, or opened and saved again
      // under the name the title gave, is the user's.
      if (road->answers->savedByName == path.string() || NameOf(path) == road->titleBefore) continue;
      const bool beside = std::any_of(pictureWritten.begin(), pictureWritten.end(),
                                      [&](const fs::path& p) { return p.stem() == path.stem(); });
      if (!beside) Fail(NameOf(path) + " was written in the picture folder beside no picture of the step");
    }
    road->pictureFiles = std::move(now);
  }

  // ---- the walk

  // Walks the road of seed; its failure, with the road, is reported. A road walked alone
  // shows its steps even when it passes.
  void WalkRoad(int seed, bool alone) {
    StartRoad(seed);
    if (HasFatalFailure()) return;
    for (int step = 1; step <= kStepsPerRoad && road->failure.empty(); ++step) {
      RoadAnswers& a = *road->answers;
      a.notes.clear();
      a.savedByName.clear();
      road->seen.clear();
      road->seenWritten = false;
      road->asked = false;
      road->typed.clear();
      road->titleBefore = TitleFile();
      a.openedByName.clear();
      road->settingsFileAnswer = -1;
      road->savedWhole = road->changesNothing = road->animationSheet = false;
      road->expanded = road->dictionaryTouched = road->dictionaryCancelled = false;
      const Marks marksBefore = MarksNow();
      const std::string current = road->model.current;
      const std::vector<uint8_t> currentBytes = fs::exists(current) ? FileBytes(current) : std::vector<uint8_t>();
      const bool confirm = ModeOn();
      std::string what = step == kStepsPerRoad ? Exit() : RandomStep();
      QCoreApplication::processEvents();
      // The current file written by another road than a save of the windows (a confirm
      // beside its picture) holds their characters no more.
      const bool rewritten = fs::exists(current) && FileBytes(current) != currentBytes;
      if (!road->savedWhole && road->model.current == current && rewritten) road->model.asLeft = false;
      if (a.savedByName == NewName().string() && fs::exists(a.savedByName)) ++road->newNames;
      road->steps.push_back(std::to_string(step) + ". " + what + a.notes);
      // The exit may confirm what the box holds, as its question about it offers.
      const bool confirmStep = (confirm && what.find("確定･保存") != std::string::npos) || step == kStepsPerRoad;
      CheckFiles(confirmStep);
      CheckPictures(confirmStep);
      if (step == kStepsPerRoad) break;
      CheckTitle();
      if (road->changesNothing) CheckMarks(marksBefore);
      // A confirm's file the title names was opened: the windows' characters are its.
      const std::string title = TitleFile();
      for (auto& [path, file] : road->files) {
        if (file.confirmed && !title.empty() && NameOf(path) == title) file.confirmed = false;
      }
    }
    if (road->failure.empty() && !alone) return;
    std::ostringstream account;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    account << "The road of seed " << seed;
    if (!road->failure.empty()) account << " fails at step " << road->steps.size() << ": " << road->failure;
    account << "\nIts steps:\n";
    for (const std::string& s : road->steps) account << "  " << s << "\n";
    if (road->failure.empty()) {
      std::cout << account.str();
      return;
    }
    account << "Run it alone: TMB_WALK_SEED=" << seed << " QT_QPA_PLATFORM=offscreen tests/tests_app --gtest_filter='"
            << test->test_suite_name() << "." << test->name() << "'";
    ADD_FAILURE() << account.str();
  }

  std::unique_ptr<Road> road;
  fs::path folder, pictures;
  ManualClock clock;
  MemoryClipboard clipboard;
};

TEST_P(FileRoadWalk, NoFileTakesAnotherFilesStrokesTheTitleNamesWhatASaveWritesAndPicturesGoUnderTheNamesSeen) {
  const int first = GetParam() * kRoadsPerShard;
  const char* only = std::getenv("TMB_WALK_SEED");
  bool started = false;
  for (int seed = first; seed < first + (only ? kRoadsPerShard : kRoadsRun); ++seed) {
    if (only && std::atoi(only) != seed) continue;
    if (started) Restart();
    started = true;
    WalkRoad(seed, only != nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FileRoadWalk, ::testing::Range(0, kShards));

}  // namespace
}  // namespace tmb::test
