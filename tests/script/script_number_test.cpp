/*
 * Runs a table of strings through ParseLeadingNumber and checks the value it reads together with
 * the bytes it consumes.
 */
#include "script/script_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace qe {
namespace {

TEST(ScriptNumber, ReadsLeadingDecimalNumbers) {
  struct Case {
    const char* text;
    int32_t value;
    // Skipped blanks and the sign count too, so "  12x" gives 2 + 2 = 4. A sign without digits
    // consumes nothing.
    size_t length;
  } const cases[] = {
      {"12", 12, 2},
      {"  12x", 12, 4},
      {"-5,3", -5, 2},
      {"+7", 7, 2},
      {"", 0, 0},
      {"abc", 0, 0},
      {"-", 0, 0},
      {"0", 0, 1},
      {"99999999999", std::numeric_limits<int32_t>::max(), 11},
      {"-2147483648", std::numeric_limits<int32_t>::min(), 11},
      {"-99999999999", std::numeric_limits<int32_t>::min(), 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedNumber n = ParseLeadingNumber(c.text);
    EXPECT_EQ(n.value, c.value);
    EXPECT_EQ(n.length, c.length);
  }
}

}  // namespace
}  // namespace qe
