#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace qe {
namespace {

TEST(Cp932, RoundTripsJapaneseAndAscii) {
  std::string sjis;
  ASSERT_TRUE(Utf8ToCp932("終了 abc ｱ", &sjis));
  EXPECT_EQ(sjis, "\x8f\x49\x97\xb9 abc \xb1");
  EXPECT_EQ(Cp932ToUtf8(sjis), "終了 abc ｱ");
}

TEST(Cp932, ReportsTheOffsetOfAnUnencodableCharacter) {
  std::string sjis;
  size_t bad = 0;
  EXPECT_FALSE(Utf8ToCp932("ab😀c", &sjis, &bad));
  EXPECT_EQ(bad, 2u);
  EXPECT_FALSE(Utf8ToCp932("a\xff", &sjis, &bad));
  EXPECT_EQ(bad, 1u);
}

TEST(Cp932, MarksBytesThatAreNotCp932) {
  EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");  // lead byte without its trail
  EXPECT_EQ(Cp932ToUtf8("\x81z"), "】");
}

// One decoder used for many texts, broken ones among them, gives each what Cp932ToUtf8 does.
TEST(Cp932, OneDecoderForManyTextsConvertsEachAlike) {
  const std::string texts[] = {"a\x81", "\x82\xA0",     "\x81", "\x81\x20", "\xFF\xFE",
                               "",      Sjis("今日は"), "\x82", "abc",      "\x81z"};
  Cp932Decoder decoder;
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& text : texts)
      EXPECT_EQ(decoder.ToUtf8(text), Cp932ToUtf8(text)) << text;
  }
}

}  // namespace
}  // namespace qe
