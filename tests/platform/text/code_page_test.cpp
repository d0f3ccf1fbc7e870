#include "platform/text/code_page.h"

#include <gtest/gtest.h>

namespace tmb {
namespace {

// "花見" in Shift-JIS and "あ①" (a character of the NEC extension that only CP932 has).
const std::string kHanamiSjis = "\x89\xd4\x8c\xa9";
const std::string kNecSjis = "\x82\xa0\x87\x40";

TEST(CodePage, ShiftJisRoundTripsThroughUtf8AndUtf16) {
  EXPECT_EQ(SjisToUtf8(kHanamiSjis), std::string("花見"));
  EXPECT_EQ(Utf8ToSjis("花見"), kHanamiSjis);
  EXPECT_EQ(SjisToUtf16(kHanamiSjis), std::u16string(u"花見"));
  EXPECT_EQ(Utf16ToSjis(u"花見"), kHanamiSjis);
  EXPECT_EQ(SjisToUtf8(kNecSjis), std::string("あ①"));
  EXPECT_EQ(Utf8ToUtf16("ＭＳ ゴシック"), std::u16string(u"ＭＳ ゴシック"));
  EXPECT_EQ(Utf16ToUtf8(u"ＭＳ 明朝"), std::string("ＭＳ 明朝"));
}

TEST(CodePage, ConversionsOfEmptyTextGiveEmptyText) {
  EXPECT_EQ(SjisToUtf8(""), std::string());
  EXPECT_EQ(Utf16ToSjis(u""), std::string());
}

TEST(CodePage, InvalidInputIsRefusedOrReplaced) {
  // A lead byte with nothing after it, and a character Shift-JIS cannot hold.
  EXPECT_FALSE(SjisToUtf8("a\x82").has_value());
  EXPECT_FALSE(Utf8ToSjis("a😀b").has_value());
  EXPECT_EQ(SjisToUtf8Lossy("a\x82"), "a?");
  EXPECT_EQ(Utf8ToSjisLossy("a😀b"), "a?b");
  EXPECT_EQ(Utf8ToSjisLossy("书😀永", "\x1A"), "\x1A\x1A\x89\x69") << "one replacement for each character";
  EXPECT_FALSE(Utf8ToUtf16("\xff").has_value());
}

TEST(CodePage, LeadBytesAreTheShiftJisRanges) {
  struct Case {
    unsigned char byte;
    bool lead;
  } cases[] = {{0x00, false}, {0x41, false}, {0x80, false}, {0x81, true}, {0x9F, true},
               {0xA0, false}, {0xDF, false}, {0xE0, true},  {0xFC, true}, {0xFD, false}};
  for (const Case& c : cases) EXPECT_EQ(IsSjisLeadByte(c.byte), c.lead) << int(c.byte);
}

TEST(CodePage, BoundedLengthStopsAtTheFieldEnd) {
  char field[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(BoundedLength(field, 4), 4u);
  field[2] = 0;
  EXPECT_EQ(BoundedLength(field, 4), 2u);
}

// 书 and 月 take three bytes each: a cut inside one ends before it.
TEST(CodePage, AUtf8HeadNeverCutsACharacterInTwo) {
  const std::string text = "a\xE4\xB9\xA6\xE6\x9C\x88";  // a书月
  const struct {
    size_t max;
    std::string head;
  } cases[] = {{0, ""}, {1, "a"}, {3, "a"}, {4, "a\xE4\xB9\xA6"}, {6, "a\xE4\xB9\xA6"}, {7, text}, {100, text}};
  for (const auto& c : cases) EXPECT_EQ(Utf8Head(text, c.max), c.head) << c.max;
}

}  // namespace
}  // namespace tmb
