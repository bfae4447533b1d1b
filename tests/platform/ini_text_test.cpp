#include "platform/ini_text.h"

#include <gtest/gtest.h>

#include <string>

namespace qe {
namespace {

// Files written by other editors: a byte-order mark, CR LF or lone CR line ends. Each must
// give its values and take a change without losing or repeating anything.
TEST(IniText, ByteOrderMarksAndLineEndsAreReadAndKept) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> stored;  // V of S before the change
    std::string want;                   // after setting V of S to 1
  };
  const std::string bom = "\xEF\xBB\xBF";
  const Case cases[] = {
      {"mark", bom + "[S]\nV=0\n", "0", bom + "[S]\nV=1\n"},
      {"mark, value added", bom + "[S]\nA=0\n", std::nullopt, bom + "[S]\nA=0\nV=1\n"},
      {"mark only", bom, std::nullopt, bom + "[S]\nV=1\n"},
      {"mark and CR", bom + "[S]\rV=0\r", "0", bom + "[S]\rV=1\r"},
      {"CR", "[S]\rA=0\rV=0\r[T]\rV=2\r", "0", "[S]\rA=0\rV=1\r[T]\rV=2\r"},
      {"CR, value added", "[S]\rA=0\r\r[T]\rB=0", std::nullopt, "[S]\rA=0\rV=1\r\r[T]\rB=0\r"},
      {"CR, section added", "[T]\rA=0", std::nullopt, "[T]\rA=0\r\r[S]\rV=1\r"},
      {"CR LF", "[S]\r\nA=0\r\n", std::nullopt, "[S]\r\nA=0\r\nV=1\r\n"},
      {"CR LF, replaced", "[S]\r\nV=0\r\nA=0", "0", "[S]\r\nV=1\r\nA=0\r\n"},
      // Mixed ends: every line keeps its own, new ones take the first line's.
      {"mixed", "[S]\nV=0\r\nA=0\r", "0", "[S]\nV=1\r\nA=0\r"},
      {"mixed, value added", "[S]\r\nA=0\n", std::nullopt, "[S]\r\nA=0\nV=1\r\n"},
      {"CR CR LF", "[S]\r\r\nV=0\r\n", "0", "[S]\r\r\nV=1\r\n"},
      // A mark elsewhere than at the start is part of the line.
      {"late mark", "[S]\n" + bom + "V=0\n", std::nullopt, "[S]\n" + bom + "V=0\nV=1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindIniValue(c.text, "S", "V"), c.stored);
    std::string changed = SetIniValue(c.text, "S", "V", "1");
    EXPECT_EQ(changed, c.want);
    EXPECT_EQ(FindIniValue(changed, "S", "V"), "1");
    // A second change touches the same line.
    EXPECT_EQ(FindIniValue(SetIniValue(changed, "S", "V", "2"), "S", "V"), "2");
    EXPECT_EQ(SetIniValue(changed, "S", "V", "1"), changed);
  }
}

}  // namespace
}  // namespace qe
