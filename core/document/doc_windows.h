// What the character document asks of the windows: the document of a window kind, and
// the views and frames it refreshes around a load. The application installs its own;
// until then no window has a document and the view calls do nothing.
#pragma once

#include <string>
#include <vector>

class CCharDataFull;
class CEditedCharacter;
class CTmbDoc;

class TmbDocWindows {
 public:
  virtual ~TmbDocWindows() = default;
  // The document that serves window kind (kind -1: the current drawing window); null
  // when that window has none.
  virtual CTmbDoc* DocumentOfKind(int /*kind*/) { return nullptr; }
  // The view of drawing window kind shows background picture `picture` (0 or 1) from
  // the path in text 3 or 4 of its document's drawn record (an empty path shows none).
  virtual void LoadImageIntoView(int /*kind*/, int /*picture*/) {}
  // The view of drawing window kind after a load filled its record: title, sheets,
  // settings pane and the character repainted.
  virtual void RefreshAfterLoad(int /*kind*/) {}
  // The main window and the shape sheets repainted at once after a file dialog.
  virtual void UpdateWindowAndSheets() {}
  // Every view of doc shows it again.
  virtual void UpdateAllViews(CTmbDoc& /*doc*/) {}
  // path became the current character data file by a full load or a save.
  virtual void NoteCurrentFile(const std::string& /*path*/) {}
  // The title names again the file a save writes without asking (FileOfWindows), after
  // a save found it may be another than the one the title named.
  virtual void UpdateTitle() {}
};

// The installed windows; the empty default until another is set.
TmbDocWindows& DocWindows();
// Installs windows (not owned); nullptr restores the default.
void SetTmbDocWindows(TmbDocWindows* windows);
// The document of window kind, through the installed windows.
CTmbDoc* TmbDocOfKind(int kind);
// The documents of the character windows, in the order of the window list; null for a
// window without one.
std::vector<CTmbDoc*> CharWindowDocs();
// The drawn record of the document of window kind, or null when that window has none.
CCharDataFull* DrawnRecordOfKind(int kind);
// The character drawing window kind shows, which its pen input and editing commands
// change: the registration's writing box in window A while the panel is shown there,
// else the window's document; null when that window has none.
CEditedCharacter* ShownCharacterOfKind(int kind);
// Its drawn record, or null.
CCharDataFull* ShownRecordOfKind(int kind);
// Settings are the document's alone: a writing box shown in window kind takes its
// document's settings as they are now, before it is painted, written in or confirmed,
// so that a setting changed while the mode is on shows in the box and in its picture.
// The box's own points and edit frames stay; nothing is copied back.
void ShownCharacterFollowsDocument(int kind);
