// What a character data file keeps of a record's settings: the parameters, the texts, the
// animation value table and the image-effect script. The sheets take it before they copy
// their pages into a record, so that a copy that changed any of it marks the record
// modified, as pen input does: the question at the end then asks about it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/record/char_data.h"

class CKeptSettings {
 public:
  explicit CKeptSettings(const CCharData& record);
  // Marks record modified (a full record; a base record has no such mark) when what the
  // file keeps of it differs from what was taken. Whether it differs.
  bool MarkModifiedIfChanged(CCharData& record) const;

 private:
  ParamBlock m_param;
  std::array<std::string, kCharTextCount> m_text;
  std::array<int32_t, kValueTableSize> m_valueTable;
  std::string m_script;
};
