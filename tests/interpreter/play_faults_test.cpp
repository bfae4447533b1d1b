// At play time the mistakes `qe check` reports reach the developer error log, one line each
// with the script's name and line, while play goes on as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/headless/headless_host.h"
#include "shell/main.h"
#include "tests/support/temp_dir.h"
#include "text/backlog_store.h"
#include "tools/lib/packer.h"

namespace qe::testing {
namespace {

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
  engine.pageLayout.MOJI_MAX_X = 60;
  engine.pageLayout.MOJI_MAX_Y = 5;
  engine.interp.charByChar = false;
  ASSERT_EQ(engine.LoadScript("main", 1), 1);
  engine.scripts.currentName = "main";
  engine.errorLog.Clear();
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
  EXPECT_EQ(BacklogLine(engine.backlog, 2), "");
}

}  // namespace
}  // namespace qe::testing
