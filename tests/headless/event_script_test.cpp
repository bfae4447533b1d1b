// The event script grammar of `qe run` and the host's handling of scheduled input and output.
#include "platform/headless/event_script.h"

#include <gtest/gtest.h>

#include "tests/support/game_builder.h"
#include "tests/support/headless_game.h"

namespace qe::testing {
namespace {

TEST(EventScript, ParsesEveryCommand) {
  Result<std::vector<EventCommand>> commands = ParseEventScript(
      "# comment\n\nrun 100\nuntil-stop\nuntil-stop 500\nclick 10 20\nclick 1 2 right\n"
      "move 5 6\nkey Ctrl down\nkey F5 up\nchar z\nchar Enter\nwheel -120\nclose\n"
      "answer cancel\nshot a.png\nframe b.png\nstate c.json\nset autoSpeed 3\n"
      "after 30 click 400 300\r\n");
  ASSERT_TRUE(commands) << commands.error();
  using K = EventCommand::Kind;
  std::vector<K> kinds;
  for (const EventCommand& c : *commands) kinds.push_back(c.kind);
  EXPECT_EQ(kinds,
            (std::vector<K>{K::kRun, K::kUntilStop, K::kUntilStop, K::kClick, K::kClick, K::kMove,
                            K::kKey, K::kKey, K::kChar, K::kChar, K::kWheel, K::kClose, K::kAnswer,
                            K::kShot, K::kFrame, K::kState, K::kSet, K::kClick}));
  const auto& c = *commands;
  EXPECT_EQ(c[1].ms, 10000);  // the default limit
  EXPECT_EQ(c[2].ms, 500);
  EXPECT_EQ(c[4].button, MouseButton::kRight);
  EXPECT_EQ(c[6].key, key::kControl);
  EXPECT_TRUE(c[6].down);
  EXPECT_EQ(c[7].key, key::kF1 + 4);
  EXPECT_FALSE(c[7].down);
  EXPECT_EQ(c[9].character, '\r');
  EXPECT_EQ(c[10].delta, -120);
  EXPECT_FALSE(c[12].ok);
  EXPECT_EQ(c[17].delayMs, 30);
  EXPECT_EQ(c[17].line, 20);
}

TEST(EventScript, RejectsBadLinesWithTheirNumber) {
  const char* bad[] = {
      "jump 3",          "run",          "run -5",         "run 10 20",
      "click 1",         "click 1 2 up", "key Hyper down", "key A sideways",
      "char ab",         "answer maybe", "after 10 run 5", "after x click 1 2",
      "set autoSpeed x", "shot",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    Result<std::vector<EventCommand>> commands =
        ParseEventScript(std::string("run 1\n") + line + "\n");
    ASSERT_FALSE(commands);
    EXPECT_TRUE(commands.error().starts_with("2: ")) << commands.error();
    EXPECT_GT(commands.error().size(), 3u);  // a message follows the number
  }
}

TEST(HeadlessHost, ScheduledInputArrivesAtItsTime) {
  TempDir dir;
  // "sleep" under 30 ms waits for a click.
  std::string game = BuildGame(dir, {{"main", "@sleep 0\n+\n"}});
  auto run =
      RunHeadless(game, "run 40\nstate\nafter 100 click 400 300\nrun 80\nstate\nrun 60\nstate\n");
  ASSERT_EQ(run.states.size(), 3u);
  EXPECT_EQ(run.states[0]["sleepTicks"], -1);
  EXPECT_EQ(run.states[1]["sleepTicks"], -1);  // 80 ms later the click is still to come
  EXPECT_EQ(run.states[2]["sleepTicks"], 0);
  EXPECT_EQ(run.states[2]["waitKind"], 5);  // the script went on to its stop
}

TEST(HeadlessHost, WritesTheWindowAndTheDisplayFrameAsPng) {
  TempDir dir;
  std::string game = BuildGame(dir, {{"main", "+\n"}});
  const std::string shot = (dir.path() / "shot.png").string();
  const std::string frame = (dir.path() / "frame.png").string();
  auto run = RunHeadless(game, "until-stop\nshot " + shot + "\nframe " + frame + "\n");
  EXPECT_EQ(run.exitCode, 0);
  for (const std::string& file : {shot, frame}) {
    std::string png = ReadFile(file);
    ASSERT_GE(png.size(), 24u) << file;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // IHDR: width and height, big-endian, at bytes 16 and 20.
    auto be32 = [&](size_t at) {
      return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
             uint8_t(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 800u);
    EXPECT_EQ(be32(20), 600u);
  }
}

TEST(HeadlessHost, AnUnwritableOutputFailsTheRun) {
  TempDir dir;
  std::string game = BuildGame(dir, {{"main", "+\n"}});
  auto run = RunHeadless(game, "shot /nonexistent-folder/x.png\n");
  EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace qe::testing
