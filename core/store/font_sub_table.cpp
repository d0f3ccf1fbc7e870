/*
 * Keeps the font face cache in memory. Load reads at most kCapacity 65-byte records from the store
 * file, and Save rewrites every held record as the whole file. GetValue looks a face up, loading
 * the file on first use, then falls back to the installed value function and caches its 0 or 1
 * answer. The face and value arrays, the count and the loaded flag are shared by all of these, and
 * Reset clears them so the next GetValue reads the file again.
 */
#include "core/store/font_sub_table.h"

#include <algorithm>
#include <vector>

#include "core/record/cp932_field.h"
#include "core/store/char_store.h"
#include "core/store/store_paths.h"
#include "core/store/wide_text.h"
#include "platform/file/safe_save.h"

CFontSubTable gFontSubTable;

namespace {

std::u16string FaceOf(const CLogFont& font) {
  return Cp932ToUtf16(Cp932FieldText(font.faceName, CLogFont::kFaceNameSize));
}

}  // namespace

void CFontSubTable::Reset() {
  m_faceNames = {};
  m_values.fill(0);
  m_bLoaded = false;
  m_nCount = 0;
}

int CFontSubTable::Load() {
  // Opened as every store file is: a missing cache is made empty. Records past the
  // table's room are not read.
  tmb::BinaryFile file;
  if (!OpenStoreFile(file, StoreFilePath(kFontSubFileName))) return -1;
  const int64_t size = file.Size();
  if (size < 0) return -1;
  // A 200-byte file gives 200 / 65 = 3 records, and its trailing 5 bytes are ignored.
  const size_t count = std::min<size_t>(static_cast<size_t>(size) / kRecordSize, kCapacity);
  std::vector<uint8_t> bytes(count * kRecordSize);
  if (!file.Seek(0) || !file.Read(bytes.data(), bytes.size())) return -1;
  file.Close();
  m_nCount = static_cast<int>(count);
  for (int i = 0; i < m_nCount; ++i) {
    const uint8_t* r = bytes.data() + static_cast<size_t>(i) * kRecordSize;
    auto& name = m_faceNames[static_cast<size_t>(i)];
    name.fill(u'\0');
    LoadUtf16Le(r, name.data(), kFaceUnits);
    // The value byte follows the 32 face units, at offset 64.
    m_values[static_cast<size_t>(i)] = r[2 * kFaceUnits];
  }
  m_bLoaded = true;
  return 1;
}

int CFontSubTable::Save() {
  std::vector<uint8_t> bytes(static_cast<size_t>(m_nCount) * kRecordSize, 0);
  for (int i = 0; i < m_nCount; ++i) {
    uint8_t* r = bytes.data() + static_cast<size_t>(i) * kRecordSize;
    StoreUtf16Le(r, {m_faceNames[static_cast<size_t>(i)].data(), kFaceUnits});
    r[2 * kFaceUnits] = m_values[static_cast<size_t>(i)];
  }
  const std::filesystem::path path = StoreFilePath(kFontSubFileName);
  return MakeFolderOf(path) && tmb::SaveFileAtomically(path, bytes.data(), bytes.size()) ? 1 : -1;
}

int CFontSubTable::GetValue(const CLogFont& font) {
  // A table that could not be read is not saved over the file.
  const bool usable = m_bLoaded || Load() == 1;
  const std::u16string face = FaceOf(font);
  for (int i = 0; usable && i < m_nCount; ++i) {
    const auto& name = m_faceNames[static_cast<size_t>(i)];
    // Only the first 31 units of the face are compared, so a longer face matches a held name equal
    // to its first 31 units.
    if (WideFieldText(name.data(), kFaceUnits) == std::u16string_view(face).substr(0, kFaceUnits - 1)) {
      return m_values[static_cast<size_t>(i)];
    }
  }
  if (!m_valueFunction) return 0;
  const int computed = m_valueFunction(font);
  // A damaged or missing face is asked again next time rather than remembered wrongly.
  if (computed < 0) return 0;
  // Any nonzero result, such as 5, is cached and returned as 1.
  const int value = computed != 0 ? 1 : 0;
  // When the table is full, Add fails and nothing is saved, but the computed value is still
  // returned.
  if (usable && Add(Cp932FieldText(font.faceName, CLogFont::kFaceNameSize), value) == 1) Save();
  return value;
}

int CFontSubTable::Add(std::string_view faceName, int value) {
  if (m_nCount >= kCapacity) return -1;
  auto& name = m_faceNames[static_cast<size_t>(m_nCount)];
  StoreWideField(name.data(), kFaceUnits, Cp932ToUtf16(faceName));
  // The extra unit of each 33-unit name keeps the name terminated even when all 32 units hold
  // text.
  name[kFaceUnits] = u'\0';
  m_values[static_cast<size_t>(m_nCount)] = static_cast<uint8_t>(value);
  ++m_nCount;
  return 1;
}
