// The rolls in the headless host, as `qe run` plays them: a close during the credits script
// asks; OK closes the window at once, Cancel lets the roll run to its end.
#include <gtest/gtest.h>

#include "tests/support/game_builder.h"
#include "tests/support/headless_game.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

TEST(RollsInTheHost, ACloseDuringTheCreditsScriptAsksAndOkClosesAtOnce) {
  TempDir dir;
  const std::string game =
      BuildGame(dir, {{"main", "*roll CRED\n!V001=1\n\\\n"}, {"CRED", "*RESET\n*WAIT 300\n"}});
  struct Case {
    const char* answer;
    bool closed;
  };
  for (const Case& c : {Case{"cancel", false}, Case{"ok", true}}) {
    SCOPED_TRACE(c.answer);
    const HeadlessRun run = RunHeadless(
        game, std::string("answer ") + c.answer + "\nafter 2000 close\nrun 40000\nstate\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.states.size(), 1u);
    const nlohmann::json& s = run.states[0];
    EXPECT_EQ(s["closed"], c.closed);
    ASSERT_EQ(s["messageBoxes"].size(), 1u);
    EXPECT_EQ(s["messageBoxes"][0]["text"], "ゲームを終了しますか？");
    if (c.closed) {
      EXPECT_LT(s["clockMs"].get<int64_t>(), 2500);
    } else {
      // Declined, the roll went on to its end, 30 s after its start, and the script after it.
      EXPECT_GE(s["clockMs"].get<int64_t>(), 30000);
      EXPECT_EQ(s["V"][1], 1);
    }
  }
}

}  // namespace
}  // namespace qe::testing
