/*
 * Runs short script texts through the expression, assignment-list and condition evaluators and
 * checks three results: the returned value, what was stored, and what was logged. Each test first
 * fills variables and flags in the fixture, then passes text with the shared context. That context
 * works on the fixture's own store, generator and log, so a call sees whatever earlier calls in
 * the same test left behind. Malformed text shows up in two ways, as a logged error with
 * evaluation going on, or as a thrown ConversionError that ends the call.
 */
#include "script/expression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "script/conversion_error.h"

namespace qe {
namespace {

class ExpressionTest : public ::testing::Test {
 protected:
  VariableState vars;
  RandomGenerator random;
  DeveloperErrorLog log;
  // Must stay below the three members it is built from, because members are initialised in
  // declaration order.
  ExpressionContext ctx{vars, random, log};

  // Copies the log into a vector so that one comparison covers the number, order and text of the
  // errors.
  std::vector<std::string> Errors() const { return {log.errors.begin(), log.errors.end()}; }
};

const std::vector<std::string> kNoErrors;
const std::vector<std::string> kInvalid = {Sjis("無効数式")};
const std::vector<std::string> kAssignError = {Sjis("代入エラー")};

// Operators have no precedence: 2+3*4 is (2+3)*4 = 20. Division truncates toward zero, so -7/2 is
// -3, and products keep only the low 32 bits, so 65536*65536 is 0.
TEST_F(ExpressionTest, ArithmeticIsLeftToRightWithWrappingAndZeroDivision) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // The minimum divided by -1 has no int32_t result and is undefined in plain C++; the evaluator
  // has to yield the minimum again, and 0 for the remainder.
  vars.V(0) = kMin;
  vars.V(1) = -1;
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"10/3", 3},
      {"-7/2", -3},
      {"-7%2", -1},
      {"7%0", 0},
      {"7/0", 0},
      {"2+3*4", 20},
      {"10-2-3", 5},
      {"5_&3", 1},
      {"5_|3", 7},
      {"5_X3", 6},
      {"", 0},
      {"-5", -5},
      {"2147483647+1", kMin},
      {"65536*65536", 0},
      {"V000/V001", kMin},
      {"V000%V001", 0},
      {"V000-1", std::numeric_limits<int32_t>::max()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Evaluate(c.text, ctx), c.expected) << c.text;
  }
  // Division by zero, overflow and an empty text give a value without logging anything.
  EXPECT_EQ(Errors(), kNoErrors);
}

TEST_F(ExpressionTest, EveryTerminatorEndsTheExpression) {
  // NUL is appended separately because it also ends an expression but cannot be seen in the
  // literal.
  for (const char terminator : std::string("!&,;<=>]|", 9) + std::string(1, '\0')) {
    const std::string text = std::string("12+3") + terminator + "40";
    const EvaluationResult result = EvaluatePrefix(text, ctx);
    EXPECT_EQ(result.value, 15) << terminator;
    // The end is the index of the terminator itself, not the position after it: "12+3" fills 0 to
    // 3.
    EXPECT_EQ(result.end, 4u) << terminator;
  }
}

// An index has a fixed number of digits, and a further digit is appended to the value read: V0012
// is V001 (4) followed by 2, giving 42, and G12 is G1 (3) followed by 2, giving 32. Digits in
// front of a variable are dropped, so 12V001 is 4.
TEST_F(ExpressionTest, OperandsReadTheStoreAndTheFlags) {
  vars.V(1) = 4;
  vars.S(50) = 7;
  vars.G(1) = 3;
  vars.V(2) = 2005;  // P002 -> S005
  vars.S(5) = 9;
  vars.V(3) = 1500;  // P003 -> the unnamed range
  vars.store[1500] = 11;
  vars.flagsE.Set(999);
  vars.flagsF.Set(10);
  vars.flagsT.Set(9999);
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"V001+2*3", 18}, {"S050", 7},    {"G12", 32},       {"V0012", 42},
      {"P002", 9},      {"P003", 11},   {"E999", 1},       {"E998", 0},
      {"F010+F011", 1}, {"T9999*5", 5}, {"100+V001", 104}, {"12V001", 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Evaluate(c.text, ctx), c.expected) << c.text;
  }
  EXPECT_EQ(Errors(), kNoErrors);
}

// One error voids the whole expression: V001+P003 gives 0, not the 5 already read. Parentheses are
// refused here although conditions accept them, and the last text ends in a full-width CP932
// digit, which does not count as a digit.
TEST_F(ExpressionTest, InvalidCharactersAndOperandsReportAndGiveZero) {
  vars.V(1) = 5;
  vars.V(3) = VariableState::kStoreSize;  // P003 points past the store
  vars.V(4) = -1;
  for (const char* text : {" 1", "1+a", "(1)", "1_Y2", "2_", "v001", "V001+P003", "P004", "R0",
                           "R000", "3+\x82\x50"}) {
    log.Clear();
    EXPECT_EQ(Evaluate(text, ctx), 0) << text;
    EXPECT_EQ(Errors(), kInvalid) << text;
  }
}

// The index characters are taken by count before they are checked, so an operator can land inside
// the field.
TEST_F(ExpressionTest, IndexThatIsNotAllDigitsThrows) {
  for (const char* text : {"V1+2", "V01", "S0A1", "T001", "G", "GX", "E-01", "P", "R", "R+1",
                           "V00\0"
                           "1"}) {
    EXPECT_THROW(Evaluate(text, ctx), ConversionError) << text;
  }
  // Catches the error again to read its text: V takes three characters, so the reported field is
  // "1+2", operator included.
  try {
    Evaluate("V1+2", ctx);
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.text(), "1+2");
  }
}

// Two generators with the same seed stay in step only while both draw equally often.
TEST_F(ExpressionTest, RandomOperandDrawsFromTheGenerator) {
  random.Seed(12345);
  RandomGenerator reference;
  reference.Seed(12345);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Evaluate("R1", ctx), 0);
    // R1 can only give 0 but still uses up a draw, so the reference must draw too.
    reference.Next();
    const int32_t value = Evaluate("R100", ctx);
    EXPECT_EQ(value, reference.Next() % 100);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 100);
  }
  // Up to six digits belong to the bound; a seventh is appended to the value.
  random.Seed(7);
  reference.Seed(7);
  // R999999 is drawn first, then the 5 is appended as a digit, hence times 10 plus 5.
  EXPECT_EQ(Evaluate("R9999995", ctx), reference.Next() % 999999 * 10 + 5);
}

TEST_F(ExpressionTest, AssignmentListRunsInOrder) {
  const AssignmentOutcome outcome = ExecuteAssignments("V001=5;F010=1;S050=V001+1;G3=V001*2", ctx);
  EXPECT_EQ(vars.V(1), 5);
  EXPECT_TRUE(vars.flagsF.Test(10));
  // Sees the V001 stored just before it in the same list: 5+1 = 6.
  EXPECT_EQ(vars.S(50), 6);
  EXPECT_EQ(vars.G(3), 10);
  EXPECT_FALSE(outcome.menuStateChanged);
  const std::vector<AssignmentRecord> history(log.assignments.begin(), log.assignments.end());
  EXPECT_EQ(history,
            (std::vector<AssignmentRecord>{{'V', 1, 5}, {'F', 10, 1}, {'S', 50, 6}, {'G', 3, 10}}));
  EXPECT_EQ(Errors(), kNoErrors);
}

TEST_F(ExpressionTest, AssignmentTextIsUpperCasedAndBlanksRemoved) {
  // The bytes 81 40 are the full-width space of CP932, removed like blanks and tabs. The last
  // value becomes V001_X1, 5 xor 1 = 4, and the empty item after the final semicolon is no error.
  ExecuteAssignments("v001 = 5 ;\tf010\t=\t1;\x81\x40s002\x81\x40=\x81\x40v001 _x 1;", ctx);
  EXPECT_EQ(vars.V(1), 5);
  EXPECT_TRUE(vars.flagsF.Test(10));
  EXPECT_EQ(vars.S(2), 4);
  EXPECT_EQ(Errors(), kNoErrors);
}

// A value other than 0 or 1 leaves the flag as it was; E and T log an error, F stays silent. The
// clearing row comes last because flags carry over from row to row.
TEST_F(ExpressionTest, FlagAssignmentsTakeOnlyZeroAndOne) {
  vars.flagsE.Set(10);
  vars.flagsF.Set(10);
  vars.flagsT.Set(10);
  const struct {
    const char* text;
    bool e, f, t;
    const std::vector<std::string>& errors;
    size_t stores;
  } cases[] = {
      {"F010=2", true, true, true, kNoErrors, 0},
      {"E010=2", true, true, true, kAssignError, 0},
      {"T0010=-1", true, true, true, kAssignError, 0},
      {"E010=0;F010=0;T0010=0", false, false, false, kNoErrors, 3},
  };
  for (const auto& c : cases) {
    log.Clear();
    ExecuteAssignments(c.text, ctx);
    EXPECT_EQ(vars.flagsE.Test(10), c.e) << c.text;
    EXPECT_EQ(vars.flagsF.Test(10), c.f) << c.text;
    EXPECT_EQ(vars.flagsT.Test(10), c.t) << c.text;
    EXPECT_EQ(Errors(), c.errors) << c.text;
    EXPECT_EQ(log.assignments.size(), c.stores) << c.text;
  }
}

TEST_F(ExpressionTest, IndirectAndInvalidTargets) {
  vars.V(5) = 2010;
  vars.V(6) = VariableState::kStoreSize;
  // P005 goes through V005 = 2010 to S010. The next three items each log an error (unknown letter,
  // target past the store, no equals sign), yet V002=1 still runs.
  ExecuteAssignments("P005=7;X001=1;P006=3;V001;V002=1", ctx);
  EXPECT_EQ(vars.S(10), 7);
  EXPECT_EQ(vars.V(2), 1);
  EXPECT_EQ(Errors(), (std::vector<std::string>(3, Sjis("代入エラー"))));
  // An expression error in the value still stores its 0.
  vars.V(3) = 9;
  log.Clear();
  ExecuteAssignments("V003=1+a", ctx);
  EXPECT_EQ(vars.V(3), 0);
  EXPECT_EQ(Errors(), kInvalid);
}

// S000 and S028 raise the flag, also when reached indirectly: P007 resolves through V007 = 2028 to
// S028. V028 shares only the number and does not.
TEST_F(ExpressionTest, MenuVariablesAreFlagged) {
  vars.V(7) = 2028;
  const struct {
    const char* text;
    bool refresh;
  } cases[] = {{"S000=1", true}, {"S028=0", true}, {"P007=1", true}, {"S001=1;V028=1", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ExecuteAssignments(c.text, ctx).menuStateChanged, c.refresh) << c.text;
  }
}

// Nothing is rolled back: V001 keeps its 1, while items after the bad index never run. A bad index
// throws on either side of the equals sign, and even where that sign is absent, as in T01.
TEST_F(ExpressionTest, ConversionErrorStopsTheRestOfTheList) {
  EXPECT_THROW(ExecuteAssignments("V001=1;V0X2=3;V003=4", ctx), ConversionError);
  EXPECT_EQ(vars.V(1), 1);
  EXPECT_EQ(vars.V(3), 0);
  EXPECT_THROW(ExecuteAssignments("V001=V1", ctx), ConversionError);
  EXPECT_THROW(ExecuteAssignments("T01", ctx), ConversionError);
}

// A true result before | ends the condition as true, a false one before & ends it as false. In the
// first row V001=1 decides alone; plain left-to-right folding would give (true or false) and
// false, which is false.
TEST_F(ExpressionTest, ConditionsChainWithoutPrecedence) {
  const struct {
    const char* text;
    int v1, v2, v3;
    bool expected;
  } cases[] = {
      {"(V001=1|V002=1&V003=1)", 1, 0, 0, true},
      {"(V001=1|V002=1&V003=1)", 0, 1, 1, true},
      {"(V001=1|V002=1&V003=1)", 0, 0, 1, false},
      {"(V001=1&V002=1|V003=1)", 0, 0, 1, false},  // & stops at once, whatever follows
      {"(V001=1&V002=1)", 1, 1, 0, true},
      {"(V001==2)", 2, 0, 0, true},
      {"(V001!=2)", 2, 0, 0, false},
      {"(V001!2)", 3, 0, 0, true},
      {"(V001<2)", 2, 0, 0, false},
      {"(V001<=2)", 2, 0, 0, true},
      {"(V001>V002)", 3, 2, 0, true},
      {"(V001>=V002+1)", 3, 2, 0, true},
      {"(V001_&1=1)", 3, 0, 0, true},
      {"( v001 = 1 ) rest", 1, 0, 0, true},
      {"(V001=1", 1, 0, 0, true},
      {"V001=1", 1, 0, 0, true},
      {"(V001)", 1, 0, 0, false},           // no comparison: the first result is false
      {"(V001=1,V002=1)", 1, 0, 0, false},  // , only separates: the last comparison counts
      {"(V001=1&)", 1, 0, 0, true},
      {"()", 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    vars.V(1) = c.v1;
    vars.V(2) = c.v2;
    vars.V(3) = c.v3;
    EXPECT_EQ(EvaluateCondition(c.text, ctx), c.expected) << c.text;
  }
  EXPECT_EQ(Errors(), kNoErrors);
}

TEST_F(ExpressionTest, ConditionIsCutAtOneHundredBytes) {
  // Fourteen false comparisons fill 98 bytes; of the final "1=1" only "1=" is left then.
  const auto condition = [](int false_comparisons) {
    std::string text = "(";
    for (int i = 0; i < false_comparisons; ++i) text += "V001=1|";
    return text + "1=1)";
  };
  // Thirteen comparisons take 91 bytes, so the closing "1=1" ends at byte 94 and counts.
  EXPECT_TRUE(EvaluateCondition(condition(13), ctx));
  // The cut leaves 1 compared with an empty expression, which is 0, so the result is false.
  EXPECT_FALSE(EvaluateCondition(condition(14), ctx));
  EXPECT_THROW(EvaluateCondition("(V1=1)", ctx), ConversionError);
}

}  // namespace
}  // namespace qe
