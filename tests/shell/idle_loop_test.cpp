// The main loop's pacing and close handling, driven through the headless host.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/headless_host.h"
#include "shell/main.h"
#include "tests/support/game_builder.h"
#include "tests/support/headless_game.h"

namespace qe::testing {
namespace {

// A game whose "main" script is empty: the loop runs at rest.
class IdleLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { game_ = BuildGame(dir_, {{"main", ""}}); }
  TempDir dir_;
  TempDir settings_;
  std::string game_;
};

TEST_F(IdleLoopTest, RestingLoopRunsFiftyIdleTicksAndEighteenTimerTicksPerSecond) {
  auto run = RunHeadless(game_, "run 1000\nstate\nrun 1000\nstate\n");
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.states[0]["idleTicks"], 50);
  EXPECT_EQ(run.states[1]["idleTicks"], 100);
  // Ticks fall due every 55 ms and reach the engine at the next pump point (each 20 ms):
  // due at 55 ... 935 within the first second.
  EXPECT_EQ(run.states[0]["timerTicks"], 17);
  EXPECT_EQ(run.states[0]["messageBoxes"].size(), 0u);
  EXPECT_EQ(run.states[1]["closed"], false);
}

TEST_F(IdleLoopTest, AutoAdvanceSpeedSetsTheLengthOfAScriptTick) {
  struct Case {
    int speed;
    int tick_ms;
  };
  for (Case c : {Case{16, 79}, Case{1, 19}, Case{0, 20}}) {
    SCOPED_TRACE(c.speed);
    const int ticks = 10;
    auto run =
        RunHeadless(game_, "run 20\nset autoSpeed " + std::to_string(c.speed) + "\nstate\nrun " +
                               std::to_string(ticks * c.tick_ms) + "\nstate\n");
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[1]["idleTicks"].get<int>() - run.states[0]["idleTicks"].get<int>(), ticks);
    EXPECT_EQ(run.states[1]["clockMs"].get<int>() - run.states[0]["clockMs"].get<int>(),
              ticks * c.tick_ms);
  }
}

// A script may store any number in S26. The tick length reads it as a speed of 0-16 (a
// negative value is off, so the tick still sleeps its 20 ms), and the stored value stays.
TEST(IdleLoopAutoSpeedTest, AnyStoredSpeedGivesATickOfTwentyToSeventyNineMs) {
  struct Case {
    const char* stored;
    int tick_ms;
  };
  for (Case c : {Case{"-5", 20}, Case{"-2147483647", 20}, Case{"17", 79}, Case{"1000000000", 79},
                 Case{"2147483647", 79}}) {
    SCOPED_TRACE(c.stored);
    TempDir dir;
    const std::string game = BuildGame(dir, {{"main", std::string("!S026=") + c.stored + "\n"}});
    const int ticks = 10;
    auto run =
        RunHeadless(game, "run 100\nstate\nrun " + std::to_string(ticks * c.tick_ms) + "\nstate\n");
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["autoSpeed"].get<int64_t>(), std::stoll(c.stored));
    EXPECT_EQ(run.states[1]["idleTicks"].get<int>() - run.states[0]["idleTicks"].get<int>(), ticks);
    EXPECT_EQ(run.states[1]["clockMs"].get<int>() - run.states[0]["clockMs"].get<int>(),
              ticks * c.tick_ms);
  }
}

TEST(IdleLoopAutoSpeedTest, ANegativeStoredSpeedIsOffSoAPageStopWaitsForTheClick) {
  TempDir dir;
  const std::string game = BuildGame(dir, {{"main", "!S026=-5\nはい▼\nいいえ\n"}});
  auto run = RunHeadless(game, "run 2000\nstate\nclick 400 300\nrun 200\nstate\n");
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.states[0]["waitKind"], 1);
  EXPECT_EQ(run.states[1]["waitKind"], 0);
}

TEST_F(IdleLoopTest, ALongSleepDeliversOneTimerTickNotABurst) {
  HeadlessHost host(game_, settings_.str());
  ASSERT_EQ(host.Run({}), 0);
  host.clock().AdvanceTo(5000);
  host.Pump();
  host.Pump();
  EXPECT_EQ(host.engine().run.timerTicks, 1);
  // The timer keeps its phase: the next tick falls due at 91 periods (5005 ms).
  host.clock().AdvanceTo(5004);
  host.Pump();
  EXPECT_EQ(host.engine().run.timerTicks, 1);
  host.clock().AdvanceTo(5005);
  host.Pump();
  EXPECT_EQ(host.engine().run.timerTicks, 2);
}

TEST_F(IdleLoopTest, CloseQuestion) {
  struct Case {
    const char* name;
    const char* script;
    bool closed;
    size_t boxes;
  };
  const Case cases[] = {
      {"refused while a blocking screen is up", "set modalActive 1\nclose\nrun 100\nstate\n", false,
       0},
      {"cancel resumes", "answer cancel\nclose\nrun 100\nstate\n", false, 1},
      {"ok closes", "answer ok\nclose\nrun 100\nstate\n", true, 1},
      {"granted without a question after a quit request",
       "set quitRequested 1\nclose\nrun 100\nstate\n", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = RunHeadless(game_, std::string("run 100\n") + c.script);
    ASSERT_EQ(run.states.size(), 1u);
    const auto& s = run.states[0];
    EXPECT_EQ(s["closed"], c.closed);
    ASSERT_EQ(s["messageBoxes"].size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(s["messageBoxes"][0]["text"], "ゲームを終了しますか？");
    }
    if (!c.closed) {
      EXPECT_EQ(s["scriptRunning"], 1);  // the script goes on where it was
    }
  }
}

TEST_F(IdleLoopTest, CloseDuringAnEffectBecomesARequestForTheCommand) {
  auto run = RunHeadless(game_, "run 100\nset effectBusy 1\nclose\nrun 40\nstate\n");
  ASSERT_EQ(run.states.size(), 1u);
  EXPECT_EQ(run.states[0]["closed"], false);
  EXPECT_EQ(run.states[0]["interruptRequest"], 2);
  EXPECT_EQ(run.states[0]["messageBoxes"].size(), 0u);
}

TEST(StartupTest, MissingScriptArchiveShowsTheErrorAndClosesOnTheFirstScriptTick) {
  TempDir dir;
  std::string game = BuildGame(dir, {{"main", "never shown\n"}});
  std::filesystem::remove(std::filesystem::path(game) / "qe_data.qrb");
  auto run = RunHeadless(game, "state\nrun 1000\nstate\n");
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.states[0]["closed"], false);  // start-up completes first
  ASSERT_EQ(run.states[0]["messageBoxes"].size(), 1u);
  EXPECT_EQ(run.states[0]["messageBoxes"][0]["caption"], "Error!");
  // The pictures are there: only the scripts are named.
  EXPECT_EQ(run.states[0]["messageBoxes"][0]["text"],
            "ゲームデータを読み込めません。\n" + game +
                ": no qe_data.qrb (the scripts); a game folder is made by qe pack");
  EXPECT_EQ(run.states[1]["closed"], true);
  EXPECT_EQ(run.states[1]["idleTicks"], 1);
  EXPECT_EQ(run.states[1]["script"]["size"], 0);  // "main" was never loaded
  EXPECT_EQ(run.exitCode, 1);                     // the game could not start
}

}  // namespace
}  // namespace qe::testing
