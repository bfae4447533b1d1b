// At play time the mistakes `qe check` reports reach the developer error log, one line each
// with the script's name and line, while play goes on as before.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "platform/headless/headless_host.h"
#include "shell/main.h"
#include "tests/support/temp_dir.h"
#include "text/backlog_store.h"
#include "tools/lib/packer.h"

namespace qe::testing {
namespace {

// Packs small games with deliberate script mistakes, plays them in a headless host and compares
// the developer error log line by line. The host is first run with no commands, which starts the
// engine; "main" is then loaded by hand, the log is cleared and the script is stepped with a click
// after each step. The first test puts many mistakes into one script to check their order and line
// numbers. The second gives each case its own game and also checks what start-up logs. Both read
// the backlog to see that play went on past the mistakes.
TEST(PlayFaults, EachFaultPutsOneLineIntoTheErrorLog) {
  TempDir source, game, settings;
  source.Write("scripts/main.s",
               "*grx nothing\n"
               "*gra Anone\n"
               "*go nowhere\n"
               "*call ghost\n"
               "*if (V001=0 here\n"
               "*music 7\n"
               "*cv nobody\n"
               "*se nothing\n"
               "after the faults\n"
               "*chain sub:missing\n");
  source.Write("scripts/sub.s", "{\nnever shown\n");
  source.Write("gra/.keep", "");
  ASSERT_TRUE(PackGameFolder(source.str(), game.str()));

  HeadlessHost host(game.str(), settings.str());
  ASSERT_EQ(host.Run({}), 0);
  TForm1& engine = host.engine();
  // This game has no _config, so the message window gets its room for text here.
  engine.pageLayout.MOJI_MAX_X = 60;
  engine.pageLayout.MOJI_MAX_Y = 5;
  engine.interp.charByChar = false;
  ASSERT_EQ(engine.LoadScript("main", 1), 1);
  engine.scripts.currentName = "main";
  // Start-up has already logged the absent _config, which would otherwise stand first in the list
  // compared below.
  engine.errorLog.Clear();
  // The click releases whatever stop the step reached. The limit of 20 keeps a script that does
  // not advance from hanging the test.
  for (int i = 0; i < 20 && engine.scripts.main.pos < engine.scripts.main.size; ++i) {
    engine.RunScriptStep();
    engine.PBMouseDown(MouseButton::kLeft, 400, 300);
  }
  engine.RunScriptStep();

  const std::vector<std::string> expected = {
      "unknown command \"*grx\" (main, line 1)",
      "no picture \"Anone\" (main, line 2)",
      "no label \"nowhere\" in this script (main, line 3)",
      "no script \"ghost\" (main, line 4)",
      "condition has no closing \")\" (main, line 5)",
      "no music track 7 (entry \"M07\") (main, line 6)",
      "no voice \"nobody\" (main, line 7)",
      "no sound effect \"NOTHING\" (main, line 8)",
      "no label \"missing\" in this script (main, line 10)",
      "block \"{\" has no \"}\" line after it (sub, line 1)",
  };
  EXPECT_EQ(std::vector<std::string>(engine.errorLog.errors.begin(), engine.errorLog.errors.end()),
            expected);
  // Play is as it was: the faulty lines are skipped, the text after them is shown, the chain
  // goes to its script and the unclosed block skips to its end.
  EXPECT_EQ(BacklogLine(engine.backlog, 0), "@nobody");  // the voice is logged as always
  EXPECT_EQ(BacklogLine(engine.backlog, 1), "after the faults");
  EXPECT_EQ(engine.scripts.currentName, "sub");
  // The text inside the unclosed block of "sub" must not reach the backlog.
  EXPECT_EQ(BacklogLine(engine.backlog, 2), "");
}

// One fault a case: the game's scripts, the lines its start-up logs, the lines its "main" logs
// when played, and the text play shows after the faulty lines (play goes on as before).
struct FaultCase {
  // Shown by SCOPED_TRACE, so a failure names its case.
  const char* what;
  std::vector<std::pair<std::string, std::string>> scripts;  // name -> source
  // Compared after the engine has started but before "main" is loaded.
  std::vector<std::string> atStartUp;
  std::vector<std::string> atPlay;
  // Must be the first backlog line, so a faulty line that showed text of its own would fail the
  // case.
  std::string shown;
};

TEST(PlayFaults, EachFaultIsToldWithTheReasonTheCheckGives) {
  const std::string config = "_config";
  // V takes exactly three digits: "V1000" is read as V100 with a "0" left over, which is reported
  // instead of using V100. The cases that share this text differ only in the command that reads
  // the index.
  const std::string kV1000OnLine1 =
      "index out of range: \"V1000\" is not one of V000-V999 (V100 followed by the digits 0) "
      "(main, line 1)";
  const FaultCase cases[] = {
      {"a variable index in an assignment",
       {{config, ";\n"}, {"main", "!V1000=5\nafter\n"}},
       {},
       {"index out of range: \"V1000\" is not one of V000-V999 (V100 followed by the digits 0) "
        "(main, line 1)"},
       "after"},
      {"a variable index in a condition",
       {{config, ";\n"}, {"main", "*if (g12=5) *go nowhere\nafter\n"}},
       {},
       {"index out of range: \"G12\" is not one of G0-G9 (G1 followed by the digits 2) "
        "(main, line 1)"},
       "after"},
      {"a variable index in a parts blit",
       {{config, ";\n"}, {"main", "*ptset 0,0,V1000,10,0,0\nafter\n"}},
       {},
       {kV1000OnLine1},
       "after"},
      {"a variable index in an object's position",
       {{config, ";\n"}, {"main", "*obj_fix 0,V1000,0\nafter\n"}},
       {},
       {kV1000OnLine1},
       "after"},
      {"a variable index in an animation's interruptible field",
       {{config, ";\n"}, {"main", "*anim NONE,0,0,V1000\nafter\n"}},
       {},
       {kV1000OnLine1},
       "after"},
      {"a variable index in a switch entry's condition",
       {{config, ";\n"}, {"main", "*switch\n{(V1000=1)\n!V002=1\n{\n!V002=2\n}\nafter\n"}},
       {},
       {kV1000OnLine1},
       "after"},
      {"a variable index in a choice entry's condition",
       {{config, ";\n"}, {"main", "*select\n{(V1000=1)one\n!V002=1\n{two\n!V002=2\n}\nafter\n"}},
       {},
       {kV1000OnLine1},
       "after"},
      {"indexes of the right width and numbers after them",
       {{config, ";\n"}, {"main", "!V001=1000;S010=R1000+V001\nafter\n"}},
       {},
       {},
       "after"},
      {"a sprite picture",
       {{config, ";\n"}, {"main", "*spr B99,4\nafter\n"}},
       {},
       {"no picture \"B99\" (main, line 1)"},
       "after"},
      {"a wipe rule picture",
       {{config, ";\n"}, {"main", "*wipeset rule1\nafter\n"}},
       {},
       {"no picture \"rule1\" (main, line 1)"},
       "after"},
      {"a pair of parts pictures",
       {{config, ";\n"}, {"main", "*partsload part1,part2\nafter\n"}},
       {},
       {"no picture \"part1\" (main, line 1)", "no picture \"part2\" (main, line 1)"},
       "after"},
      {"a picture shown directly",
       {{config, ";\n"}, {"main", "*direct nopic,0,0,0\nafter\n"}},
       {},
       {"no picture \"nopic\" (main, line 1)"},
       "after"},
      {"an unknown _config key",
       {{config, "MOJI_MAX_X:40\nFOO:1\nTXW_ALPHA :3\n"}, {"main", "after\n"}},
       {"unknown _config key \"FOO\" is ignored (_config, line 2)",
        "unknown _config key \"TXW_ALPHA \" is ignored (no blank before \":\") (_config, line 3)"},
       {},
       "after"},
      {"a missing _config",
       {{"main", "after\n"}},
       {"no script \"_config\": the game has no caption, settings location or message window"},
       {},
       "after"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    // New folders and a new host for each case keep variables, settings and log lines from
    // reaching the next one.
    TempDir source, game, settings;
    for (const auto& [name, text] : c.scripts) source.Write("scripts/" + name + ".s", text);
    source.Write("gra/.keep", "");
    ASSERT_TRUE(PackGameFolder(source.str(), game.str()));

    HeadlessHost host(game.str(), settings.str());
    ASSERT_EQ(host.Run({}), 0);
    TForm1& engine = host.engine();
    // Read before anything is played, so the list holds start-up lines only.
    EXPECT_EQ(
        std::vector<std::string>(engine.errorLog.errors.begin(), engine.errorLog.errors.end()),
        c.atStartUp);
    engine.pageLayout.MOJI_MAX_X = 60;
    engine.pageLayout.MOJI_MAX_Y = 5;
    engine.interp.charByChar = false;
    ASSERT_EQ(engine.LoadScript("main", 1), 1);
    engine.scripts.currentName = "main";
    // Separates the two lists: the case without a _config expects one line at start-up and none at
    // play.
    engine.errorLog.Clear();
    // Six steps are enough for these short scripts. If one stalled, the loop would still end and
    // the checks below would tell.
    for (int i = 0; i < 6 && engine.scripts.main.pos < engine.scripts.main.size; ++i) {
      engine.RunScriptStep();
      engine.PBMouseDown(MouseButton::kLeft, 400, 300);
    }
    // The whole list is compared, so a mistake logged twice fails as surely as one not logged.
    EXPECT_EQ(
        std::vector<std::string>(engine.errorLog.errors.begin(), engine.errorLog.errors.end()),
        c.atPlay);
    EXPECT_EQ(BacklogLine(engine.backlog, 0), c.shown);
  }
}

}  // namespace
}  // namespace qe::testing
