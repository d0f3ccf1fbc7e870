// The character document of a drawing window: the window's character as it edits it
// (core/document/edited_character.h) and the road between the windows and character data
// files: open, one-touch conversion (settings only), save and save as. A file holds one
// block per character window; a load gives part 1 and part 2 to windows A and B, or to a
// scratch record, as the file-choice mode says. Each window's character remembers the
// file it was read from or last saved to: a save writes the current file only when every
// window's character belongs to it and nothing else (a confirm's character data file,
// another program) wrote the file since, and the title names the file only then. The
// user interface wraps it in its framework document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/edited_character.h"

// The path of the default file, which loads settings only and never becomes the path of
// the characters; it is read from the data folder.
inline constexpr char kDefaultCharFile[] = "standerd.wdf";
inline constexpr char kCharFileFilter[] = "(*.wdf)|*.wdf|(*.*)|*.*||";

// The font-mode state of a document that asks for its text to be laid out again.
inline constexpr int32_t kFontModeRelayout = 2;

class CTmbDoc : public CEditedCharacter {
 public:
  // The document of drawing window `window` (WindowIndex; kNoWindowIndex for one that
  // serves no drawing window).
  explicit CTmbDoc(int window) : CEditedCharacter(window) {}
  // A new document: the drawn record's defaults, no file, no undo copy or temporary save,
  // empty working and base records. Returns 1.
  int OnNewDocument();
  // The undo copy remembers the file its character belongs to, and the undo brings that
  // back with it.
  void SaveUndoCopy() override;
  int Undo() override;
  // The window's temporary save takes a copy of what the window shows: the document's own
  // character, with the file it belongs to, or the writing box shown in its place, which
  // belongs to none.
  void TempSave(const CEditedCharacter& shown);
  // The temporary save back into what the window shows; the document's own character
  // takes the file of the copy with it. 0 when there is none.
  int ReadTempSave(CEditedCharacter& shown);
  // The window's character belongs to the current file: it was read from it or last
  // saved to it, and nothing else has written the file since the windows did.
  bool HasPath() const;

  // The open dialog and the load of the chosen file (settings only while busy).
  void OpenFileDialog();
  // The open dialog with the document busy: the file's settings only, the path kept.
  void OnOneTouchConvert();
  // Loads a file dropped on the main window, as the file says.
  int LoadDroppedFile(const std::string& path);
  // Loads the character data file at path (UTF-8) into the character windows as the
  // file-choice settings say. The path becomes the current path, and the file of each
  // window that took one of its characters, only when some window did (not settings
  // only). 1 when some window loaded, else 0 (the failure was reported, except for the
  // default file and the start file).
  int LoadFile(const std::string& path, int settingsOnly);
  // Completes a loaded record: the effect definition from text 0, the loaded and
  // changed flags, and the pictures the view has shown become the record's picture
  // sources (a temporary picture of the reader is no longer named by its text).
  void AfterLoad(CCharDataFull& record);
  // Writes one block per character window to path through a temporary file that replaces
  // it only when complete. 1 on success (the records are no longer modified and belong to
  // path); 0 after 62047, with the previous file and the flags as they were.
  int SaveCharacterFile(const std::string& path);
  // File > save: writes the current file when every window's character belongs to it,
  // else asks for a name as SaveAs does; nothing without a current file. 1 when saved.
  int SaveToCurrentPath();
  // The save dialog and the save; the path becomes the current path once saved.
  int SaveAs();

  int32_t m_bBusy = 0;      // while the one-touch conversion's dialog runs
  int32_t m_nReserved = 0;
  // The file the drawn record's character was read from or last saved to; empty for none.
  std::string m_szOrigin;
  std::string m_szUndoOrigin;      // that of the undo copy
  std::string m_szTempSaveOrigin;  // that of the temporary save
  // kFontModeRelayout after the font pages changed what the font mode's text is laid out
  // from (pictures, the released axis lines, or the block confirmed).
  int32_t m_nFontModeState = 0;

 private:
  bool m_bConvertedOnce = false;
};

// The file File > save writes without asking, which the title names: the current path
// when the character of every character window belongs to it; empty otherwise.
std::string FileOfWindows();
// Writes records as parts 1, 2, ... (a null record is left out) to path through a
// temporary file that replaces it only when complete; the characters of part i + 1 are
// looked up in store set i + 1. 1 on success; 0 after 62047, with the previous file as
// it was. No record's flags change.
int WriteCharacterParts(const std::string& path, const std::vector<CCharDataFull*>& parts);
