/*
 * Tests the string builders that append to a std::string: fixed-point numbers that match printf in
 * the C locale and keep a point under a decimal-comma locale, quoted rgb colours, indents, byte
 * values and CRLF line ends.
 */
#include "export/html/text_builders.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

TEST(TextBuilders, FloatsTakeTheirDecimalsAndAPoint) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // Each case starts from "x=" so the number must be appended after existing text, not written
  // over it; 0.125 gives "0.12" because the halfway case rounds to even.
  const Case cases[] = {
      {3.14159, 0, "3"},    {3.14159, 1, "3.1"},     {3.14159, 2, "3.14"},  {3.14159, 3, "3.142"},
      {3.14159, 7, "3.141590"}, {-2.5, 2, "-2.50"},  {-0.001, 2, "-0.00"},   {1234567.891, 2, "1234567.89"},
      {0.125, 2, "0.12"},  // the double nearest 0.125 rounds to even
  };
  for (const Case& c : cases) {
    std::string text = "x=";
    AppendFloat(text, c.value, c.decimals);
    EXPECT_EQ(text, std::string("x=") + c.text) << c.value << " " << c.decimals;
  }
  // The same text as printf's "%.0f" to "%.3f" (the test runs in the C locale).
  for (double value : {-0.001, -0.0049, -0.5, 2.675, -2.675, 0.0, -0.0, 1e10 / 3, -123.4565}) {
    // snprintf with "%.*f" is the reference, so negative zero, values just below zero such as
    // -0.0049, and halves such as 2.675 must round exactly as the C library does.
    for (int decimals = 0; decimals <= 3; ++decimals) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
      std::string text;
      AppendFloat(text, value, decimals);
      EXPECT_EQ(text, expected) << value << " " << decimals;
    }
  }
}

TEST(TextBuilders, NumbersKeepTheirPointUnderADecimalCommaLocale) {
  // The current locale name is copied before it is changed, because a later setlocale call may
  // overwrite the string it points to.
  const char* saved = std::setlocale(LC_ALL, nullptr);
  const std::string restore = saved ? saved : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  std::string text;
  AppendFloat(text, 1.5, 2);
  // The locale is put back before any expectation, so a failed check cannot leave the
  // decimal-comma locale in force for later tests.
  std::setlocale(LC_ALL, restore.c_str());
  EXPECT_EQ(std::string(probe), "1,5");  // the locale is in force
  EXPECT_EQ(text, "1.50");
}

TEST(TextBuilders, ColoursIndentsAndLineEnds) {
  std::string text;
  // The low byte is red: 0x0000FF gives rgb(255,0,0), and 0x00C08040 gives red 0x40=64, green
  // 0x80=128, blue 0xC0=192.
  AppendRgb(text, 0x0000FF);
  EXPECT_EQ(text, "\"rgb(255,0,0)\"");
  text.clear();
  AppendRgb(text, 0x00C08040);
  EXPECT_EQ(text, "\"rgb(64,128,192)\"");
  text.clear();
  AppendIndent(text, 3);
  AppendByte(text, 200);
  // The expected text shows that an indent of -1 appends a CRLF, not spaces, so two line ends
  // follow "200".
  AppendIndent(text, -1);
  AppendCrLf(text);
  EXPECT_EQ(text, "   200\r\n\r\n");
}

}  // namespace
