/*
 * Checks how a script line is matched to a command: the keyword lookup, the offset where its
 * argument starts and the quick flag. The first two tests use fixed lines that must or must not
 * match. The last walks the whole table, so it also covers entries the fixed lines leave out.
 */
#include "script/command_table.h"

#include <gtest/gtest.h>

#include <string>

namespace qe {
namespace {

struct MatchCase {
  const char* line;
  Command command;
  const char* argument;
  bool quick;
};

// In "*loadfoo" the "f" sits where a separator would and is skipped, leaving "oo". "*obj_move"
// loses nothing after its keyword, and the "q" of "*animq" shows up only as the quick flag.
TEST(CommandTable, MatchesKeywordsAndFindsArguments) {
  const MatchCase cases[] = {
      {"*gra BG01", Command::kGra, "BG01", false},
      {"@GRA BG01", Command::kGra, "BG01", false},  // either prefix, any letter case
      {"*Grb X", Command::kGrb, "X", false},
      {"*loadfoo", Command::kLoad, "oo", false},  // "load" prefixes longer words
      {"*bg BG02", Command::kBg, "BG02", false},
      {"*bg_anim LOOP", Command::kBgAnim, "LOOP", false},
      {"*se SEH101", Command::kSe, "SEH101", false},
      {"*seloop SEH401", Command::kSeloop, "SEH401", false},
      {"*seoff", Command::kSeoff, "", false},
      {"*seltree 2", Command::kSeltree, "2", false},
      {"*spr A,B", Command::kSpr, "A,B", false},
      {"*sprmv INIT", Command::kSprmv, "INIT", false},
      {"*exitgame", Command::kExitgame, "", false},
      {"*exit", Command::kExit, "", false},
      {"*anim OP", Command::kAnim, "OP", false},
      {"*animq OP", Command::kAnim, "OP", true},
      {"*ANIMQ OP", Command::kAnim, "OP", true},
      {"*obj_move 1,2", Command::kObj, "move 1,2", false},
      {"*switch", Command::kSwitch, "", false},
      {"*switch CASE", Command::kSwitch, "CASE", false},
      {"*end", Command::kEnd, "", false},  // no argument: never past the line
      {"*call ", Command::kCall, "", false},
      {"*calc V001=1", Command::kCalc, "V001=1", false},
      {"*map TOWN", Command::kMap, "TOWN", false},
      {"*web http://example.com/", Command::kWeb, "http://example.com/", false},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string line = c.line;
    const auto match = MatchCommand(line);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->command, c.command);
    // The offset may equal the line's length, which gives "" for "*end"; one beyond it would make
    // substr throw.
    EXPECT_EQ(line.substr(match->argument_offset), c.argument);
    EXPECT_EQ(match->quick, c.quick);
  }
}

// A bare "*bg" or "*gra" is no match, unlike "*end", and "*bgx" does not pass as "bg" the way
// "*loadfoo" passes as "load".
TEST(CommandTable, IgnoresLinesThatMatchNoKeyword) {
  for (const char* line :
       {"*bgx", "*bg", "*gra", "*unknown 1", "*", "@", "", "gra BG01", "!V001=1", "*music3"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(MatchCommand(line).has_value());
  }
}

// Table order decides between keywords that prefix each other; every keyword must still be
// reachable at its own number.
TEST(CommandTable, EveryKeywordReachesItsOwnCommand) {
  // An entry's index must equal its Command value, so the table and the enum have to change
  // together. If a shorter keyword caught a longer one's line, the match would carry the wrong
  // number and fail here.
  for (int i = 0; i < kCommandCount; ++i) {
    // The added " x" gives an argument to keywords that do not match without one.
    const std::string line = std::string("*") + kCommandTable[i].keyword + " x";
    SCOPED_TRACE(line);
    const auto match = MatchCommand(line);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(static_cast<int>(match->command), i);
  }
}

}  // namespace
}  // namespace qe
