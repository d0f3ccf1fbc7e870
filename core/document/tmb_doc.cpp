/*
 * Resets a document and keeps the origin path in step with the undo copy and the temporary save,
 * so that restoring either one also restores which file the character belongs to.
 */
#include "core/document/tmb_doc.h"

#include "core/state/draw_state.h"

int CTmbDoc::OnNewDocument() {
  m_char.SetDefaults();
  m_nReserved = 0;
  m_szOrigin.clear();
  m_bUndoValid = 0;
  m_bUndoAtNextStroke = 0;
  m_bTempSaved = 0;
  m_work.m_nPoints = 0;
  m_base[kBaseUndo].m_nPoints = 0;
  m_base[kBaseTempSave].m_nPoints = 0;
  m_char.m_bLoaded = 1;
  m_char.m_bPicturesPending = 0;
  m_char.m_nExtValue = 0;
  m_char.m_nFrameCount = 31;
  m_char.m_nFramePending = 0;
  return 1;
}

void CTmbDoc::SaveUndoCopy() {
  CEditedCharacter::SaveUndoCopy();
  m_szUndoOrigin = m_szOrigin;
}

int CTmbDoc::Undo() {
  if (!CEditedCharacter::Undo()) return 0;
  // Reached only when the base undo succeeded, so a failed undo leaves the origin as it was.
  m_szOrigin = m_szUndoOrigin;
  return 1;
}

void CTmbDoc::TempSave(const CEditedCharacter& shown) {
  m_base[kBaseTempSave].CopyFrom(shown.m_char);
  m_bTempSaved = 1;
  // A writing box belongs to no file, so its copy gets an empty origin.
  m_szTempSaveOrigin = &shown == this ? m_szOrigin : std::string();
}

int CTmbDoc::ReadTempSave(CEditedCharacter& shown) {
  // m_bTempSaved stays set, so the same copy can be read back again.
  if (!m_bTempSaved) return 0;
  shown.m_char.CopyFrom(m_base[kBaseTempSave]);
  if (&shown == this) m_szOrigin = m_szTempSaveOrigin;
  return 1;
}

// All three must hold: an origin exists, it equals the current character file path, and the
// drawing state reports that file as the windows left it.
bool CTmbDoc::HasPath() const {
  // A file written since the windows read or wrote it holds what was written, which
  // is none of their characters.
  return !m_szOrigin.empty() && m_szOrigin == gDrawState.m_szCharFilePath && gDrawState.CharFileAsLeft();
}
