/*
 * Pins down the helpers that take command arguments apart, calling each on literal text or numbers
 * with no engine running. Most cases sit in tables walked by a loop, and a trace or streamed value
 * names the failing row. The computed jump tests instead work on byte offsets, so they build a
 * small NUL-separated script first and compare landing positions with the recorded line starts.
 */
#include "script/command_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qe {
namespace {

TEST(CommandArgs, SplitsScriptNameAndLabel) {
  struct Case {
    const char* argument;
    const char* name;
    const char* label;  // null: no label
  } const cases[] = {
      {"S001", "S001", nullptr},
      {"S001:START", "S001", "START"},
      {"S001 junk", "S001", nullptr},
      {":START", "", "START"},
      {"", "", nullptr},
      {"S001:", "S001", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    const ScriptJump t = SplitScriptJump(c.argument);
    EXPECT_EQ(t.name, c.name);
    // An empty label differs from an absent one: "S001:" yields "" while "S001" yields none.
    // Stopping here on a mismatch keeps the dereference below off an empty optional.
    ASSERT_EQ(t.label.has_value(), c.label != nullptr);
    if (c.label) {
      EXPECT_EQ(*t.label, c.label);
    }
  }
}

// Only a missing "$" means there is no name variable; a "$" with no usable digit still selects
// variable 0, just as "$0" does.
TEST(CommandArgs, CallThroughANameVariable) {
  EXPECT_EQ(CallNameVariable("$7"), 7);
  EXPECT_EQ(CallNameVariable("$0:L"), 0);
  EXPECT_EQ(CallNameVariable("$x"), 0);  // not a digit: name variable 0
  EXPECT_EQ(CallNameVariable("$"), 0);
  EXPECT_EQ(CallNameVariable("S001"), std::nullopt);
  EXPECT_EQ(CallNameVariable(""), std::nullopt);
}

TEST(CommandArgs, SleepLastsOneIdleTickPer30Milliseconds) {
  // Division drops the remainder, so 89 ms gives 2 ticks. Anything under 30 ms, negatives
  // included, gives -1 and not 0.
  const std::pair<int32_t, int32_t> cases[] = {{29, -1}, {0, -1},     {30, 1},  {60, 2},
                                               {89, 2},  {3000, 100}, {-60, -1}};
  for (auto [ms, ticks] : cases) EXPECT_EQ(SleepTicksFor(ms), ticks) << ms;
}

TEST(CommandArgs, NameAssignmentTakesOneDigitAndTheText) {
  const auto a = ParseNameAssignment("3 Hanako");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->variable, 3);
  EXPECT_EQ(a->text, "Hanako");
  const auto empty = ParseNameAssignment("0");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->text, "");
  // A second digit, a sign, a leading letter or empty text rejects the assignment, whereas a lone
  // digit is accepted with empty text.
  for (const char* bad : {"12 x", "-1 x", "x y", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseNameAssignment(bad).has_value());
  }
}

TEST(CommandArgs, SplitsAConditionalLine) {
  struct Case {
    std::string argument;
    IfRestKind kind;
    const char* condition;
    std::string rest;
  } const cases[] = {
      {"(V001==1) *go L1", IfRestKind::kLine, "V001==1", "*go L1"},
      {"(V001==1)   !V002=3", IfRestKind::kLine, "V001==1", "!V002=3"},
      {"(F001) @se SEH101", IfRestKind::kLine, "F001", "@se SEH101"},
      {"(V001<2) LABEL", IfRestKind::kLabel, "V001<2", "LABEL"},
      {"(V001<2)", IfRestKind::kLabel, "V001<2", ""},
      {"(V001==1 *go L1", IfRestKind::kInvalid, "", ""},
      {"(V001) *se " + std::string(200, 'x'), IfRestKind::kInvalid, "V001",
       "*se " + std::string(200, 'x')},
      {"(" + std::string(200, '1') + ") *end", IfRestKind::kInvalid, "", ""},
  };
  // A rest starting with a command or "!" is a line; other text, even none, is a label. An
  // overlong rest is invalid yet keeps its condition, while an overlong or unclosed condition
  // leaves both parts empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    const IfSplit s = SplitIfArgument(c.argument);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.condition, c.condition);
    EXPECT_EQ(s.rest, c.rest);
  }
}

// Builds a script from lines, each ended by NUL, and gives the offset of every line.
struct Script {
  std::string bytes;
  std::vector<size_t> starts;
  explicit Script(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      // Taken before the append, so it is the offset of the line's first byte.
      starts.push_back(bytes.size());
      bytes += line;
      bytes.push_back('\0');
    }
  }
};

TEST(CommandArgs, ComputedJumpLandsInsideTheChosenCase) {
  // The lines start at 0, 6, 8, 14, 16, 22, 24, 30 and 32. From offset 6, case 1 lands at 16, just
  // past the second "{". Numbers without a case land at 24, after the "}", so the later "{" is not
  // counted as case 2.
  const Script s({"*cjmp", "{", "case0", "{", "case1", "}", "after", "{", "later"});
  const size_t read_pos = s.starts[1];
  const std::pair<int32_t, size_t> cases[] = {
      {0, s.starts[2]}, {1, s.starts[4]}, {2, s.starts[6]}, {5, s.starts[6]}, {-1, s.starts[6]}};
  for (auto [n, target] : cases) EXPECT_EQ(ComputedJumpTarget(s.bytes, read_pos, n), target) << n;
}

TEST(CommandArgs, ComputedJumpWithoutClosingBraceStaysInTheScript) {
  const Script s({"*cjmp", "{", "case0"});
  EXPECT_EQ(ComputedJumpTarget(s.bytes, s.starts[1], 0), s.starts[2]);
  // With no such case and no "}", the jump stops at the script's size, here 14.
  EXPECT_EQ(ComputedJumpTarget(s.bytes, s.starts[1], 3), s.bytes.size());
  EXPECT_EQ(ComputedJumpTarget(s.bytes, s.bytes.size(), 0), s.bytes.size());
  // A "}" as the very last byte, without its NUL, still ends inside the script.
  const std::string cut = std::string("{\0x\0}", 5);
  EXPECT_EQ(ComputedJumpTarget(cut, 0, 4), cut.size());
}

TEST(CommandArgs, ReadMarkRange) {
  EXPECT_TRUE(IsReadMarkNumber(0));
  EXPECT_TRUE(IsReadMarkNumber(80000));
  EXPECT_FALSE(IsReadMarkNumber(80001));
  EXPECT_FALSE(IsReadMarkNumber(-1));
}

}  // namespace
}  // namespace qe
