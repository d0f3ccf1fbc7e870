#include "platform/text/user_text.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "platform/text/code_page.h"

namespace tmb {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool BeyondAscii(std::string_view bytes) {
  return std::ranges::any_of(bytes, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// lines (their ends already the form's) as the bytes of a file in form; nullopt when code
// page 932 lacks one of its characters.
std::optional<std::string> Encode(const std::string& lines, const UserTextForm& form) {
  if (form.encoding == TextEncoding::kCodePage932) return Utf8ToSjis(lines);
  return form.marked ? std::string(kUtf8Mark) + lines : lines;
}

}  // namespace

UserText RecogniseUserText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return {TextEncoding::kUtf8, bytes.substr(kUtf8Mark.size())};
  // Japanese text in UTF-8 is often valid code page 932 as well ("山川木" would read as
  // "螻ｱ蟾晄惠"), while code page 932 text beyond ASCII is hardly ever valid UTF-8.
  if (BeyondAscii(bytes) && Utf8ToUtf16(bytes).has_value()) return {TextEncoding::kUtf8, bytes};
  return {TextEncoding::kCodePage932, bytes};
}

UserTextForm UserTextFormOf(std::string_view bytes) {
  UserTextForm form;
  form.encoding = RecogniseUserText(bytes).encoding;
  form.marked = bytes.starts_with(kUtf8Mark);
  const size_t end = bytes.find('\n');
  form.crlf = end != std::string_view::npos && end > 0 && bytes[end - 1] == '\r';
  return form;
}

UserTextFile EncodeUserText(std::string_view text, const UserTextForm& form) {
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n' && form.crlf) lines += '\r';
    lines += text[i];
  }
  // Code page 932 lacks characters, gives some back as others ("〜" as "～", "¥" as a
  // backslash) and has byte runs that read as UTF-8 ("ﾃｩ" as "é"); UTF-8 without its mark
  // loses a leading U+FEFF to the reader. Each form is taken only when it reads back.
  const UserTextForm utf8{TextEncoding::kUtf8, false, form.crlf};
  const UserTextForm marked{TextEncoding::kUtf8, true, form.crlf};
  for (const UserTextForm& f : {form, utf8}) {
    std::optional<std::string> bytes = Encode(lines, f);
    if (bytes && UserTextToUtf8(*bytes) == lines) return {f, std::move(*bytes)};
  }
  return {marked, *Encode(lines, marked)};
}

std::string UserTextToUtf8(std::string_view bytes) {
  const UserText file = RecogniseUserText(bytes);
  return file.encoding == TextEncoding::kUtf8 ? Utf8Lossy(file.text) : SjisToUtf8Lossy(file.text);
}

std::string UserTextToCp932(std::string_view bytes) {
  const UserText file = RecogniseUserText(bytes);
  return file.encoding == TextEncoding::kUtf8 ? Utf8ToSjisLossy(file.text) : std::string(file.text);
}

}  // namespace tmb
