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

}  // namespace
}  // namespace qe
