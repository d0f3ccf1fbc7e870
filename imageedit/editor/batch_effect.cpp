/*
 * Runs the image editor's one-touch effect on the view's area or on a batch of picture files.
 * BatchOneTouchEffect shows the effect's dialog and then either applies the effect to the area or
 * lets the user pick files for RunBatchEffect. RunBatchEffect names each output by putting the
 * effect's suffix before the extension. It asks before any output would replace a chosen picture,
 * then processes the files under a cancellable progress, restoring the effect definition before
 * each one. Finally it reports the written and skipped files in a message.
 */
#include "imageedit/editor/batch_effect.h"

#include <filesystem>
#include <set>

#include "core/file/path_helpers.h"
#include "imageedit/editor/bmp_view.h"
#include "platform/service/file_chooser.h"
#include "platform/service/messages.h"
#include "platform/service/progress.h"
#include "platform/text/code_page.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMsgSetArea = 61544;
constexpr int kMsgWouldOverwrite = 61545;
constexpr int kMsgBatchDone = 61546;
constexpr int kMsgBatchCancelled = 61547;
constexpr int kActionRunOnArea = 0;
constexpr int kActionRunOnFiles = 1;

constexpr char kFilesTitle[] = "More than one file can be chosen by pushing Ctrl key";
constexpr char kFilesFilter[] = "(*.bmp)|*.bmp|(*.*)|*.*||";

// One path's spelling for comparison: absolute and without "." or "..".
std::string Normal(const std::string& path) {
  std::error_code error;
  // If making the path absolute fails, the path as given is normalised instead, so comparison
  // still works on its spelling.
  const fs::path absolute = fs::absolute(fs::path(path), error);
  return (error ? fs::path(path) : absolute).lexically_normal().string();
}

std::string NameList(const std::vector<std::string>& paths) {
  std::string list;
  for (const std::string& p : paths) list += "  " + GetFileNameOfPath(p) + "\n";
  // An empty list shows as a dash line, so the message never has a blank slot.
  return list.empty() ? "  -\n" : list;
}

// The outputs that would replace a chosen picture.
std::vector<std::string> OutputsOverSources(const std::vector<std::string>& paths, const std::string& suffix) {
  // Normalising lets different spellings of one file, such as "a/../b.bmp" and "b.bmp", compare
  // equal.
  std::set<std::string> sources;
  for (const std::string& p : paths) sources.insert(Normal(p));
  std::vector<std::string> clashes;
  for (const std::string& p : paths) {
    const std::string out = BatchOutputName(p, suffix);
    // With suffix "_x", a.bmp gives a_x.bmp, which clashes if a_x.bmp was chosen too; an empty
    // suffix makes each output its own source.
    if (sources.count(Normal(out))) clashes.push_back(out);
  }
  return clashes;
}

}  // namespace

std::string BatchOutputName(const std::string& source, const std::string& suffix) {
  // For example, "dir/pic.bmp" with suffix "_s" gives "dir/pic_s.bmp"; the stem and extension are
  // split at the last dot.
  const fs::path path(source);
  fs::path name = path.stem();
  name += suffix;
  name += path.extension();
  return (path.parent_path() / name).string();
}

CBatchResult RunBatchEffect(CBmpView& view, const std::vector<std::string>& paths) {
  CBatchResult result;
  // With no paths there is no message, and the result is empty.
  if (paths.empty()) return result;
  // The definition holds the suffix in Shift JIS, so it is converted before use in paths and
  // messages.
  const std::string suffix = tmb::SjisToUtf8Lossy(view.m_effectDef.m_strSuffix);
  const std::vector<std::string> clashes = OutputsOverSources(paths, suffix);
  // Any answer but Yes refuses the whole batch before any file is touched.
  if (!clashes.empty() &&
      tmb::ShowMessage(kMsgWouldOverwrite, tmb::kMsgYesNoDefaultNo, {suffix, NameList(clashes)}) != tmb::kAnswerYes) {
    result.refused = true;
    return result;
  }
  // Each file starts from the same definition: what one run leaves (the detail values
  // that end it, the paper colour) must not change the next.
  CEffectDef start;
  start.CopyFrom(view.m_effectDef);
  size_t taken = 0;
  {
    tmb::CancellableProgress progress;
    for (size_t i = 0; i < paths.size(); ++i) {
      // Checked before each file, so a cancel stops at the next file; outputs already written
      // stay.
      if (progress.Cancelled()) {
        result.cancelled = true;
        break;
      }
      view.m_effectDef.CopyFrom(start);
      // taken counts the files started, so the restore below runs only once a run may have changed
      // the definition.
      ++taken;
      const std::string out = BatchOutputName(paths[i], suffix);
      if (view.ProcessPictureFile(paths[i], out, 0)) {
        result.written.push_back(out);
      } else {
        result.skipped.push_back(paths[i]);
      }
      // For example, the 2nd of 4 files sets the bar to 50.
      tmb::Progress().SetPos(int((i + 1) * 100 / paths.size()));
    }
  }
  // The batch leaves the definition as a run leaves it, on the detail values, but on the
  // paper colour it started with.
  if (taken > 0) {
    view.m_effectDef.CopyFrom(start);
    view.m_effectDef.ApplyDetailValues();
  }
  const std::string done = std::to_string(result.written.size());
  const std::string total = std::to_string(paths.size());
  // The summary always shows, even after a cancel, with the count written out of all the files
  // chosen.
  tmb::ShowMessage(result.cancelled ? kMsgBatchCancelled : kMsgBatchDone, tmb::kMsgOk,
                   {done, total, NameList(result.written), NameList(result.skipped)});
  return result;
}

int BatchOneTouchEffect(CBmpView& view) {
  // An answer of 0 runs on the view's area and 1 on chosen files; any other answer returns -1 and
  // does nothing.
  const int action = view.m_effectDef.RunOneTouchDialog();
  if (action == kActionRunOnArea) {
    // Without an area it beeps, asks for one to be set, and returns -1.
    if (!view.HasArea()) {
      tmb::Beep();
      tmb::ShowMessage(kMsgSetArea);
      return -1;
    }
    tmb::DeviceContext dc;
    // The effect draws through a prepared client DC, and the view is redrawn after it.
    view.host().PrepareClientDC(dc);
    view.ApplyOneTouchEffect(&dc, 0);
    view.Redraw();
    return action;
  }
  if (action != kActionRunOnFiles) return -1;
  tmb::FileChoice choice;
  choice.title = kFilesTitle;
  choice.filter = kFilesFilter;
  choice.defaultExtension = "bmp";
  std::vector<std::string> paths;
  // A closed chooser or an empty choice returns -1 without running anything.
  if (!tmb::Choosers().OpenFiles(choice, paths) || paths.empty()) return -1;
  RunBatchEffect(view, paths);
  return action;
}
