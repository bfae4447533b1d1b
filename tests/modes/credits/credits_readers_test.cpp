// The readers of the credits entries: the credits script's directives and text lines, the
// staff roll's lines, the end roll's parts, and what each says about bad input.
#include <gtest/gtest.h>

#include <string>

#include "modes/credits/credits_script.h"
#include "modes/credits/roll_entries.h"

namespace qe::testing {
namespace {

// Source lines joined as a loaded entry: each line ended by a NUL.
std::string Entry(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + '\0';
  return out;
}

// A line starting with "*" or "@" is a directive, its name in either case. Picture names are
// turned to upper case, while the letters of CENTER are kept as written.
TEST(CreditsScriptReader, DirectivesTakeTheirArgumentsAndOtherLinesAreText) {
  const CreditsScript s = ReadCreditsScript(
      Entry({"*MUSIC 3", "@gra bg01,2", "*GRA roll_bg", "*WIN 100,50,700,550", "Staff", "",
             "*put 1", "*era 0", "*RESET", "*WAIT 30", "*CENTER xr", "*HOOK", "plain"}));
  // No line is dropped, the empty one included, so step i comes from source line i + 1; the checks
  // below rely on that.
  ASSERT_EQ(s.steps.size(), 13u);
  EXPECT_TRUE(s.problems.empty());
  EXPECT_EQ(s.steps[0].directive, CreditsDirective::kMusic);
  EXPECT_EQ(s.steps[0].number, 3);
  EXPECT_EQ(s.steps[1].directive, CreditsDirective::kGra);
  EXPECT_EQ(s.steps[1].text, "BG01");
  EXPECT_EQ(s.steps[1].number, 2);
  EXPECT_EQ(s.steps[2].number, 1);  // the default effect
  // The numbers are the left, top, right and bottom edges, not a width and height.
  EXPECT_EQ(s.steps[3].window, (CreditsWindow{100, 50, 700, 550}));
  EXPECT_EQ(s.steps[4].directive, CreditsDirective::kText);
  EXPECT_EQ(s.steps[4].text, "Staff");
  EXPECT_EQ(s.steps[5].directive, CreditsDirective::kText);  // an empty text line
  EXPECT_EQ(s.steps[6].directive, CreditsDirective::kPut);
  EXPECT_EQ(s.steps[6].number, 1);
  EXPECT_EQ(s.steps[9].number, 30);
  EXPECT_EQ(s.steps[10].text, "xr");
  EXPECT_EQ(s.steps[12].line, 13);
}

// A bad value is either held, which keeps the step with a value pulled into range, or the line is
// dropped and gives no step. Both leave exactly one problem line.
TEST(CreditsScriptReader, BadLinesAreToldOnceEachAndHeldOrDropped) {
  struct Case {
    const char* line;
    size_t steps;
    const char* problem;  // a part of the one problem line
  };
  // The long name is told by its first nine letters and is not taken for WAIT. The window from 900
  // to 950 lies wholly right of the 800 pixel scene, so nothing is left after cutting and the step
  // is dropped.
  const Case cases[] = {
      {"*SPARKLE 3", 0, "unknown directive \"SPARKLE\""},
      {"*WAITLONGERKEY 1", 0, "unknown directive \"WAITLONGE\""},
      {"*WAIT 99999999", 1, "WAIT 99999999 is outside 0-6000"},
      {"*WAIT -5", 1, "outside 0-6000"},
      {"*WIN 700,500,900,700", 1, "cut to it"},
      {"*WIN 900,0,950,100", 0, "empty inside"},
      {"*WIN 1,2,3", 0, "four numbers"},
      {"*GRA ,1", 0, "names no picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const CreditsScript s = ReadCreditsScript(Entry({"text", c.line}));
    EXPECT_EQ(s.steps.size(), 1 + c.steps);
    ASSERT_EQ(s.problems.size(), 1u);
    EXPECT_NE(s.problems[0].find(c.problem), std::string::npos) << s.problems[0];
    EXPECT_NE(s.problems[0].find("line 2"), std::string::npos);
  }
  const CreditsScript held = ReadCreditsScript(Entry({"*WAIT 99999999", "*WIN 700,500,900,700"}));
  // A wait counts tenths of a second, so the upper limit of 6000 is ten minutes.
  EXPECT_EQ(held.steps[0].number, kCreditsWaitMax);
  // The right edge goes from 900 to 800 and the bottom from 700 to 600; the left and top stay.
  EXPECT_EQ(held.steps[1].window, (CreditsWindow{700, 500, 800, 600}));
}

TEST(CreditsScriptReader, CenterLettersSetTheAlignment) {
  struct Case {
    const char* letters;
    CreditsAlignment want;
  };
  // X gives 1 and R gives 2 in the first field, Y sets the second, and case does not matter. With
  // both X and R, as in "xR", the result is that of R. No letters at all gives neither alignment.
  const Case cases[] = {{"", {0, false}}, {"X", {1, false}}, {"R", {2, false}},
                        {"y", {0, true}}, {"XY", {1, true}}, {"xR", {2, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    EXPECT_EQ(ReadCreditsAlignment(c.letters), c.want);
  }
}

TEST(StaffRollReader, TakesTheLinesBeforeTheClosingBrace) {
  // The blank line stays as a row of the roll, and "after" is not read because the brace ends the
  // text.
  Result<StaffRollText> r = ReadStaffRoll(Entry({"Director", "", "Music", "}", "after"}));
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->lines, (std::vector<std::string>{"Director", "", "Music"}));
  // Without the closing brace the whole entry is refused, rather than read to its end.
  EXPECT_FALSE(ReadStaffRoll(Entry({"Director", "Music"})));
  EXPECT_FALSE(ReadStaffRoll(""));
}

// Too many lines are not an error: the result holds the first kRollLinesMax and a problem text.
// The brace beyond the limit still counts as the closing one.
TEST(StaffRollReader, ManyLinesAreCut) {
  std::string entry;
  for (size_t i = 0; i < kRollLinesMax + 5; ++i) entry += std::string("x") + '\0';
  entry += std::string("}") + '\0';
  Result<StaffRollText> r = ReadStaffRoll(entry);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->lines.size(), kRollLinesMax);
  EXPECT_FALSE(r->problem.empty());
}

TEST(EndRollReader, ReadsPeriodMarkersAndCreditLines) {
  // The parts come in a fixed order: the period, the markers, a "*", the credit lines and a
  // closing line. "*END" closes the lines just as a bare "*" does.
  Result<EndRollText> r =
      ReadEndRoll(Entry({"20", "start,0", "song,12", "*", "Cast", "Staff", "*END"}));
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->period, 20);
  // Only the row after the comma is kept from a marker; its name is dropped.
  EXPECT_EQ(r->markerRows, (std::vector<int32_t>{0, 12}));
  EXPECT_EQ(r->lines, (std::vector<std::string>{"Cast", "Staff"}));
}

TEST(EndRollReader, RefusesEntriesWithoutTheirParts) {
  // Apart from the empty entry, each one spoils a single part of an otherwise good entry, so a
  // refusal can be traced to that part.
  const std::string bad[] = {
      Entry({}),
      Entry({"fast", "a,0", "b,1", "*", "x", "*"}),  // no period
      Entry({"0", "a,0", "b,1", "*", "x", "*"}),     // period out of range
      Entry({"20", "a,0", "*", "x", "*"}),           // one marker
      Entry({"20", "a,0", "b,1", "x"}),              // no "*" after the markers
      Entry({"20", "a,0", "b,1", "*", "x", "y"}),    // no closing "*"
      Entry({"20", "a", "b,1", "*", "x", "*"}),      // marker without a row
  };
  for (const std::string& e : bad) {
    SCOPED_TRACE(e);
    Result<EndRollText> r = ReadEndRoll(e);
    EXPECT_FALSE(r);
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // message begins with "endroll".
    EXPECT_EQ(r.error().rfind("endroll", 0), 0u);
  }
}

}  // namespace
}  // namespace qe::testing
