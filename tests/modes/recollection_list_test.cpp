// The recollection list read from "sys_flashbak": tabs and sections, list-line numbers, the
// scenes a loaded script unlocks, and definitions with missing parts or over the limits.
#include <gtest/gtest.h>

#include <string>

#include "modes/recollection/recollection_list.h"

namespace qe {
namespace {

// Source lines as the auxiliary buffer holds them: each ended by a NUL.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* l : lines) out += std::string(l) + '\0';
  return out;
}

TEST(RecollectionList, TabsSectionsAndNumberedLines) {
  const RecollectionListRead read = ReadRecollectionList(
      Lines({":SETTING", "day,night", "extra", "", ":day", "*first", "Park,park01", "cafe:Cafe01",
             ":night", "*", "Moon,moon", ":extra", ":END", "after,ignored"}));
  EXPECT_TRUE(read.problems.empty()) << read.problems.front();
  const RecollectionList& l = read.list;
  ASSERT_EQ(l.tabs.size(), 2u);
  EXPECT_EQ(l.tabs[0].sections, (std::vector<std::string>{":DAY", ":NIGHT"}));
  EXPECT_EQ(l.tabs[1].sections, (std::vector<std::string>{":EXTRA"}));
  // The header that opens the list is line 0; ":END" is the last line.
  const std::vector<std::string> text = {":DAY", "*FIRST", "PARK",   "CAFE", ":NIGHT",
                                         "*",    "MOON",   ":EXTRA", ":END"};
  EXPECT_EQ(l.text, text);
  EXPECT_EQ(l.script[2], "PARK01");
  EXPECT_EQ(l.script[3], "CAFE01");
  EXPECT_TRUE(l.script[1].empty());
  EXPECT_EQ(l.FindSection(":NIGHT"), 4);
  EXPECT_EQ(l.FindSection(":NONE"), -1);
  EXPECT_EQ(l.SectionOf(0, 1), ":NIGHT");
  EXPECT_EQ(l.SectionOf(1, 1), "");
  EXPECT_FALSE(l.IsScene(0));
  EXPECT_FALSE(l.IsScene(1));
  EXPECT_TRUE(l.IsScene(2));
  EXPECT_FALSE(l.IsScene(99));
}

TEST(RecollectionList, ALoadedScriptUnlocksItsScenesAndTheirHeadings) {
  const RecollectionList l =
      ReadRecollectionList(Lines({":SETTING", "a,b", ":A", "*one", "x,s1", "y,s2", "*", "z,s1",
                                  ":B", "w,s2", "*two", ":END"}))
          .list;
  struct Case {
    const char* script;
    std::vector<int32_t> lines;
  };
  // s1 is listed twice under heading 1 ("*" is passed over); s2 in section B has no heading
  // of its own, and the heading of another section is not its heading.
  for (const Case& c : {Case{"S1", {2, 1, 5, 1}}, Case{"S2", {3, 1, 7}}, Case{"S3", {}}}) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(LinesUnlockedBy(l, c.script), c.lines);
  }
}

TEST(RecollectionList, BadDefinitionsKeepWhatIsValid) {
  struct Case {
    const char* name;
    std::string definition;
    size_t lines;
    size_t tabs;
    size_t problems;
  };
  std::string long_list = Lines({":SETTING", "a", ":A"});
  for (int i = 0; i < 2100; ++i) long_list += "t,s" + std::to_string(i) + '\0';
  long_list += Lines({":END"});
  std::string many_tabs = Lines({":SETTING", "a", "b", "c", "d", "e", "f", ":A", ":END"});
  const Case cases[] = {
      {"empty", "", 0, 0, 1},
      {"no end", Lines({":SETTING", "a", ":A", "t,s"}), 2, 1, 1},
      {"scene without script", Lines({":SETTING", "a", ":A", "t", ":END"}), 3, 1, 1},
      {"missing section", Lines({":SETTING", "a,b", ":A", ":END"}), 2, 1, 1},
      {"six tabs", many_tabs, 2, 5, 5},
      {"nine sub-tabs", Lines({":SETTING", "a,b,c,d,e,f,g,h,i", ":A", ":END"}), 2, 1, 8},
      {"line before the list", Lines({"stray", ":A", ":END"}), 2, 0, 1},
      {"end before the list", Lines({":SETTING", "a", ":END", ":A"}), 0, 1, 1},
      {"too many lines", long_list, 2000, 1, 1},
      {"no line end", std::string(":A\0t,s\0:END", 11), 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RecollectionListRead read = ReadRecollectionList(c.definition);
    EXPECT_EQ(read.list.text.size(), c.lines);
    EXPECT_EQ(read.list.script.size(), c.lines);
    EXPECT_EQ(read.list.tabs.size(), c.tabs);
    EXPECT_EQ(read.problems.size(), c.problems);
  }
  // The long list keeps ":END" as its last line, so the last section still closes.
  const RecollectionList l = ReadRecollectionList(long_list).list;
  EXPECT_EQ(l.text.back(), ":END");
}

}  // namespace
}  // namespace qe
