// The pure parts of the choice displays: the brace entries after "select" and "clickmap",
// the case "switch" takes, the hotspots of the "map" definition, the plate layout and hit
// tests, and the choice record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/choice_entries.h"
#include "script/choice_layout.h"
#include "script/choice_map.h"
#include "script/choice_record.h"
#include "script/choice_switch.h"
#include "script/script_store.h"

namespace qe {
namespace {

// Script bytes: each line ended by its NUL.
std::string Script(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += line + '\0';
  return s;
}

// The offset of line `n` (0-based) of a script built by Script().
int32_t LineOffset(const std::string& script, int n) {
  int32_t p = 0;
  for (int i = 0; i < n; ++i) p = NextLineStart(script, p);
  return p;
}

// Conditions in these tests are "(yes...)" or "(no...)"; every text asked about is kept.
struct Conditions {
  std::vector<std::string> asked;
  ConditionTest Test() {
    return [this](std::string_view text) {
      asked.emplace_back(text);
      return text.starts_with("(yes");
    };
  }
};

std::array<std::string, VariableState::kNameCount> Names() {
  std::array<std::string, VariableState::kNameCount> names;
  names[0] = "Zero";
  names[3] = "Three";
  return names;
}

TEST(BraceEntries, SelectDropsFalseConditionsAndTargetsTheLineAfterEachBrace) {
  const std::string s = Script({"{first", "a", "{(no)second", "b", "{(yes)third", "c", "}", "d"});
  Conditions conditions;
  const BraceEntries r = ReadBraceEntries(s, 0, ChoiceKind::kSelect, conditions.Test(), Names());
  ASSERT_EQ(r.entries.size(), 2u);
  EXPECT_EQ(r.entries[0].text, "first");
  EXPECT_EQ(r.entries[0].target, LineOffset(s, 1));
  EXPECT_EQ(r.entries[1].text, "third");
  EXPECT_EQ(r.entries[1].target, LineOffset(s, 5));
  EXPECT_EQ(r.endPos, LineOffset(s, 6));
  // The condition is handed over up to its closing parenthesis.
  EXPECT_EQ(conditions.asked, (std::vector<std::string>{"(no)", "(yes)"}));
  EXPECT_EQ(r.timedEntry, 0);
}

TEST(BraceEntries, ClickMapKeepsFalseConditionsDisabledAndReadsTimedBranches) {
  const std::string s = Script({"{", "{(no)gate", "{@3", "{$1", "{(yes)", "}"});
  Conditions conditions;
  const BraceEntries r = ReadBraceEntries(s, 0, ChoiceKind::kClickMap, conditions.Test(), Names());
  ASSERT_EQ(r.entries.size(), 5u);
  EXPECT_TRUE(r.entries[0].enabled);
  EXPECT_FALSE(r.entries[0].hasText);
  EXPECT_FALSE(r.entries[1].enabled);
  EXPECT_EQ(r.entries[1].text, "gate");
  EXPECT_FALSE(r.entries[2].enabled);  // a timed branch cannot be clicked
  EXPECT_FALSE(r.entries[2].hasText);
  EXPECT_EQ(r.timedEntry, 3);
  EXPECT_EQ(r.timedTicks, 60);
  EXPECT_EQ(r.entries[3].text, "$1");  // name variables are for plate lists only
  EXPECT_EQ(r.entries[3].target, LineOffset(s, 4));
  EXPECT_TRUE(r.entries[4].enabled);
  EXPECT_FALSE(r.entries[4].hasText);
}

TEST(BraceEntries, NameVariablesAndTextLimits) {
  const std::string long_text(65, 'x');
  const std::string s = Script(
      {"{$3", "{$3rest", "{$x", "{$", "{@2", "{" + long_text, "{" + long_text.substr(1), "}"});
  Conditions conditions;
  const BraceEntries r = ReadBraceEntries(s, 0, ChoiceKind::kSelect, conditions.Test(), Names());
  ASSERT_EQ(r.entries.size(), 6u);
  // The block of a name-variable entry starts right after the digit.
  EXPECT_EQ(r.entries[0].text, "Three");
  EXPECT_EQ(r.entries[0].target, LineOffset(s, 0) + 3);  // the line's NUL: an empty line
  EXPECT_EQ(r.entries[1].target, LineOffset(s, 1) + 3);  // "rest" runs first
  EXPECT_EQ(r.entries[2].text, "Zero");                  // not a digit: name variable 0
  EXPECT_EQ(r.entries[3].text, "Zero");
  EXPECT_EQ(r.entries[3].target, LineOffset(s, 3) + 2);  // stays on its own line
  EXPECT_EQ(r.entries[4].text, "@2");                    // timed branches are for maps only
  EXPECT_EQ(r.entries[5].text.size(), 64u);              // 65 bytes drop the entry
  EXPECT_EQ(r.timedEntry, 0);
}

TEST(BraceEntries, AtMost32EntriesAndAMissingEndReadsToTheScriptsEnd) {
  std::vector<std::string> lines = {"*select"};
  for (int i = 0; i < 40; ++i) lines.push_back("{" + std::to_string(i));
  const std::string s = Script(lines);
  Conditions conditions;
  const BraceEntries r =
      ReadBraceEntries(s, LineOffset(s, 1), ChoiceKind::kSelect, conditions.Test(), Names());
  ASSERT_EQ(r.entries.size(), 32u);
  EXPECT_EQ(r.entries[31].text, "31");
  EXPECT_EQ(r.endPos, kSearchNotFound);
  // Nothing before the end line: no entries, and the end is the "}" line.
  const std::string empty = Script({"}", "{after"});
  const BraceEntries none =
      ReadBraceEntries(empty, 0, ChoiceKind::kSelect, conditions.Test(), Names());
  EXPECT_TRUE(none.entries.empty());
  EXPECT_EQ(none.endPos, 0);
}

TEST(SwitchTarget, TakesTheFirstCaseThatHolds) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;  // line 0 is the switch
    const char* name;
    int taken;  // the line execution continues at
  } const cases[] = {
      {"a plain first case", {"*switch", "{", "a", "{(yes)", "b", "}"}, "", 2},
      {"a condition case", {"*switch", "{(no)", "a", "{(yes)", "b", "{", "c", "}"}, "", 4},
      {"other brace lines pass", {"*switch", "{text", "a", "{", "b", "}"}, "", 4},
      {"none holds: the end", {"*switch", "{(no)", "a", "}", "{", "x"}, "", 3},
      {"named: exact name", {"*switch R", "{:RX", "a", "{:R(no)", "b", "{:R", "c", "}:R"}, "R", 6},
      {"named: condition", {"*switch r", "{:R(yes)", "a", "}:R"}, "r", 2},
      {"named: none holds", {"*switch R", "{:R(no)", "a", "{:Q", "}", "}:R", "{:R"}, "R", 5},
      {"named: only before the end", {"*switch R", "{:R(no)", "}:R", "{:R"}, "R", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string s = Script(c.lines);
    Conditions conditions;
    EXPECT_EQ(SwitchTarget(s, LineOffset(s, 1), c.name, conditions.Test()), LineOffset(s, c.taken));
  }
  Conditions conditions;
  const std::string open = Script({"*switch", "{(no)"});
  EXPECT_EQ(SwitchTarget(open, LineOffset(open, 1), "", conditions.Test()), kSearchNotFound);
}

TEST(MapDefinition, ReadsTheHotspotsOfTheNamedMap) {
  const std::string def =
      Script({":OTHER", "1", "x,0,0,9,9", ":Town", "4", "*gate,200,180,100,100",
              "#well,500,100,600,180,10,20,60,50", "#pond,1,2,3,4,10,20,60,50,700,500", "$F8a,3"});
  const std::vector<ChoiceEntry> e = ReadMapDefinition(def, "TOWN");
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].text, "*gate");
  EXPECT_EQ(e[0].rect, (ChoiceRect{100, 100, 200, 180}));  // corners put in order
  EXPECT_EQ(e[1].source, (ChoiceRect{10, 20, 60, 50}));
  EXPECT_EQ(e[1].destX, 10);  // no destination: the source's corner
  EXPECT_EQ(e[1].destY, 20);
  EXPECT_EQ(e[2].destX, 700);
  EXPECT_EQ(e[2].destY, 500);
  EXPECT_TRUE(e[3].cursorKey);
  EXPECT_EQ(e[3].keyColour, (KeyColour{0xF0, 0x80, 0xA0}));
  EXPECT_EQ(e[3].cursor, 3);
  for (const ChoiceEntry& h : e) EXPECT_TRUE(h.enabled);
}

TEST(MapDefinition, AnUnknownNameReadsFromTheStartAndCountsAreBounded) {
  const std::string def = Script({"2", "a,1,1,5,5", "b,6,6,9,9", ":BIG", "99", "c,1,1,2,2"});
  const std::vector<ChoiceEntry> first = ReadMapDefinition(def, "NOWHERE");
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].text, "b");
  // A count past the lines stops at the definition's end.
  EXPECT_EQ(ReadMapDefinition(def, "BIG").size(), 1u);
  std::vector<std::string> many = {"40"};
  for (int i = 0; i < 40; ++i) many.push_back("h,0,0,1,1");
  EXPECT_EQ(ReadMapDefinition(Script(many), "").size(), 32u);
  EXPECT_TRUE(ReadMapDefinition("", "TOWN").empty());
}

TEST(PlateLayout, PlatesCentreOnTheListPosition) {
  const PlateList list = LayoutPlateList(3, 300, 60, 320, 80);
  EXPECT_EQ(list.left, 240);
  EXPECT_EQ(list.height, 40);
  const int tops[] = {210, 270, 330};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(PlateRect(list, i), (ChoiceRect{240, tops[i], 560, tops[i] + 40})) << i;
  }
  // The pointer's entry: the pitch band inside the plate column, edges excluded.
  struct Case {
    int x, y, entry;
  } const cases[] = {{400, 211, 1}, {400, 210, 0}, {400, 269, 1}, {400, 270, 2}, {400, 389, 3},
                     {400, 390, 0}, {241, 300, 2}, {240, 300, 0}, {559, 300, 2}, {560, 300, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(PlateListEntryAt(list, c.x, c.y), c.entry) << c.x << "," << c.y;
  EXPECT_EQ(PlateListEntryAt(LayoutPlateList(2, 300, 0, 320, 80), 400, 300), 0);
}

TEST(PlateLayout, WidePlatesForTextsOfTwiceTheExpandValue) {
  EXPECT_FALSE(UseWidePlates(19, 10));
  EXPECT_TRUE(UseWidePlates(20, 10));
  EXPECT_FALSE(UseWidePlates(200, 0));  // no wide plates are loaded
  EXPECT_EQ(PlateTextTop(210, 80, 22), 210 + 20 - 11 - 3);
  EXPECT_EQ(NovelPlateRect(3, 40, 50, 600, 60), (ChoiceRect{100, 190, 700, 220}));
}

TEST(MapHitTest, FirstEntryInDefinitionOrder) {
  std::vector<ChoiceEntry> e(4);
  e[0].rect = {100, 100, 200, 200};
  e[0].enabled = false;
  e[1].rect = {150, 150, 300, 300};
  e[2].cursorKey = true;
  e[2].keyColour = {0xF0, 0x80, 0x00};
  e[2].enabled = false;  // keys are hit whatever their condition said
  e[3].rect = {0, 0, 800, 600};
  const PartsPixel key{0x0F, 0x8C, 0xF3};  // blue, green, red: low bits do not count
  const PartsPixel other{0x10, 0x80, 0xF0};
  EXPECT_EQ(MapEntryAt(e, 160, 160, other), 2);  // the disabled hotspot is passed over
  EXPECT_EQ(MapEntryAt(e, 150, 160, other), 4);  // edges are outside
  EXPECT_EQ(MapEntryAt(e, 10, 10, key), 3);
  EXPECT_EQ(MapEntryAt(e, 10, 10, std::nullopt), 4);
  EXPECT_EQ(MapEntryAt(e, 0, 10, std::nullopt), 0);
}

TEST(ChoiceRecordTest, ReplaysInOrderThenRecordsOnFromWhereItStopped) {
  ChoiceRecord record{};
  int32_t mode = kRecording, count = 0, index = 0;
  RecordChoice(record, count, 2);
  RecordChoice(record, count, 1);
  ASSERT_EQ(count, 2);
  mode = kReplaying;
  EXPECT_EQ(NextReplayedChoice(record, mode, count, index), 2);
  EXPECT_EQ(mode, kReplaying);
  EXPECT_EQ(NextReplayedChoice(record, mode, count, index), 1);
  EXPECT_EQ(mode, kRecording);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(index, 2);
  // Nothing left to replay: recording resumes at once.
  mode = kReplaying;
  EXPECT_EQ(NextReplayedChoice(record, mode, count, index), std::nullopt);
  EXPECT_EQ(mode, kRecording);
  EXPECT_EQ(count, 2);
}

TEST(ChoiceRecordTest, AChoicePastTheRecordsEndIsNotKept) {
  ChoiceRecord record{};
  int32_t count = kChoiceRecordSize - 1;
  RecordChoice(record, count, 7);
  EXPECT_EQ(record[kChoiceRecordSize - 1], 7);
  EXPECT_EQ(count, kChoiceRecordSize);
  RecordChoice(record, count, 9);
  EXPECT_EQ(count, kChoiceRecordSize);
  int32_t negative = -1;
  RecordChoice(record, negative, 9);
  EXPECT_EQ(negative, -1);
  int32_t mode = kReplaying, big = kChoiceRecordSize + 10, index = kChoiceRecordSize;
  EXPECT_EQ(NextReplayedChoice(record, mode, big, index), std::nullopt);
  EXPECT_EQ(mode, kRecording);
  EXPECT_EQ(big, kChoiceRecordSize);
}

}  // namespace
}  // namespace qe
