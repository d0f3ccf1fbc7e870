// A character as a drawing window edits it: the drawn record that pen input fills, the
// working record the brush engine and the conversion write, a float-point buffer, and
// three base records (the one-level undo copy, the temporary save and a spare). A
// window's document is one; the registration's writing box, which window A shows in its
// document's place while the mode is on, is another, and belongs to no file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/geometry/fpoint.h"
#include "core/record/char_data.h"
#include "core/record/char_data_full.h"
#include "platform/gdi/geometry.h"

enum BaseRecord { kBaseUndo = 0, kBaseTempSave = 1, kBaseSpare = 2 };

class CEditedCharacter {
 public:
  // The character of drawing window `window` (WindowIndex), which its records keep.
  // Allocates the attribute buffers of the drawn record and the float points; a float
  // buffer that cannot be had leaves the character without it (beep and 62043).
  explicit CEditedCharacter(int window);
  virtual ~CEditedCharacter();
  CEditedCharacter(const CEditedCharacter&) = delete;
  CEditedCharacter& operator=(const CEditedCharacter&) = delete;

  // Copies the drawn record into the undo copy and records that undo is available.
  virtual void SaveUndoCopy();
  // Brings the undo copy back into the drawn record, which spends it; 0 when there is
  // none.
  virtual int Undo();
  // The writing box takes the settings of window A's record: everything a character
  // data file holds of it but its points, and its brush values, so that what is written
  // in the box is drawn, and saved, as window A's character would be.
  void TakeSettingsOf(const CCharDataFull& record);

  CCharDataFull m_char;  // the drawn record
  CCharDataFull m_work;  // the working record
  std::unique_ptr<CFPoint[]> m_pFloatPoints;  // kMaxCharPoints, or null
  std::array<CCharData, 3> m_base;            // BaseRecord
  int32_t m_bUndoValid = 0;
  int32_t m_bTempSaved = 0;
  // Set by a load of the user's file: the first stroke written after it takes the undo
  // copy, so that one undo takes that stroke back and leaves the file's character. Any
  // undo copy taken clears it.
  int32_t m_bUndoAtNextStroke = 0;
  int32_t m_nLastPainted = 0;  // the point count when the character was last painted
  int32_t m_bLiveDrawn = 0;    // a stroke was drawn live since the character began
  // The brush set is to be painted in m_crBrushCharPending at the next paint.
  int32_t m_bBrushCharPending = 0;
  tmb::Colour m_crBrushCharPending = 0;

 private:
  std::unique_ptr<uint8_t[]> m_attr;
  std::unique_ptr<uint8_t[]> m_attr2;
};
