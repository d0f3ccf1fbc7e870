/*
 * Routes every document lookup through one installed TmbDocWindows, falling back to a default
 * whose DocumentOfKind returns null. On top of it, decides per window kind whether the window's
 * document or the registration writing box shown in its place is the character being edited.
 */
#include "core/document/doc_windows.h"

#include <algorithm>

#include "core/document/tmb_doc.h"
#include "core/state/draw_state.h"

namespace {

TmbDocWindows gDefaultWindows;
TmbDocWindows* gWindows = &gDefaultWindows;

}  // namespace

TmbDocWindows& DocWindows() { return *gWindows; }

// Null resets to the default, so gWindows is never null.
void SetTmbDocWindows(TmbDocWindows* windows) { gWindows = windows ? windows : &gDefaultWindows; }

CTmbDoc* TmbDocOfKind(int kind) { return gWindows->DocumentOfKind(kind); }

std::vector<CTmbDoc*> CharWindowDocs() {
  std::vector<CTmbDoc*> docs;
  // The count is bounded by the kind list's length, so a window count above it never indexes past
  // the list.
  const int count = std::min<int>(gDrawState.m_nCharWindows, static_cast<int>(gDrawState.m_charWindowKinds.size()));
  for (int i = 0; i < count; ++i) docs.push_back(TmbDocOfKind(gDrawState.m_charWindowKinds[static_cast<size_t>(i)]));
  return docs;
}

CCharDataFull* DrawnRecordOfKind(int kind) {
  CTmbDoc* doc = TmbDocOfKind(kind);
  return doc ? &doc->m_char : nullptr;
}

CEditedCharacter* ShownCharacterOfKind(int kind) {
  CTmbDoc* doc = TmbDocOfKind(kind);
  const CRegistrationPanel& panel = gDrawState.m_toolPanel;
  // The box replaces the document only when the window has a document, the panel is shown with a
  // box, and the kind resolves to window A.
  if (doc && panel.m_bShown && panel.m_pBox && gDrawState.ResolveKind(kind) == kKindDrawA) return panel.m_pBox.get();
  return doc;
}

CCharDataFull* ShownRecordOfKind(int kind) {
  CEditedCharacter* shown = ShownCharacterOfKind(kind);
  return shown ? &shown->m_char : nullptr;
}

void ShownCharacterFollowsDocument(int kind) {
  CTmbDoc* doc = TmbDocOfKind(kind);
  CEditedCharacter* shown = ShownCharacterOfKind(kind);
  // Skipped when the document itself is shown, which has nothing to take.
  if (doc && shown && shown != doc) shown->TakeSettingsOf(doc->m_char);
}
