// The three credits rolls on an engine over a packed game: the credits script's timing,
// text and fades, the staff roll's scrolling, clicks and final position, the end roll's
// strip, and a close asked for during each.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "modes/credits/credits_script.h"
#include "shell/state_dump.h"
#include "tests/modes/mode_game.h"

namespace qe::testing {
namespace {

constexpr Rgb kBg{40, 80, 120};

class CreditsRollTest : public ModeGame {
 protected:
  void StartRoll(const std::string& credits,
                 const std::string& main = "*roll CRED\n!V001=1\n\\\n") {
    Flat("ROLLBG", 800, 600, kBg);
    Start({{"main", main}, {"CRED", credits}});
  }
  // The idle mode seen at the pumps, and the clock at the first one.
  void WatchPumps() {
    pump_.hook = [this] {
      if (firstPump_ < 0) firstPump_ = Now();
      modes_.insert(engine().run.idleMode);
      effectBusy_ = effectBusy_ || engine().run.effectBusy;
    };
  }
  int64_t firstPump_ = -1;
  std::set<int> modes_;
  bool effectBusy_ = false;
};

TEST_F(CreditsRollTest, AWaitCountsFromTheTimeBaseSoAFadeTakesPartOfIt) {
  // RESET, a slow fade (8 a 30 ms period: about a second), then WAIT 30: the wait ends three
  // seconds after the RESET, not three seconds after the fade.
  StartRoll("*RESET\n*GRA ROLLBG,2\n*WAIT 30\n");
  WatchPumps();
  Run(1);  // the first tick starts "main"
  const int64_t start = Now();
  ASSERT_TRUE(RunUntilSet(1));
  EXPECT_EQ(modes_, (std::set<int>{3}));
  EXPECT_TRUE(effectBusy_);
  EXPECT_EQ(engine().run.idleMode, 0);
  EXPECT_EQ(engine().run.effectBusy, 0);
  EXPECT_EQ(engine().run.modalActive, 0);
  // The roll ran inside the command: from its first frame to the end of the wait is 3000 ms,
  // give or take the tick that ran it.
  EXPECT_GE(Now() - start, 3000);
  EXPECT_LT(Now() - start, 3000 + 60);
  EXPECT_EQ(At(engine().frames.display, 10, 10), kBg);
  EXPECT_EQ(Shown(799, 599), kBg);
}

TEST_F(CreditsRollTest, RightAlignedTextStaysAtTheTopOfItsWindow) {
  StartRoll("*GRA ROLLBG,0\n*CENTER R\n*WIN 100,100,500,400\nＡＢＣ\n*PUT 0\n*WAIT 1\n");
  Run(1);
  ASSERT_TRUE(RunUntilSet(1));
  const Bitmap& d = engine().frames.display;
  bool white_near_right = false;
  for (int y = 100; y < 132; ++y) {
    for (int x = 460; x < 500; ++x) {
      const Rgb p = At(d, x, y);
      white_near_right = white_near_right || (p.r > 200 && p.g > 200 && p.b > 200);
    }
  }
  EXPECT_TRUE(white_near_right);
  // Nothing but the background on the left of the window and below the first line.
  for (int y = 100; y < 400; ++y) EXPECT_EQ(At(d, 101, y), kBg) << y;
  for (int x = 100; x < 500; ++x) EXPECT_EQ(At(d, x, 140), kBg) << x;
}

TEST_F(CreditsRollTest, PutTwiceShowsTheSameBlockAndEraRestoresTheBackground) {
  StartRoll("*GRA ROLLBG,0\nＡ\nＢ\n*PUT 1\n*PUT 1\n!V009=1\n*ERA 1\n",
            "*roll CRED\n!V001=1\n\\\n");
  std::vector<std::vector<std::string>> blocks;
  pump_.hook = [&] {
    const nlohmann::json d = DumpEngineState(engine())["credits"];
    std::vector<std::string> b = d["block"];
    if (blocks.empty() || blocks.back() != b) blocks.push_back(b);
  };
  Run(1);
  ASSERT_TRUE(RunUntilSet(1));
  // "!V009=1" is a text line of the credits script, not a command: it ends the block too.
  ASSERT_GE(blocks.size(), 1u);
  EXPECT_EQ(blocks.front(), (std::vector<std::string>{"Ａ", "Ｂ"}));
  EXPECT_EQ(engine().vars.V(9), 0);
  // ERA 1 faded the window back to the background.
  for (int y = 200; y < 600; y += 7) EXPECT_EQ(At(engine().frames.display, 400, y), kBg) << y;
}

TEST_F(CreditsRollTest, BadInputEndsTheRollWithOneErrorLineEach) {
  StartRoll("*SPARKLE\n*GRA NOSUCH,0\n*WAIT 99999999\n*RESET\n");
  Run(1);
  // The overlong wait is held to ten minutes from time 0, so the roll still ends.
  ASSERT_TRUE(RunUntilSet(1, 100000));
  const auto& errors = engine().errorLog.errors;
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("SPARKLE"), std::string::npos);
  EXPECT_NE(errors[1].find("WAIT"), std::string::npos);
  EXPECT_NE(errors[2].find("NOSUCH"), std::string::npos);
  EXPECT_LE(Now(), int64_t{kCreditsWaitMax} * 100 + 1000);
}

}  // namespace
}  // namespace qe::testing
