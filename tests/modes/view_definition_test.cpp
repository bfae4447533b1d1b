// The gallery definition reader: line splitting, a view with every key, the errors that refuse
// a view, the limits it holds, and the unlock lists of start-up.
#include "modes/cg_viewer/view_definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qe {
namespace {

// The entry as the auxiliary buffer holds it: lines ended by NUL bytes.
std::string Entry(const std::vector<std::string>& lines) {
  // The NUL is added as a char because appending the literal "\0" would add nothing.
  std::string out;
  for (const std::string& l : lines) out += l + '\0';
  return out;
}

// Later colons separate fields just as commas do, so "K_A:B" becomes two fields. Empty fields are
// kept, including the one after a trailing comma, which keeps field numbers in step with the
// written line.
TEST(ViewLine, SplitsTheKeyAtTheFirstColonAndTheValueAtEveryCommaAndColon) {
  struct Case {
    const char* line;
    const char* key;
    std::vector<std::string> fields;
  } cases[] = {
      {"NEXT:1,2,3,4", "NEXT", {"1", "2", "3", "4"}},
      {"1:100,K_A:B,caption", "1", {"100", "K_A", "B", "caption"}},
      {"GRA:a,,b,", "GRA", {"a", "", "b", ""}},
      {"EMPTY:", "EMPTY", {""}},
      {"NOVALUE", "NOVALUE", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ViewLine l = SplitViewLine(c.line);
    EXPECT_EQ(l.key, c.key);
    EXPECT_EQ(l.fields, c.fields);
  }
  // The value is everything after the first colon, left unsplit, for uses that need the text with
  // its separators.
  EXPECT_EQ(SplitViewLine("1:a:b,c").value, "a:b,c");
}

// ":VIEW_0" is the common block whose buttons other views take over. In ":VIEW_3" the first braces
// hold the header and each later pair holds one page, two as "SET:2" says. ":VIEW_4" follows so
// that reading too far would meet another block.
const std::vector<std::string> kFullView = {":VIEW_0",
                                            "{",
                                            "M1:0,0,10,10",
                                            "M4:0,20,10,30,1,2",
                                            "}",
                                            ":VIEW_3",
                                            "{",
                                            "type:1",
                                            "SET:2",
                                            "MUSIC:7",
                                            "THM_SIZE:100,80",
                                            "GRA:bg,bgh",
                                            "PLATE:lock",
                                            "PLATE2:part",
                                            "PER_NUM:num",
                                            "PER_POS:600,20",
                                            "NEXT:1,2,3,4",
                                            "PREV:5,6,7,8",
                                            "EXIT:9,10,11,12",
                                            "CAPTION:100,500,700,540",
                                            "P0:0,0,50,50",
                                            "P12:60,0,90,50,1,1,0",
                                            "M1:700,0,800,50,0,0",
                                            "1:10,20",
                                            "49:30,40",
                                            "",
                                            "}",
                                            "{",
                                            "1:5,k_one,First",
                                            "GRA:p0,p0h",
                                            "}",
                                            "{",
                                            "2:6,V_TWO,Second",
                                            "}",
                                            ":VIEW_4",
                                            "{",
                                            "}"};

// Nearly each header value is different, so a key stored in the wrong member fails its own check.
// Lower-case input such as "lock" and "k_one" is expected back in upper case.
TEST(ViewDefinition, ReadsTheHeaderKeysThePagesAndTheCommonButtons) {
  const Result<ViewDefinition> read = ReadViewDefinition(Entry(kFullView), "VIEW_3");
  ASSERT_TRUE(read) << read.error();
  const ViewDefinition& v = *read;
  EXPECT_EQ(v.kind, ViewKind::kSceneList);
  EXPECT_EQ(v.pageCount, 2);
  EXPECT_EQ(v.music, 7);
  EXPECT_EQ(v.thumbWidth, 100);
  EXPECT_EQ(v.thumbHeight, 80);
  EXPECT_EQ(v.plate, "LOCK");
  EXPECT_EQ(v.plate2, "PART");
  EXPECT_EQ(v.perNum, "NUM");
  EXPECT_EQ(v.perPos.x, 600);
  // Rectangles are written x1, y1, x2, y2. Checking a different corner value of each button, such
  // as 3 as the x2 of "NEXT:1,2,3,4", also catches swapped fields.
  EXPECT_EQ(v.next.x2, 3);
  EXPECT_EQ(v.prev.y1, 6);
  EXPECT_EQ(v.exit.y2, 12);
  EXPECT_EQ(v.caption.x2, 700);
  // "P12" is a two-digit page-jump button with its pages and target; PLATE2, PER_NUM and
  // PER_POS are never taken for page jumps, MUSIC never for a view switch.
  EXPECT_EQ(v.pageJumps[0].rect.x2, 50);
  // "P0" is written without page fields, so its target falls back to its own number.
  EXPECT_EQ(v.pageJumps[0].target, 0);
  EXPECT_EQ(v.pageJumps[12].rect.x1, 60);
  // After the rectangle come the first page, the last page and the target: "1,1,0" shows the
  // button on page 1 only and leads to page 0. Without its third number, the target would not
  // differ from the default.
  EXPECT_EQ(v.pageJumps[12].first, 1);
  EXPECT_EQ(v.pageJumps[12].target, 0);
  EXPECT_FALSE(v.pageJumps[2].rect.Defined());
  EXPECT_FALSE(v.switches[5].rect.Defined());
  // The header's M1 replaces the common block's; M4 comes from the common block.
  EXPECT_EQ(v.switches[1].rect.x1, 700);
  EXPECT_EQ(v.switches[1].last, 0);
  // "M4:0,20,10,30,1,2" gives first page 1 and last page 2, and these limits come over from the
  // common block with the rectangle.
  EXPECT_EQ(v.switches[4].first, 1);
  EXPECT_EQ(v.thumbs[49].y, 40);
  // A thumbnail number with no line of its own keeps the marker value instead of 0, which would be
  // a valid position.
  EXPECT_EQ(v.thumbs[2].x, kViewNoPosition);
  // Page 0 takes its own GRA over the header's; page 1 has none.
  EXPECT_EQ(v.pages[0].gra[0], "P0");
  EXPECT_EQ(v.pages[1].gra[0], "");
  // The number before the colon is the index, so items[0] is not used here. In a scene list the
  // fields are flag, script and caption.
  EXPECT_EQ(v.pages[0].items[1].script, "K_ONE");
  EXPECT_EQ(v.pages[0].items[1].caption, "FIRST");
  EXPECT_EQ(v.pages[0].items[1].flag, 5);
  EXPECT_EQ(v.pages[1].items[2].script, "V_TWO");
  // The presence marks belong to a single page: item 2 exists on page 1 only, item 1 on page 0
  // only.
  EXPECT_TRUE(v.pages[1].present[2]);
  EXPECT_FALSE(v.pages[1].present[1]);
  EXPECT_TRUE(v.ignored.empty());
}

// Line numbers in the messages count from 1 over the whole entry, not within the view: "3:X,K_A,A"
// is the seventh line. An error in the common block is told under the view being read, and the
// quoted text is the upper-cased one, so "a" appears as "A".
TEST(ViewDefinition, RefusesAViewWithoutABlockOrWithABadRequiredNumber) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* error;
  } cases[] = {
      {"no block", {":VIEW_2", "{", "}"}, "view VIEW_1: no block :VIEW_1"},
      {"empty field",
       {":VIEW_1", "{", "NEXT:1,2,,4", "}"},
       "view VIEW_1, line 3: field 3 of NEXT is not a number (\"\")"},
      {"text",
       {":VIEW_1", "{", "TYPE:1", "SET:1", "}", "{", "3:X,K_A,A", "}"},
       "view VIEW_1, line 7: field 1 of 3 is not a number (\"X\")"},
      {"kind",
       {":VIEW_1", "{", "TYPE:7", "}"},
       "view VIEW_1, line 3: TYPE 7 is not a kind of view (0 to 3)"},
      {"common block",
       {":VIEW_0", "{", "M2:a,0,0,0", "}", ":VIEW_1", "{", "}"},
       "view VIEW_1, line 3: field 1 of M2 is not a number (\"A\")"},
      {"button pages",
       {":VIEW_1", "{", "P1:0,0,1,1,3", "}"},
       "view VIEW_1, line 3: field 6 of P1 is not a number (\"\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<ViewDefinition> read = ReadViewDefinition(Entry(c.lines), "VIEW_1");
    ASSERT_FALSE(read);
    // The whole message is compared, so rewording an error in the reader means changing this table
    // too.
    EXPECT_EQ(read.error(), c.error);
  }
}

// Values over a limit do not refuse the view, unlike a bad number: the reader drops the excess,
// goes on and records it in ignored.
TEST(ViewDefinition, HoldsTheLimitsAndTellsWhatItLeftOut) {
  std::string names = "1:";
  for (int i = 0; i < 60; ++i) names += "N" + std::to_string(i) + ",";
  // Pages and page jumps are counted from 0, so with 18 pages "P18" is the first number out of
  // range.
  std::vector<std::string> lines = {":VIEW_1", "{", "SET:40", "90:1,1", "P18:0,0,1,1",
                                    "}",       "{", names,    "60:A",   "}"};
  // A page block is read for 51 lines at most: what follows belongs to the next page.
  lines.push_back("{");
  // The opening brace and these 50 empty lines use up the 51 lines of page 1. "2:LATE" is
  // therefore read as part of page 2, as the checks below expect.
  for (int i = 0; i < 50; ++i) lines.push_back("");
  lines.push_back("2:LATE");
  lines.push_back("}");
  const Result<ViewDefinition> read = ReadViewDefinition(Entry(lines), "VIEW_1");
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->pageCount, kViewMaxPages);
  int named = 0;
  // Only filled names are counted, so the empty field after the last comma does not disturb the
  // total.
  for (const std::string& n : read->pages[0].items[1].cgs) named += !n.empty();
  EXPECT_EQ(named, kViewMaxEntriesPerItem);
  EXPECT_FALSE(read->pages[0].present[50]);
  EXPECT_FALSE(read->pages[1].present[2]);
  EXPECT_TRUE(read->pages[2].present[2]);
  // One entry stands for each line over a limit: "SET:40", "90:", "P18:", the sixty names and
  // "60:A". The page cut at 51 lines adds none.
  ASSERT_EQ(read->ignored.size(), 5u);
  EXPECT_EQ(read->ignored[0], "line 3: SET 40 is beyond 18 pages");
}

TEST(ViewDefinition, HoldsFarCoordinatesToTheLimit) {
  // The inputs are the ends of the 32-bit range. They parse as numbers, so the view is accepted
  // and the values are pulled in to the limit, where later sums have room; the negative end keeps
  // its sign.
  const Result<ViewDefinition> read = ReadViewDefinition(
      Entry({":VIEW_1", "{", "THM_SIZE:2147483647,5", "1:2147483647,-2147483648", "}"}), "VIEW_1");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->thumbWidth, kViewCoordinateLimit);
  EXPECT_EQ(read->thumbs[1].x, kViewCoordinateLimit);
  EXPECT_EQ(read->thumbs[1].y, -kViewCoordinateLimit);
}

TEST(UnlockLists, ComeFromTheItemLinesOfViews1And2) {
  const std::string entry =
      Entry({":VIEW_1", "{", "SET:2", "}",          "{",          "GRA:A,B", "1:cg1,,cg2",
             "2:CG1",   "}", "{",     "1:cg3",      "}",          ":VIEW_2", "{",
             "SET:1",   "}", "{",     "1:7,ev_a,A", "2:x,ev_b,B", "3:9,,C",  "}"});
  const UnlockListsRead read = ReadUnlockLists(entry);
  // Names are gathered in page and item order. The empty field between "cg1" and "cg2" and the GRA
  // pictures add nothing, but the repeated "CG1" keeps its place, which is why "CG3" has index 3.
  EXPECT_EQ(read.lists.cgNames(), (std::vector<std::string>{"CG1", "CG2", "CG1", "CG3"}));
  // A name listed twice keeps the seen bit of its first place.
  EXPECT_EQ(read.lists.CgIndex("CG1"), 0);
  EXPECT_EQ(read.lists.CgIndex("CG3"), 3);
  // The lookup does not change case: names are stored in upper case, so a caller must pass them
  // that way.
  EXPECT_EQ(read.lists.CgIndex("cg3"), -1);
  // Only "EV_A" is left: "EV_B" has a flag that is no number, and item 3 names no script. The
  // first is told as a problem, the second is dropped silently, and neither stops the lines around
  // it from being read.
  ASSERT_EQ(read.lists.scenes().size(), 1u);
  EXPECT_EQ(read.lists.SceneFlag("EV_A"), 7);
  EXPECT_EQ(read.lists.SceneFlag("EV_B"), -1);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_EQ(read.problems[0], "view VIEW_2, line 19: the E flag of scene EV_B is not a number");
  EXPECT_TRUE(ReadUnlockLists("").lists.cgNames().empty());
}

}  // namespace
}  // namespace qe
