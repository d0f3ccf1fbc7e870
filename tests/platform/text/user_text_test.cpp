#include "platform/text/user_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/code_page.h"

namespace tmb {
namespace {

// A user's text file in each form it comes in, and how it reads. "山川木" in UTF-8 happens
// to be valid code page 932 as well ("螻ｱ蟾晄惠"): it still reads as the UTF-8 it is.
TEST(UserText, UTF8WithItsMarkOrWithoutIsReadAsUTF8EvenWhereCodePage932ReadsItToo) {
  const std::string sjis = Utf8ToSjis("永一").value();
  const std::string both = "山川木";
  ASSERT_TRUE(SjisToUtf8(both).has_value());
  const std::string utf8Only = "一二三";
  ASSERT_FALSE(SjisToUtf8(utf8Only).has_value());
  const struct {
    const char* what;
    std::string bytes;
    TextEncoding encoding;
    std::string utf8;  // UserTextToUtf8
  } cases[] = {
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + both, TextEncoding::kUtf8, both},
      {"UTF-8 without", utf8Only, TextEncoding::kUtf8, utf8Only},
      {"code page 932", sjis, TextEncoding::kCodePage932, "永一"},
      {"valid as both", both, TextEncoding::kUtf8, both},
      {"plain ASCII", "abc\r\n", TextEncoding::kCodePage932, "abc\r\n"},
      {"the mark on damaged UTF-8", "\xEF\xBB\xBF" "a\xFF" "b", TextEncoding::kUtf8, "a?b"},
      {"neither", "a\x82", TextEncoding::kCodePage932, "a?"},
      {"nothing", "", TextEncoding::kCodePage932, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const UserText file = RecogniseUserText(c.bytes);
    EXPECT_EQ(file.encoding, c.encoding);
    EXPECT_EQ(UserTextToUtf8(c.bytes), c.utf8);
    // Code page 932 text keeps its own bytes; UTF-8 text is converted.
    const std::string cp932 = UserTextToCp932(c.bytes);
    if (c.encoding == TextEncoding::kCodePage932) {
      EXPECT_EQ(cp932, c.bytes);
    } else {
      EXPECT_EQ(cp932, Utf8ToSjisLossy(c.utf8));
    }
  }
}

TEST(UserText, CharactersCodePage932LacksBecomeQuestionMarks) {
  EXPECT_EQ(UserTextToCp932("\xEF\xBB\xBF" "a😀永"), "a?" + Utf8ToSjis("永").value());
}

// A file's form: its encoding, the UTF-8 mark, and CR LF when its first line ends so.
TEST(UserText, TheFormOfAFileIsItsEncodingItsMarkAndItsFirstLineEnd) {
  const auto utf8 = TextEncoding::kUtf8, cp932 = TextEncoding::kCodePage932;
  const struct {
    const char* what;
    std::string bytes;
    UserTextForm form;
  } cases[] = {
      {"UTF-8 with its mark and CR LF", "\xEF\xBB\xBF" "a\r\nb\n", {utf8, true, true}},
      {"UTF-8 without, LF", "书\n月\r\n", {utf8, false, false}},
      {"code page 932 with CR LF", Utf8ToSjis("永\r\n一").value(), {cp932, false, true}},
      {"a lone CR before the first CR LF", "a\rb\r\n", {cp932, false, true}},
      {"CR LF first at the end", "ab\r\n", {cp932, false, true}},
      {"no line end", "ab\r", {cp932, false, false}},
      {"damaged UTF-8 behind the mark", "\xEF\xBB\xBF" "\xFF\r\n", {utf8, true, true}},
      {"damaged, no mark", "a\x82\n", {cp932, false, false}},
      {"nothing", "", {cp932, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const UserTextForm form = UserTextFormOf(c.bytes);
    EXPECT_EQ(form.encoding, c.form.encoding);
    EXPECT_EQ(form.marked, c.form.marked);
    EXPECT_EQ(form.crlf, c.form.crlf);
  }
}

// A text is written in the form of its file when that reads back as the same text, else
// in UTF-8: nothing the user sees is lost or changed on the way to the file and back.
TEST(UserText, ATextIsWrittenInItsFilesFormWhereThatReadsBackAsItElseInUTF8) {
  const auto utf8 = TextEncoding::kUtf8, cp932 = TextEncoding::kCodePage932;
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    std::string text;
    UserTextForm wanted;
    UserTextForm written;
    std::string bytes;
  } cases[] = {
      {"UTF-8 with its mark", "书乐€😀月\n", {utf8, true, false}, {utf8, true, false}, mark + "书乐€😀月\n"},
      {"UTF-8 code page 932 holds too", "永一", {utf8, false, false}, {utf8, false, false}, "永一"},
      {"code page 932 holding every character", "永一", {cp932, false, false}, {cp932, false, false},
       Utf8ToSjis("永一").value()},
      {"code page 932 lacking one", "永😀", {cp932, false, false}, {utf8, false, false}, "永😀"},
      {"a wave dash code page 932 gives back as a full-width tilde", "〜", {cp932, false, false},
       {utf8, false, false}, "〜"},
      {"a yen sign code page 932 gives back as a backslash", "¥1", {cp932, false, false}, {utf8, false, false},
       "¥1"},
      {"half-width kana whose code page 932 bytes read as UTF-8", "ﾃｩ", {cp932, false, false},
       {utf8, false, false}, "ﾃｩ"},
      {"CR LF line ends kept", "永\n一\n", {cp932, false, true}, {cp932, false, true},
       Utf8ToSjis("永\r\n一\r\n").value()},
      {"CR LF kept when UTF-8 is needed", "书\n", {cp932, false, true}, {utf8, false, true}, "书\r\n"},
      {"LF line ends kept", "a\r\nb", {cp932, false, false}, {cp932, false, false}, "a\nb"},
      {"a leading U+FEFF keeps the mark in front of it", "\uFEFF永", {utf8, false, false}, {utf8, true, false},
       mark + "\uFEFF永"},
      {"nothing", "", {cp932, false, false}, {cp932, false, false}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const UserTextFile file = EncodeUserText(c.text, c.wanted);
    EXPECT_EQ(file.bytes, c.bytes);
    EXPECT_EQ(file.form.encoding, c.written.encoding);
    EXPECT_EQ(file.form.marked, c.written.marked);
    EXPECT_EQ(file.form.crlf, c.written.crlf);
    // Read back, the file holds the text in the form it was written in.
    std::string lines = UserTextToUtf8(file.bytes);
    std::erase(lines, '\r');
    std::string text = c.text;
    std::erase(text, '\r');
    EXPECT_EQ(lines, text);
    const UserTextForm read = UserTextFormOf(file.bytes);
    EXPECT_EQ(read.marked, file.form.marked);
    if (c.text.find('\n') != std::string::npos) {
      EXPECT_EQ(read.crlf, file.form.crlf);
    }
  }
}

}  // namespace
}  // namespace tmb
