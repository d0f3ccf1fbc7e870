// The pictures of the registration on disc: each character's file names, the number of
// its next picture, the character a name stands for, and the folder a list names.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "core/state/registration_panel.h"
#include "platform/text/code_page.h"

namespace {

// The extension every picture name ends with; a name that is nothing but it is skipped by each
// reader below.
constexpr std::string_view kPictureExtension = ".bmp";
// Characters that cannot stand in a file name; an entry that is one of these (below 0x80) is named
// by its hex code instead of by itself.
constexpr std::string_view kNotInFileNames = "\\/:*?\"<>|";
// The folder under the user folder used when a list names none, or names only separators.
constexpr char kDefaultFolder[] = "fontbmp";

// Lower-case hex, zero-padded to at least digits places: Hex(0x41, 4) gives "0041", Hex(0x3f, 1)
// gives "3f".
std::string Hex(uint32_t code, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*x", digits, code);
  return buf;
}

// True only for a non-empty run of ASCII digits, so a bare "_" suffix is no number.
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The number of a "_k" suffix, held at the largest int.
int NumberOf(std::string_view digits) {
  // n is long long, so the check at INT_MAX comes before any overflow: "99999999999" stops at
  // INT_MAX on its tenth digit.
  long long n = 0;
  for (char c : digits) {
    n = n * 10 + (c - '0');
    if (n > INT_MAX) return INT_MAX;
  }
  return int(n);
}

// Drops a trailing "_k" of digits: "__あ_3" gives "__あ". A bar at position 0 is kept, so "_12"
// stays "_12" rather than becoming empty.
std::string_view WithoutNumber(std::string_view stem) {
  const size_t bar = stem.rfind('_');
  if (bar != std::string_view::npos && bar > 0 && AllDigits(stem.substr(bar + 1))) return stem.substr(0, bar);
  return stem;
}

// The code point of a UTF-8 text of exactly one character; -1 otherwise.
int SingleCodePoint(std::string_view s) {
  const std::optional<std::u16string> wide = tmb::Utf8ToUtf16(s);
  if (!wide || wide->empty()) return -1;
  if (wide->size() == 1) return (*wide)[0];
  // A character outside the BMP arrives as a surrogate pair and is recombined: D83D DE00 gives
  // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  if (wide->size() == 2 && (*wide)[0] >= 0xD800 && (*wide)[0] <= 0xDBFF) {
    return 0x10000 + (((*wide)[0] - 0xD800) << 10) + ((*wide)[1] - 0xDC00);
  }
  return -1;
}

}  // namespace

std::string PictureBaseName(const CRegistrationEntry& entry, bool codeNames) {
  // Appended rather than prefixed: GCC's optimiser warns wrongly of an overlapping copy
  // on a literal put in front of a temporary string.
  std::string name = "_";
  // With codeNames 'A' gives "_0041". Otherwise a name-forbidden ASCII character gives "_" and its
  // bare hex, ':' giving "_3a", and any other character gives "__" and its text.
  if (codeNames) {
    name += Hex(entry.code, 4);
  } else if (entry.code < 0x80 && kNotInFileNames.find(char(entry.code)) != std::string_view::npos) {
    name += Hex(entry.code, 1);
  } else {
    name += '_';
    name += entry.text;
  }
  return name;
}

int LargestPictureNumber(const std::string& folder, const std::string& base) {
  std::error_code ec;
  int largest = 0;
  // Stepped with an error code: a folder that is missing or fails while it is read ends the loop
  // with what was found so far, 0 for a missing one.
  for (std::filesystem::directory_iterator it(std::filesystem::path(folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= kPictureExtension.size() || !name.ends_with(kPictureExtension)) continue;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kPictureExtension.size());
    // The bare base counts as picture 1, so the save after "__あ.bmp" is "__あ_2.bmp".
    if (stem == base) {
      largest = std::max(largest, 1);
    } else if (stem.size() > base.size() + 1 && stem.starts_with(base) && stem[base.size()] == '_' &&
               AllDigits(stem.substr(base.size() + 1))) {
      // Only digits after the base and one bar count: for base "_0041", "_0041_7.bmp" gives 7,
      // while "_00410.bmp" belongs to another base.
      largest = std::max(largest, NumberOf(stem.substr(base.size() + 1)));
    }
  }
  return largest;
}

std::string PictureFolderOf(const std::string& folder) {
  const size_t last = folder.find_last_not_of("\\/ ");
  return last == std::string::npos ? folder.substr(0, 1) : folder.substr(0, last + 1);
}

std::string CRegistrationPanel::PictureFolder() const { return PictureFolderOf(m_szFolder); }

std::vector<uint8_t> CRegistrationPanel::Registered() const {
  // An empty list reads no folder.
  if (m_entries.empty()) return {};
  // One pass over the folder: every picture's name, and that name without its "_k"
  // number, is the base name of a character that has a picture, as LargestPictureNumber
  // counts them.
  std::unordered_set<std::string> bases;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(std::filesystem::path(PictureFolder()), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= kPictureExtension.size() || !name.ends_with(kPictureExtension)) continue;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kPictureExtension.size());
    bases.emplace(stem);
    const std::string_view base = WithoutNumber(stem);
    // Each stem and its unnumbered form both go in, so "__あ_2.bmp" marks あ even after "__あ.bmp" is
    // removed.
    if (base.size() < stem.size()) bases.emplace(base);
  }
  std::vector<uint8_t> registered;
  registered.reserve(m_entries.size());
  // Matching uses the base name of the current naming option, so pictures saved under the other
  // option do not count.
  for (const CRegistrationEntry& e : m_entries) registered.push_back(bases.contains(PictureBaseName(e, m_bCodeNames)) ? 1 : 0);
  return registered;
}

std::string CRegistrationPanel::NextPicturePath(const CRegistrationEntry& entry) const {
  const std::string base = PictureBaseName(entry, m_bCodeNames);
  const std::string folder = PictureFolder();
  // Overwrite skips the folder scan, so the bare base name is reused on every save.
  const int largest = m_bOverwrite ? 0 : LargestPictureNumber(folder, base);
  // The numbers end where the int ends: the last picture is then written again.
  const std::string name = largest == 0 ? base : base + "_" + std::to_string(largest == INT_MAX ? largest : largest + 1);
  return (std::filesystem::path(folder) / std::filesystem::path(name + std::string(kPictureExtension))).string();
}

int ParsePictureName(const std::string& fileName) {
  std::string_view stem = fileName;
  if (!stem.ends_with(kPictureExtension) || stem.size() <= kPictureExtension.size()) return -1;
  stem.remove_suffix(kPictureExtension.size());
  if (stem.starts_with("__")) {
    const std::string_view rest = stem.substr(2);
    // The rest is tried whole before its "_k" number is dropped, so "__あ.bmp" and "__あ_2.bmp" both
    // give the code of あ.
    const int whole = SingleCodePoint(rest);
    return whole >= 0 ? whole : SingleCodePoint(WithoutNumber(rest));
  }
  stem = WithoutNumber(stem);
  // Otherwise the unnumbered stem must be "_" and exactly four hex digits: "_0041_2.bmp" gives
  // 0x41.
  if (stem.size() != 5 || stem[0] != '_') return -1;
  for (char c : stem.substr(1)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return -1;
  }
  return int(std::strtol(std::string(stem.substr(1)).c_str(), nullptr, 16));
}

std::string RegistrationFolderOf(const std::string& stored, const std::string& userFolder) {
  // The stored name is code page 932; separators and blanks at its end are dropped before it is
  // judged.
  std::string path = tmb::SjisToUtf8Lossy(stored);
  while (!path.empty() && (path.back() == '\\' || path.back() == '/' || path.back() == ' ')) path.pop_back();
  const bool windows = path.find('\\') != std::string::npos || (path.size() >= 2 && path[1] == ':');
  const std::filesystem::path user = std::filesystem::path(userFolder);
  if (path.empty()) return (user / kDefaultFolder).string();
  // Only an absolute path of this system is kept as it is.
  if (!windows && !path.empty() && path[0] == '/') return path;
  const size_t cut = path.find_last_of("\\/:");
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  // Any other path keeps just its last name under userFolder: "c:\x\" becomes userFolder/x, and
  // "c:" leaves nothing after its colon, so it gives fontbmp.
  return (user / std::filesystem::path(name.empty() ? kDefaultFolder : name)).string();
}

int ListRegisteredPictures(const std::string& folder, std::vector<CRegisteredPicture>& table) {
  table.clear();
  std::error_code ec;
  // Stepped with an error code, as a folder that fails while it is read must not throw.
  for (std::filesystem::directory_iterator it(std::filesystem::path(folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::directory_entry& e = *it;
    const std::string name = e.path().filename().string();
    std::error_code kind;
    // Only regular files starting with "_" are parsed; a failed type check skips the entry.
    if (!name.starts_with("_") || !e.is_regular_file(kind)) continue;
    const int code = ParsePictureName(name);
    if (code < 0) continue;
    std::u16string wide;
    // The code is turned back into UTF-16 to get its text, split into a surrogate pair above FFFF.
    if (code >= 0x10000) {
      wide = {char16_t(0xD800 + ((code - 0x10000) >> 10)), char16_t(0xDC00 + ((code - 0x10000) & 0x3FF))};
    } else {
      wide = {char16_t(code)};
    }
    // A text that fails to convert is stored empty, with its code still kept.
    table.push_back({e.path().string(), tmb::Utf16ToUtf8(wide).value_or(""), uint32_t(code)});
  }
  // Directory order is unspecified, so the table is sorted by full path, which within one folder
  // is the order of the names.
  std::sort(table.begin(), table.end(),
            [](const CRegisteredPicture& a, const CRegisteredPicture& b) { return a.path < b.path; });
  return int(table.size());
}
