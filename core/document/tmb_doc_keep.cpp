// The character a window keeps aside while it shows the registration's writing box, and
// the file it comes back under.
#include "core/document/doc_windows.h"
#include "core/document/kept_character.h"
#include "core/document/tmb_doc.h"
#include "core/state/draw_state.h"

void CTmbDoc::KeepCharacterAside() {
  if (m_pKept) return;
  // The undo copy of the window's character, for after the box, when nothing written
  // there takes its place.
  SaveUndoCopy();
  m_pKept = std::make_unique<KeptCharacter>(*this);
  m_pKept->record.CopyFrom(m_char);
  m_pKept->modified = m_char.m_bModified;
  NoteFileOfKept();
  ClearWritingBox();
}

void CTmbDoc::BringCharacterBack() {
  if (!m_pKept) return;
  // The last character written stays one undo away (with nothing written since the last
  // clear, the undo copy already holds it); no file holds it, so bringing it back names
  // none. Copies taken in the box are no file's either once the box is gone. With no
  // copy taken in the box, the undo is the one from before it.
  if (m_char.m_nPoints > 0) SaveUndoCopy();
  if (m_nUndoOrigin == kCopyOfWritingBox) m_nUndoOrigin = kCopyOfOtherFile;
  if (m_nTempSaveOrigin == kCopyOfWritingBox) m_nTempSaveOrigin = kCopyOfOtherFile;
  if (!m_bUndoValid) m_pKept->undo.PutBack(*this);
  m_char.CopyFrom(m_pKept->record);
  m_char.m_bModified = m_pKept->modified;
  m_char.m_nOutlineDirty = 1;
  m_work.m_nPoints = 0;
  gDrawState.m_szCharFilePath = m_pKept->path;
  const std::vector<CTmbDoc*> docs = CharWindowDocs();
  for (size_t i = 0; i < docs.size() && i < m_pKept->hasPath.size(); ++i) {
    if (!docs[i]) continue;
    docs[i]->m_bHasPath = m_pKept->hasPath[i];
    // Edits of another window saved in the mode to some other file are not in this one.
    if (docs[i] != this) docs[i]->m_char.m_bModified |= m_pKept->windowModified[i];
  }
  m_pKept.reset();
  DocWindows().UpdateAllViews(*this);
}

void CTmbDoc::TakeOpenedFile(bool filledThisWindow) {
  if (!m_pKept) return;
  if (filledThisWindow) {
    m_pKept->undo.TakeReplaced(m_pKept->record);
    m_pKept->record.CopyFrom(m_char);
    m_pKept->modified = m_char.m_bModified;
    // What was written in the box stays there, under the opened file's settings: the
    // open took it as the undo copy before reading (none when the box was empty).
    const bool written = m_bUndoValid != 0;
    ClearWritingBox();
    if (written) m_char.CopyPoints(m_base[kBaseUndo]);
  }
  NoteFileOfKept();
}

void CTmbDoc::NoteSavedTo(const std::string& path) {
  if (!m_pKept) return;
  const bool keptFile = path == m_pKept->path;
  // The kept character's file now holds the box, not the kept character.
  if (keptFile) m_pKept->modified = 1;
  // The other windows' edits reach the kept character's file only by a save to it.
  const std::vector<CTmbDoc*> docs = CharWindowDocs();
  for (size_t i = 0; i < docs.size() && i < m_pKept->windowModified.size(); ++i) {
    if (!docs[i] || docs[i] == this) continue;
    int32_t& edited = m_pKept->windowModified[i];
    edited = keptFile ? 0 : (edited | docs[i]->m_char.m_bModified);
  }
}

void CTmbDoc::NoteFileOfKept() {
  m_pKept->path = gDrawState.m_szCharFilePath;
  m_pKept->hasPath.clear();
  m_pKept->windowModified.clear();
  for (CTmbDoc* doc : CharWindowDocs()) {
    m_pKept->hasPath.push_back(doc ? doc->m_bHasPath : 0);
    m_pKept->windowModified.push_back(doc ? doc->m_char.m_bModified : 0);
  }
}

void CTmbDoc::ClearWritingBox() {
  m_char.ClearPoints();
  m_char.m_nOutlineDirty = 1;
  m_char.m_nFramePending = 0;
  m_char.m_nFrameFirst = m_char.m_nFrameEnd = 0;
  m_work.m_nPoints = 0;
  m_bUndoValid = 0;
  m_bUndoAtNextStroke = 0;
}
