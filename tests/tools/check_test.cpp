/*
 * Checks the findings reported for mistakes in a game's scripts, settings and files. Most tests
 * write a source tree, and Check reads it, runs CheckGame and returns the formatted findings for
 * comparison with exact texts. WriteCleanTree supplies a tree without findings, to which a test
 * adds its mistakes. Expressions are also given straight to their checkers, and the last test runs
 * the qe command for its exit status and for where it prints. Wording, order and positions are all
 * part of what is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/tools/qe_command.h"
#include "tools/lib/expression_check.h"
#include "tools/lib/game_check.h"
#include "tools/lib/game_contents.h"

namespace qe {
namespace {

using testing::Quote;
using testing::RunQe;
using testing::TempDir;

// WriteCleanTree stores a picture under each of these names, so that no system picture is reported
// as missing.
constexpr const char* kSystemPictureNames[] = {
    "sys_tw",    "sys_sw",      "sys_sw2",  "sys_tw1",    "sys_clickw", "sys_gaiji", "sys_qbtn",
    "sys_qbtn2", "sys_autobar", "sys_auto", "sys_bl_bar", "sys_bl_cur", "sys_blVR",  "sys_blVR2"};

// A small game with no mistake: every name its scripts use is there, every label is jumped to.
void WriteCleanTree(const TempDir& src) {
  src.Write("scripts/_config.s", "TITLE:Test\nTXW_SIZE_X:640\n");
  // The names here have to match the files written below. For example, "*music 1" needs the entry
  // M01, as the track number gets two digits after an M, and "*call sub:start" is what keeps the
  // label in sub.s from being unused.
  src.Write("scripts/main.s",
            "; the first script\n"
            "*gra Abg01,1\n"
            "*call sub:start\n"
            "*go here\n"
            ":here\n"
            "*music 1\n"
            "*cv v001\n"
            "*se se01\n"
            "*spr Bsa,Bsb\n"
            "!V001=V002+1;F010=1\n"
            "*if (V001=1|T0001=0) here\n"
            "Hello[cv v001]world\n"
            "*select\n"
            "{Go\n"
            "*chain sub\n"
            "{(V001=2)Stay\n"
            "*end\n"
            "}\n");
  src.Write("scripts/sub.s", ":start\n*end\n");
  // The two long names are not used by main.s. They are there for the test of an overlong sprite
  // layout, which must be reported for its length and not for a missing picture.
  for (const char* name :
       {"Abg01", "Bsa", "Msa", "Bsb", "Msb", "Blongname0123456789", "Mlongname0123456789"}) {
    // The content is not a real picture, and the clean tree must still give no finding, so only
    // the presence of pictures matters to these tests.
    src.Write(std::string("gra/") + name + ".qpi", "stored");
  }
  for (const char* name : kSystemPictureNames) {
    src.Write(std::string("gra/") + name + ".qpi", "stored");
  }
  // Sounds begin with the signature of their format: a file in se0 that does not start like a WADY
  // sound is reported, as bad.mp3 shows below.
  src.Write("ogg1/v001.ogg", "OggS voice");
  src.Write("se0/se01.wady", "WADY effect");
  src.Write("bgm/M01.wady", "WADY music");
}

// Returns one line for each finding, in the order of the report. This function returns a value, so
// it cannot use ASSERT_TRUE; a tree that cannot be read fails the test through EXPECT_TRUE and
// gives an empty list.
std::vector<std::string> Check(const TempDir& src) {
  Result<GameContents> game = ReadSourceTree(src.str());
  EXPECT_TRUE(game) << game.error();
  std::vector<std::string> lines;
  if (!game) return lines;
  const std::string prefix = src.str() + "/";
  for (const Finding& f : CheckGame(*game)) {
    std::string line = FormatFinding(f);
    // The temporary folder's name changes from run to run, so it is cut off to leave paths such as
    // "scripts/main.s:2:1" that can be compared.
    if (line.starts_with(prefix)) line.erase(0, prefix.size());
    lines.push_back(line);
  }
  return lines;
}

TEST(Check, ACleanGameHasNoFindings) {
  TempDir src;
  WriteCleanTree(src);
  // An empty list alone would also come from a failed read, but Check has then already failed the
  // test.
  EXPECT_EQ(Check(src), std::vector<std::string>{});
}

// Each line of the script is one deliberate mistake; the table is the complete report, in the
// order of the file, with the author's file, line and column of each.
TEST(Check, NamesEachMistakeWithItsFileLineAndColumn) {
  TempDir src;
  // Starting from the clean tree means that the findings come only from the files written below.
  // This test's _config.s takes the place of the clean one.
  WriteCleanTree(src);
  src.Write("scripts/_config.s",
            "TITLE:Test\n"
            "TITEL:Tset\n"
            "TXW_SIZE_X:abc\n"
            "TXW_SIZE_Y :5\n"
            "NAME:70,Kai,F80\n");
  src.Write("scripts/oops.s",
            "*grx Abg01\n"
            "*gra Anone\n"
            "*go nowhere\n"
            "*call ghost\n"
            "*chain sub:missing\n"
            "*if (V001=1 here\n"
            "!V1000=1\n"
            "!X001=1\n"
            "*cv nobody\n"
            "*se nothing\n"
            "*music 7\n"
            "*anim walk\n"
            "*spr Blongname0123456789,Blongname0123456789,Blongname0123456789,"
            "Blongname0123456789\n"
            "*if (V001) here\n"
            "*end now\n"
            ":orphan\n"
            "*mark 90000\n"
            "*string x\n"
            "Hi [cv ghost] and [? V001+(1)]\n"
            "*gra title01\n"
            "*if (V01=1) here\n"
            "*music\n"
            "*gra Bnobody\n"
            "{:case\n"
            "{\n"
            ":here\n");
  src.Write("se0/bad.mp3", "ID3 not a WADY sound");
  const std::vector<std::string> expected = {
      "se0/bad.mp3: error: stored as it is but not a WADY sound effect: the engine never plays "
      "it (give a .wav file to encode)",
      "scripts/_config.s:2:1: error: unknown _config key \"TITEL\" is ignored",
      "scripts/_config.s:3:12: error: TXW_SIZE_X: \"abc\" is not an integer (start-up stops "
      "here)",
      "scripts/_config.s:4:1: error: unknown _config key \"TXW_SIZE_Y \" is ignored (no blank "
      "before \":\")",
      "scripts/_config.s:5:6: error: NAME: field 1 of 3: entry number 70 is outside 0-59 "
      "(start-up stops here)",
      "scripts/oops.s:1:1: error: unknown command \"*grx\"",
      "scripts/oops.s:2:6: error: no picture \"Anone\"",
      "scripts/oops.s:3:5: error: no label \"nowhere\" in this script",
      "scripts/oops.s:4:7: error: no script \"ghost\"",
      "scripts/oops.s:5:12: error: no label \"missing\" in script \"sub\"",
      "scripts/oops.s:6:5: error: condition has no closing \")\"",
      "scripts/oops.s:7:2: error: index out of range: \"V1000\" is not one of V000-V999 (V100 "
      "followed by the digits 0)",
      "scripts/oops.s:8:2: error: \"X\" is not a variable or flag (V S G P E F T)",
      "scripts/oops.s:9:5: error: no voice \"nobody\"",
      "scripts/oops.s:10:5: error: no sound effect \"nothing\"",
      "scripts/oops.s:11:8: error: no music track 7 (entry \"M07\")",
      "scripts/oops.s:12:7: error: no animation \"walk\"",
      "scripts/oops.s:13:6: error: sprite layout is 79 bytes; a save keeps 59, so a loaded game "
      "shows another layout",
      "scripts/oops.s:14:6: error: no comparison (=, !=, <, <=, >, >=): the condition part is "
      "always false",
      "scripts/oops.s:15:6: warning: \"end\" takes no argument; \"now\" is ignored",
      "scripts/oops.s:16:1: warning: label \"orphan\" is never jumped to",
      "scripts/oops.s:17:7: error: read mark 90000 is outside 0-80000: the line does nothing",
      "scripts/oops.s:18:9: error: \"string\" takes a name variable number 0-9, a separator and "
      "the text",
      "scripts/oops.s:19:8: error: no voice \"ghost\"",
      "scripts/oops.s:19:27: error: \"(\" is not part of an expression",
      "scripts/oops.s:20:6: error: \"title01\" does nothing: the name must start with A "
      "(background), B (sprite) or S (colour)",
      "scripts/oops.s:21:6: error: V takes 3 digits (V000-V999)",
      "scripts/oops.s:22:1: error: unknown command \"*music\"; \"music \" takes an argument after "
      "a space",
      "scripts/oops.s:23:6: error: no picture \"BNOBODY\"",
      "scripts/oops.s:24:1: error: block \"{:case\" has no \"}:case\" line after it",
      "scripts/oops.s:25:1: error: block \"{\" has no \"}\" line after it",
  };
  const std::vector<std::string> got = Check(src);
  EXPECT_EQ(got, expected);
  // Comparing again entry by entry names the first index that differs. The loop runs to the longer
  // list and an absent entry reads as empty, so missing and surplus findings both show.
  for (size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(i < got.size() ? got[i] : "", i < expected.size() ? expected[i] : "");
  }
}

TEST(Check, TellsWhatTheWholeGameLacks) {
  TempDir src;
  src.Write("scripts/start.s", "Hello\n");
  src.Write("gra/Abg01.qpi", "stored");
  // sys_sw is present, so the expected list passes from sys_tw to sys_sw2 without it.
  src.Write("gra/sys_sw.qpi", "stored");
  const std::vector<std::string> got = Check(src);
  const std::vector<std::string> expected = {
      "scripts: error: no script \"main\": the game has nothing to play",
      "scripts: error: no script \"_config\": the game has no caption, settings location or "
      "message window",
      "scripts: error: no system picture \"sys_tw\": the message window has no picture",
      "scripts: error: no system picture \"sys_sw2\": the chosen choice is not highlighted",
      "scripts: warning: no system picture \"sys_tw1\": the player's window colour is not "
      "applied",
  };
  // The range below ends at begin() + expected.size(), which would run past the end of a shorter
  // list, so the test has to stop here in that case.
  ASSERT_GE(got.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + expected.size()), expected);
  // The other system pictures only hide a feature.
  for (size_t i = expected.size(); i < got.size(); ++i) {
    EXPECT_NE(got[i].find(": warning: no system picture"), std::string::npos) << got[i];
  }

  // With no gra folder at all, the missing archive must be the single finding, without a further
  // line for each system picture.
  TempDir noPictures;
  noPictures.Write("scripts/main.s", "Hello\n");
  noPictures.Write("scripts/_config.s", "TITLE:x\n");
  EXPECT_EQ(Check(noPictures),
            (std::vector<std::string>{"scripts: error: the game has no picture archive (gra/): "
                                      "start-up stops"}));
}

// The function pointer lets one table serve the checkers of expressions, assignments and
// conditions. Offsets count bytes from 0 within the text alone, unlike the columns of a finding,
// which count from 1 within the script line.
struct ExpressionCase {
  const char* name;
  void (*check)(std::string_view, std::vector<TextFault>&);
  const char* text;
  size_t offset;  // of the first fault; npos when there is none
  const char* reason;
};

TEST(Check, ReadsExpressionsAsTheEngineDoes) {
  constexpr size_t kNone = std::string::npos;
  // A space is a fault in a bare expression but is accepted around the parts of assignments and
  // conditions. An offset points at the part at fault: in "V001=1;T01=1" the first statement and
  // its semicolon take 7 bytes, so the second starts at 7. When a value is missing altogether, the
  // offset is that of the variable.
  const ExpressionCase cases[] = {
      {"operators and operands", CheckExpressionText, "V001+S002*G3_&R10-P004%E005/T0006", kNone,
       ""},
      {"a space is no part of an expression", CheckExpressionText, "V001 +1", 4,
       "\" \" is not part of an expression"},
      {"G takes one digit", CheckExpressionText, "G12", 0,
       "index out of range: \"G12\" is not one of G0-G9 (G1 followed by the digits 2)"},
      {"R0", CheckExpressionText, "R0", 0, "R0 gives no value"},
      {"underscore operators", CheckExpressionText, "1_Y2", 1,
       "\"_\" must be followed by &, | or X"},
      {"blanks and case in assignments", CheckAssignmentText, " v001 = 1 ; f002=\t0", kNone, ""},
      {"a trailing semicolon", CheckAssignmentText, "V001=1;", kNone, ""},
      {"a sign other than =", CheckAssignmentText, "V001+=1", 4, "expected \"=\" after V001"},
      {"nothing to assign", CheckAssignmentText, "V001", 0, "no value to assign to V001"},
      {"the second statement", CheckAssignmentText, "V001=1;T01=1", 7,
       "T takes 4 digits (T0000-T9999)"},
      {"chained comparisons", CheckConditionText, "V001>=1&V002!=2|V003<V004", kNone, ""},
      {"spaces in a condition", CheckConditionText, "V001 = 1", kNone, ""},
      {"no comparison operator", CheckConditionText, "V001=1,2", 6,
       "expected & or | after a comparison, not \",\""},
      {"an empty condition", CheckConditionText, "", 0, "empty condition (it is always false)"},
  };
  for (const ExpressionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The checkers add to the list they are given, so each case starts with an empty one.
    std::vector<TextFault> faults;
    c.check(c.text, faults);
    if (c.offset == kNone) {
      // The streamed text is evaluated only when the expectation fails, which means that faults[0]
      // exists.
      EXPECT_TRUE(faults.empty()) << faults[0].reason;
      continue;
    }
    // The lines below read faults[0], so an empty list must end the test. Only the first fault is
    // compared; later ones are not looked at.
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].offset, c.offset);
    EXPECT_EQ(faults[0].reason, c.reason);
  }
}

// Exit status 0 means no errors, even with warnings, unless --warnings-as-errors is given; an
// error makes it 1. The check command prints findings to standard output and the totals to
// standard error, while pack prints its findings to standard error.
TEST(CheckCommand, ExitsByErrorsAndWarningsAndNamesScriptsOfAGameFolder) {
  TempDir src, game;
  WriteCleanTree(src);
  EXPECT_EQ(RunQe("check " + Quote(src.path())).status, 0);

  src.Write("scripts/extra.s", ":unused\n");  // a warning only
  testing::QeResult warned = RunQe("check " + Quote(src.path()));
  EXPECT_EQ(warned.status, 0) << warned.err;
  EXPECT_NE(warned.out.find("extra.s:1:1: warning: label \"unused\" is never jumped to"),
            std::string::npos)
      << warned.out;
  EXPECT_EQ(RunQe("check --warnings-as-errors " + Quote(src.path())).status, 1);

  // This replaces the earlier extra.s. The unused label stays a warning and the jump to "away"
  // adds an error, which gives the totals expected at the end.
  src.Write("scripts/extra.s", ":unused\n*go away\n");
  // Packing tells the same findings as warnings and still packs.
  testing::QeResult packed = RunQe("pack " + Quote(src.path()) + " " + Quote(game.path()));
  EXPECT_EQ(packed.status, 0) << packed.err;
  EXPECT_NE(packed.err.find("extra.s:2:5: warning: no label \"away\" in this script"),
            std::string::npos)
      << packed.err;

  testing::QeResult failed = RunQe("check " + Quote(game.path()));
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.out.find("EXTRA:2:5: error: no label \"away\" in this script"),
            std::string::npos)
      << failed.out;
  EXPECT_NE(failed.err.find("1 error, 1 warning"), std::string::npos) << failed.err;
}

}  // namespace
}  // namespace qe
