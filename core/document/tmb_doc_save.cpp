// The save road of the character document: one block per character window, written to a
// temporary file that replaces the target only when every block is complete.
#include <algorithm>
#include <vector>

#include "core/document/doc_windows.h"
#include "core/document/tmb_doc.h"
#include "core/file/path_helpers.h"
#include "core/state/draw_state.h"
#include "core/state/mouse_messages.h"
#include "platform/file/safe_save.h"
#include "platform/service/file_chooser.h"
#include "platform/service/messages.h"

namespace {

int SaveFailed() {
  tmb::ShowMessage(62047);
  return 0;
}

}  // namespace

int WriteCharacterParts(const std::string& path, const std::vector<CCharDataFull*>& parts) {
  // Without a single record there is nothing to save, and the file is left alone.
  if (std::find_if(parts.begin(), parts.end(), [](CCharDataFull* r) { return r != nullptr; }) == parts.end()) {
    return SaveFailed();
  }
  tmb::SafeSave save(std::filesystem::u8path(path));
  if (!save.Begin()) return SaveFailed();
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] && !parts[i]->WriteBlock(save.file(), static_cast<int>(i) + 1)) return SaveFailed();
  }
  if (!save.Commit()) return SaveFailed();
  return 1;
}

std::string FileOfWindows() {
  const std::string& current = gDrawState.m_szCharFilePath;
  if (current.empty()) return {};
  for (CTmbDoc* doc : CharWindowDocs()) {
    if (doc && !doc->HasPath()) return {};
  }
  return current;
}

int CTmbDoc::SaveCharacterFile(const std::string& path) {
  const std::vector<CTmbDoc*> docs = CharWindowDocs();
  // Window i is part i + 1, whose characters are looked up in set i + 1: the window's own
  // set (StoreSetOfWindow), the one its loads refill, whatever block of the file it came from.
  std::vector<CCharDataFull*> parts;
  for (CTmbDoc* doc : docs) parts.push_back(doc ? &doc->m_char : nullptr);
  if (!WriteCharacterParts(path, parts)) return 0;
  for (CTmbDoc* doc : docs) {
    if (!doc) continue;
    doc->m_char.m_bModified = 0;
    doc->m_szOrigin = path;
  }
  // The current file written again is the windows' as they wrote it.
  if (path == gDrawState.m_szCharFilePath) gDrawState.TakeCharFile(path);
  return 1;
}

int CTmbDoc::SaveToCurrentPath() {
  if (gDrawState.m_szCharFilePath.empty()) return 0;
  // A window holding a character of another file would give it to this one: the user
  // names the file instead.
  const std::string file = FileOfWindows();
  if (file.empty()) {
    // The title the user sees while the name is asked for names no file either.
    DocWindows().UpdateTitle();
    return SaveAs();
  }
  return SaveCharacterFile(file);
}

int CTmbDoc::SaveAs() {
  tmb::FileChoice choice{"", kCharFileFilter, gDrawState.m_szLastFolder, "*.wdf", "wdf"};
  std::string path;
  const bool chosen = tmb::Choosers().SaveFile(choice, path);
  FlushMouseMessages();
  if (!chosen) {
    // The windows' file may have changed from outside while the user was asked.
    DocWindows().UpdateTitle();
    return 0;
  }
  const int saved = SaveCharacterFile(path);
  gDrawState.m_szLastFolder = GetDirectoryOfPath(path);
  if (saved) {
    gDrawState.TakeCharFile(path);
    DocWindows().NoteCurrentFile(path);
  }
  DocWindows().UpdateAllViews(*this);
  return saved;
}
