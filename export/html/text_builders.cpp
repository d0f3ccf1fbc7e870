/*
 * Small appenders that write line ends, indentation, locale-free numbers and CSS rgb colours onto
 * a string the HTML and SVG writers build.
 */
#include "export/html/text_builders.h"

#include <array>
#include <charconv>

namespace {

constexpr int kDefaultDecimals = 6;

}  // namespace

void AppendCrLf(std::string& text) { text += "\r\n"; }

void AppendIndent(std::string& text, int n) {
  if (n < 0) {
    AppendCrLf(text);
  } else {
    text.append(size_t(n), ' ');
  }
}

void AppendFloat(std::string& text, double value, int decimals) {
  // Any count outside 0 to 3, negatives included, falls back to six decimals: decimals 5 gives 6.
  if (decimals < 0 || decimals > 3) decimals = kDefaultDecimals;
  // Wide enough for the largest double in fixed notation.
  std::array<char, 400> digits{};
  // std::to_chars ignores the locale, so the decimal mark is always a point.
  auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
  // If the conversion fails, "0" is written instead.
  if (ec != std::errc()) {
    text += "0";
    return;
  }
  text.append(digits.data(), size_t(end - digits.data()));
}

void AppendByte(std::string& text, int value) { text += std::to_string(value); }

void AppendRgb(std::string& text, tmb::Colour colour) {
  text += "\"rgb(";
  // Red comes from the low byte, then green, then blue: 0x00FF8000 gives "rgb(0,128,255)".
  AppendByte(text, int(colour & 0xFF));
  text += ",";
  AppendByte(text, int((colour >> 8) & 0xFF));
  text += ",";
  AppendByte(text, int((colour >> 16) & 0xFF));
  text += ")\"";
}
