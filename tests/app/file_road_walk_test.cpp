// Random roads through the user's commands on character files, each from a fixed seed:
// opens from the menu and from the recent list under the six file-choice modes (the
// character data files a confirm wrote among them), the handwritten registration on and
// off with its confirm (with and without a character data file beside the picture,
// numbering its pictures or writing over them, named by character or by code), its lists
// read from files and the clipboard and clicked at random places, the dictionary (its
// frame, registration and expansion) and the automatic registration from either window,
// strokes written with the mouse in both windows (window A as it opens or small enough to
// scroll), undo and the temporary save in either window, save, save as, clearing, and the
// exit at the end, every question answered at random. After every step no character data
// file holds strokes of another file's character, at every save the title names the file
// the save writes, and no picture is written but by a confirm, under the character the
// prompt showed or the name the user typed, never over another picture unless the user
// chose to write over it, and beside or over a picture of the character the prompt named
// exactly when the prompt said that character had one.
// A road that fails prints its steps with their answers and its seed; TMB_WALK_SEED=<seed>
// runs that road alone and shows its steps.
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cctype>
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
#include "core/file/file_select.h"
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
      ASSERT_TRUE(WriteCharacterFile(
          path.string(), [f](CCharData& a) { SetPoints(a, PartOf(f, 0)); },
          [f](CCharData& b) { SetPoints(b, PartOf(f, 1)); }));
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
    const bool offered = Choose({"文件", "打开"});
    road->confirmsOnly = false;
    return std::string("文件 > 打开 (a confirm's file)") + (offered ? "" : " (not offered)");
  }
  fs::path NewName() const { return folder / ("n" + std::to_string(road->newNames + 1) + ".wdf"); }

  // The dialogs of the road's commands, answered at random.
  void AnswerDialogs() {
    RoadAnswers* a = road->answers.get();
    a->AnswerDialog(CFileSelectDlg().templateId(), [a](ui::DialogWindow& d) {
      const int mode = a->Pick(7);
      if (mode == 6) {
        a->Note("file options: cancelled");
        return ui::kIdCancel;
      }
      a->Note(std::string("file options: ") + kModes[mode]);
      ScriptedDialogs::Click(d, CFileSelectDlg::kModeRadio + mode);
      return ScriptedDialogs::PressOk(d);
    });
    // A file whose first part holds no strokes, opened over a character.
    a->AnswerDialog(CSettingFileDlg().templateId(), [a](ui::DialogWindow& d) {
      switch (a->Pick(3)) {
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
    // The dictionary: perhaps its frame, a text, then registration, expansion, both or
    // neither, and OK or Cancel unless the expansion ended it.
    a->AnswerDialog(CDictFileDlg().templateId(), [a](ui::DialogWindow& d) {
      if (a->Pick(3) == 0) {
        a->Note("辞書: フレーム");
        ScriptedDialogs::Click(d, CDictFileDlg::kFrameButton);
      }
      const char* text = kDictionaryTexts[a->Pick(int(std::size(kDictionaryTexts)))];
      qobject_cast<QPlainTextEdit*>(d.Control(CDictFileDlg::kTextEdit))->setPlainText(QString::fromUtf8(text));
      a->Note(std::string("辞書: text ") + text);
      const int act = a->Pick(4);
      if (act == 0 || act == 2) {
        a->Note("辞書: 登録");
        ScriptedDialogs::Click(d, CDictFileDlg::kRegisterButton);
      }
      if (act == 1 || act == 2) {
        a->Note("辞書: 展開");
        ScriptedDialogs::Click(d, CDictFileDlg::kExpandButton);
        if (d.result() == QDialog::Accepted) return ui::kIdOk;
      }
      if (a->Pick(2) == 0) {
        a->Note("辞書: OK");
        return ScriptedDialogs::PressOk(d);
      }
      a->Note("辞書: cancelled");
      return ui::kIdCancel;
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
  // A click on the title bar of drawing window kind, which brings it forward as current.
  void ClickWindow(int kind) {
    CFrame_View* f = FrameOfKind(kind);
    ASSERT_TRUE(f);
    ClickAt(f, TitleBarPart(*f, QStyle::SC_TitleBarLabel), false);
    QCoreApplication::processEvents();
    EXPECT_EQ(gDrawState.ResolveKind(kKindCurrentDraw), kind) << "the click left another window current";
  }
  // The pen of window kind's view, scrolled so that paper point p lies near its top left;
  // at() then places paper points in the window.
  struct PaperPen {
    CTmbView* view;
    std::unique_ptr<PenEvents> pen;
    QPoint at(int x, int y) const { return WindowPointOf(*view, {x, y}); }
  };
  PaperPen PenAt(int kind, int x, int y) {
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
    PaperPen p = PenAt(kind, x, y);
    p.pen->Line(p.at(x, y), p.at(x + 110, y), 20);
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
    return "文件 > " + label.substr(0, label.find("  ("));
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
    const std::string what = InWindow(kind, {"设置", "辞書"}, "设置 > 辞書");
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
                           ConfirmsWritten() ? 4 : 0, 3};
    int total = 0;
    for (int w : weights) total += w;
    int k = a.Pick(total), step = 0;
    while (k >= weights[step]) k -= weights[step++];
    switch (step) {
      case 0: return Choose({"文件", "打开"}) ? "文件 > 打开" : "文件 > 打开 (not offered)";
      case 1: return OpenRecent();
      case 2: return Choose({"文件", "选项"}) ? "文件 > 选项" : "文件 > 选项 (not offered)";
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
      case 8: return InWindow(window, {"编辑", "还原"}, "编辑 > 还原");
      case 9: return InWindow(window, {"编辑", "临时保存", "保存"}, "编辑 > 临时保存 > 保存");
      case 10: return InWindow(window, {"编辑", "临时保存", "读取"}, "编辑 > 临时保存 > 读取");
      case 11: return Save();
      case 12: return Choose({"文件", "另存为"}) ? "文件 > 另存为" : "文件 > 另存为 (not offered)";
      case 13: PressPanelButton(kTextButton); return "ﾃｷｽﾄ読込 (prompt: " + Shown(PromptCharacter()) + ")";
      case 14: return ClickList();
      case 15: PressPanelButton(kNextButton); return "次へ (prompt: " + Shown(PromptCharacter()) + ")";
      case 16: return Dictionary(window);
      case 17: return AutoRegistration(window);
      case 18: return OpenConfirmed();
      default: return InWindow(window, {"编辑", "清除", "全部"}, "编辑 > 清除 > 全部");
    }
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
    return what;
  }

  std::string Exit() {
    // The exit may confirm what the box holds, as the character the prompt names.
    road->seen = ModeOn() ? SeenInThePrompt() : "";
    Choose({"文件", "退出"});
    return std::string("文件 > 退出") + (frame()->isVisible() ? " (the program stays)" : " (the program ended)");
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
      const bool confirm = ModeOn();
      std::string what = step == kStepsPerRoad ? Exit() : RandomStep();
      QCoreApplication::processEvents();
      if (a.savedByName == NewName().string() && fs::exists(a.savedByName)) ++road->newNames;
      road->steps.push_back(std::to_string(step) + ". " + what + a.notes);
      // The exit may confirm what the box holds, as its question about it offers.
      const bool confirmStep = (confirm && what.find("確定･保存") != std::string::npos) || step == kStepsPerRoad;
      CheckFiles(confirmStep);
      CheckPictures(confirmStep);
      if (step == kStepsPerRoad) break;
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
