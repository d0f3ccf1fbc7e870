// Random roads through the user's commands on character files, each from a fixed seed:
// opens from the menu and from the recent list under the six file-choice modes, the
// handwritten registration on and off with its confirm (with and without a character data
// file beside the picture), strokes written with the mouse in both windows, undo and the
// temporary save in either window, save, save as, clearing, and the exit at the end, every
// question answered at random. After every step no character data file holds strokes of
// another file's character, and at every save the title names the file the save writes.
// A road that fails prints its steps with their answers and its seed; TMB_WALK_SEED=<seed>
// runs that road alone and shows its steps.
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>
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
#include "app/dialogs/file_select_dialog.h"
#include "app/dialogs/settings_value_dialogs.h"
#include "app/kind_lookup.h"
#include "core/file/file_select.h"
#include "support/char_file_fixture.h"
#include "support/file_bytes.h"
#include "support/manual_clock.h"
#include "support/recorded_character_file.h"
#include "support/saved_files.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"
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
constexpr int kTextEdit = 102;
constexpr int kSaveDataCheck = 176;
constexpr int kConfirmButton = 0;
constexpr int kOptionsButton = 3;

const char* const kStartFiles[] = {"x.wdf", "y.wdf", "z.wdf"};
const char* const kCharacters[] = {"月", "日", "木"};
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
  int strokes = 0;
  int newNames = 0;
  std::unique_ptr<RoadAnswers> answers;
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
    ASSERT_TRUE(Start());
    // The registration's pictures go under the road's own folder.
    gDrawState.m_szUserFolder = (road->dir / "user").string();
    ShowAndPaint();
    CheckFiles(false);
    road->answers = std::make_unique<RoadAnswers>(road->random, [this](bool save) { return Offered(save); });
    AnswerDialogs();
  }

  void EndRoad() {
    if (!road) return;
    road->answers.reset();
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

  // The files a file dialog offers: every character data file of the road's folder and,
  // to save, a new name.
  std::vector<std::string> Offered(bool save) {
    std::vector<std::string> paths;
    for (const auto& [path, file] : road->files) {
      if (!file.confirmed) paths.push_back(path.string());
    }
    if (save) paths.push_back(NewName().string());
    return paths;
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
    a->AnswerDialog(kAskCharacterDialog, [a](ui::DialogWindow& d) {
      const int k = a->Pick(4);
      if (k == 3) {
        a->Note("character asked: cancelled");
        return ui::kIdCancel;
      }
      a->Note(std::string("character asked: ") + kCharacters[k]);
      ScriptedDialogs::Type(d, kTextEdit, QString::fromUtf8(kCharacters[k]));
      return ScriptedDialogs::PressOk(d);
    });
    a->AnswerDialog(kPanelOptionsDialog, [this, a](ui::DialogWindow& d) {
      const int k = a->Pick(5);
      if (k == 4) {
        a->Note("panel options: cancelled");
        return ui::kIdCancel;
      }
      const bool data = k % 2 == 0;
      a->Note(data ? "panel options: with .wdf" : "panel options: without .wdf");
      ScriptedDialogs::Type(d, kTextEdit, QString::fromStdString(pictures.string()));
      ScriptedDialogs::Check(d, kSaveDataCheck, data);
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
    QPoint at(int x, int y) const {
      const Rect client = view->ClientRectLogical();
      const Point o = gDrawState.m_ptCanvasOrigin;
      return {x + o.x - client.left, y + o.y - client.top};
    }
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

  // ---- the steps

  std::string RandomStep() {
    RoadAnswers& a = *road->answers;
    const int window = a.Pick(2) == 0 ? kKindDrawA : kKindDrawB;
    // Weights: how often each step comes, the registration's only while it is on.
    const bool on = ModeOn();
    const bool recent = !theApp.m_recentFiles.paths().empty();
    const int weights[] = {10, recent ? 6 : 0, 5, 7, 12, 8, on ? 9 : 0, on ? 6 : 0, 8, 5, 5, 8, 5, 4};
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
      case 6: PressPanelButton(kConfirmButton); return "確定･保存";
      case 7: PressPanelButton(kOptionsButton); return "ｵﾌﾟｼｮﾝ";
      case 8: return InWindow(window, {"编辑", "还原"}, "编辑 > 还原");
      case 9: return InWindow(window, {"编辑", "临时保存", "保存"}, "编辑 > 临时保存 > 保存");
      case 10: return InWindow(window, {"编辑", "临时保存", "读取"}, "编辑 > 临时保存 > 读取");
      case 11: return Save();
      case 12: return Choose({"文件", "另存为"}) ? "文件 > 另存为" : "文件 > 另存为 (not offered)";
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
    Choose({"文件", "退出"});
    return std::string("文件 > 退出") + (frame()->isVisible() ? " (the program stays)" : " (the program ended)");
  }

  // ---- the checks

  void Fail(const std::string& what) {
    if (road->failure.empty()) road->failure = what;
  }

  // The origin of a stroke found in a file.
  Origin OriginOf(const StrokeShape& s) const {
    auto near = [](const std::map<int, Origin>& lines, int v) -> const Origin* {
      for (int d : {0, -1, 1, -2, 2}) {
        if (auto it = lines.find(v + d); it != lines.end()) return &it->second;
      }
      return nullptr;
    };
    bool level = s.size() > 1, upright = s.size() > 1;
    for (const auto& [x, y] : s) {
      level = level && y == s.front().second;
      upright = upright && x == s.front().first;
    }
    const Origin* found = nullptr;
    if (level) found = near(road->level, s.front().second);
    if (upright) found = near(road->upright, s.front().first);
    if (auto it = road->slants.find(s); it != road->slants.end()) found = &it->second;
    if (found) return *found;
    std::ostringstream unknown;
    unknown << "a stroke of no known origin (" << s.size() << " points from " << s.front().first << ","
            << s.front().second << ")";
    return {"?", unknown.str()};
  }

  // The strokes of both parts of a file with their origins; nullopt when it cannot be read.
  std::optional<std::vector<Origin>> OriginsIn(const fs::path& path) const {
    std::vector<Origin> origins;
    for (int part = 1; part <= 2; ++part) {
      const std::optional<std::vector<WdfPoint>> points = PointsOfPart(path, part);
      if (!points) return std::nullopt;
      for (const StrokeShape& s : StrokesOf(*points)) origins.push_back(OriginOf(s));
    }
    return origins;
  }

  // Every character data file the step wrote holds its own file's strokes, strokes
  // written under its name and what the user ever saved into it by name; a confirm's file
  // is written by its confirm alone.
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
      const bool confirmed = fresh && confirmStep && path.parent_path() == pictures;
      const std::optional<std::vector<Origin>> origins = OriginsIn(path);
      if (!origins) {
        Fail(NameOf(path) + " was written and cannot be read back");
        return;
      }
      KnownFile& file = road->files[path];
      file.bytes = std::move(bytes);
      const bool start = fresh && !road->answers;
      // What the user saved into a file by name stays the file's, even once saved over.
      if (start || byName || confirmed) {
        file.confirmed = confirmed;
        for (const Origin& o : *origins) file.allowed.insert(o.name);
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
      for (const Origin& o : *origins) {
        // A stroke written while the title named no file is of no file's character.
        if (o.file.empty() || o.file == NameOf(path) || file.allowed.count(o.name)) continue;
        foreign += "\n    " + o.name;
      }
      if (!foreign.empty()) Fail(NameOf(path) + " holds strokes of another character:" + foreign);
    }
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
      const bool confirm = ModeOn();
      std::string what = step == kStepsPerRoad ? Exit() : RandomStep();
      QCoreApplication::processEvents();
      if (a.savedByName == NewName().string() && fs::exists(a.savedByName)) ++road->newNames;
      road->steps.push_back(std::to_string(step) + ". " + what + a.notes);
      // The exit may confirm what the box holds, as its question about it offers.
      CheckFiles((confirm && what == "確定･保存") || step == kStepsPerRoad);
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
};

TEST_P(FileRoadWalk, NoFileTakesAnotherFilesStrokesAndTheTitleNamesWhatASaveWrites) {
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
