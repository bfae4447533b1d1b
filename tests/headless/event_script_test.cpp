// The event script grammar of `qe run` and the host's handling of scheduled input and output.
#include "platform/headless/event_script.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "tests/support/game_builder.h"
#include "tests/support/headless_game.h"

namespace qe::testing {
namespace {

// Parses event scripts directly to check the grammar, then plays small packed games to check what
// the host does with the parsed commands. A typical host test packs a one-script game, passes an
// event script to RunHeadless and reads the JSON of each `state` command back from run.states, in
// the order written. The timing tests rely on the game's virtual milliseconds, so the order of
// `run`, `after` and `state` decides what each dump may show. One test drives HeadlessHost itself,
// because it must hook the window before the run begins.
TEST(EventScript, ParsesEveryCommand) {
  // The comment and the blank line give no command but still count as lines, so here a command's
  // line is its index plus 3.
  Result<std::vector<EventCommand>> commands = ParseEventScript(
      "# comment\n\nrun 100\nuntil-stop\nuntil-stop 500\nclick 10 20\nclick 1 2 right\n"
      "move 5 6\nkey Ctrl down\nkey F5 up\nchar z\nchar Enter\nwheel -120\nclose\n"
      "answer cancel\nshot a.png\nframe b.png\nstate c.json\nset autoSpeed 3\n"
      "after 30 click 400 300\r\ntoolbar load\nmenu タイトルへ 戻る\nafter 5 menu ログ\n"
      "paint\nafter 7 frame d.png\n");
  // The checks below dereference the result, so a failed parse has to end the test here.
  ASSERT_TRUE(commands) << commands.error();
  using K = EventCommand::Kind;
  std::vector<K> kinds;
  for (const EventCommand& c : *commands) kinds.push_back(c.kind);
  // `after` has no kind of its own: it becomes the delay of the command behind it, so "after 30
  // click 400 300" is listed as a plain kClick.
  EXPECT_EQ(kinds, (std::vector<K>{K::kRun,   K::kUntilStop, K::kUntilStop, K::kClick,   K::kClick,
                                   K::kMove,  K::kKey,       K::kKey,       K::kChar,    K::kChar,
                                   K::kWheel, K::kClose,     K::kAnswer,    K::kShot,    K::kFrame,
                                   K::kState, K::kSet,       K::kClick,     K::kToolbar, K::kMenu,
                                   K::kMenu,  K::kPaint,     K::kFrame}));
  const auto& c = *commands;
  EXPECT_EQ(c[1].ms, 10000);  // the default limit
  EXPECT_EQ(c[2].ms, 500);
  EXPECT_EQ(c[4].button, MouseButton::kRight);
  EXPECT_EQ(c[6].key, key::kControl);
  EXPECT_TRUE(c[6].down);
  // The function keys have consecutive codes, so F5 is four past F1.
  EXPECT_EQ(c[7].key, key::kF1 + 4);
  EXPECT_FALSE(c[7].down);
  EXPECT_EQ(c[9].character, '\r');
  EXPECT_EQ(c[10].delta, -120);
  EXPECT_FALSE(c[12].ok);
  EXPECT_EQ(c[17].delayMs, 30);
  // Index 17 plus the two skipped lines, counted from 1, gives 20. This line also ends in \r\n,
  // which the parser has to accept.
  EXPECT_EQ(c[17].line, 20);
  EXPECT_EQ(c[18].toolbarButton, ToolbarButton::kLoad);
  EXPECT_EQ(c[19].caption, "タイトルへ 戻る");  // the rest of the line
  EXPECT_EQ(c[20].caption, "ログ");
  EXPECT_EQ(c[20].delayMs, 5);
  EXPECT_EQ(c[22].delayMs, 7);
  EXPECT_EQ(c[22].path, "d.png");
}

TEST(EventScript, RejectsBadLinesWithTheirNumber) {
  // Covers absent and surplus operands, values outside a command's vocabulary, and `after` in
  // front of `run` and `set`, which cannot be scheduled.
  const char* bad[] = {
      "jump 3",
      "run",
      "run -5",
      "run 10 20",
      "click 1",
      "click 1 2 up",
      "key Hyper down",
      "key A sideways",
      "char ab",
      "answer maybe",
      "after 10 run 5",
      "after 10 set autoSpeed 1",
      "paint now",
      "after x click 1 2",
      "set autoSpeed x",
      "shot",
      "toolbar",
      "toolbar undo",
      "toolbar save 1",
      "menu",
      "menu \xF0\x9F\x98\x80",  // no CP932 form
      "menu \xE3\x81",          // cut UTF-8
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
  // The delay counts from the moment `after` is read: the click is due at 40 + 100 = 140 ms. The
  // dumps fall at 40, 120 and 180 ms. Counted from the start of the run, the click would come at
  // 100 ms and the second dump would already show it.
  auto run =
      RunHeadless(game, "run 40\nstate\nafter 100 click 400 300\nrun 80\nstate\nrun 60\nstate\n");
  ASSERT_EQ(run.states.size(), 3u);
  EXPECT_EQ(run.states[0]["sleepTicks"], -1);
  EXPECT_EQ(run.states[1]["sleepTicks"], -1);  // 80 ms later the click is still to come
  EXPECT_EQ(run.states[2]["sleepTicks"], 0);
  EXPECT_EQ(run.states[2]["waitKind"], 5);  // the script went on to its stop
}

TEST(HeadlessHost, ScheduledOutputIsWrittenAtItsMomentInsideABlockingEffect) {
  TempDir dir;
  // A slow crossfade to white runs inside its command, sleeping frame by frame.
  std::string game = BuildGame(dir, {{"main", "*gra Sggg 2\n+\n"}});
  // The three delayed dumps are queued before any time passes, and the single `run` carries the
  // clock past the first two. The plain `state` at the end writes the last dump.
  auto run =
      RunHeadless(game, "after 100 state\nafter 100 state\nafter 99999 state\nrun 3000\nstate\n");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 3u);  // the one due after the script's end is not written
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Both dumps share one due time and both must show exactly 100, not the time at which the
    // effect's command returns.
    EXPECT_EQ(run.states[i]["clockMs"], 100);
    EXPECT_EQ(run.states[i]["effectBusy"], 1);
  }
  EXPECT_EQ(run.states[2]["effectBusy"], 0);
  EXPECT_EQ(run.states[2]["waitKind"], 5);
}

TEST(HeadlessHost, PaintRunsThePaintHandlerAtTheNextPumpPoint) {
  TempDir dir;
  std::string game = BuildGame(dir, {{"main", "+\n"}});
  // No time passes between `paint` and the second `state`, so only `run 30` gives the host a
  // chance to pump.
  auto run = RunHeadless(game, "until-stop\nstate\npaint\nstate\nrun 30\nstate\n");
  ASSERT_EQ(run.states.size(), 3u);
  EXPECT_EQ(run.states[1]["presented"], run.states[0]["presented"]);  // not yet pumped
  // Exactly one more: the stopped script presents nothing by itself during those 30 ms.
  EXPECT_EQ(run.states[2]["presented"].get<int>(), run.states[0]["presented"].get<int>() + 1);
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
    // be32(20) reads up to byte 23, so a shorter file must end the test before the indexing below.
    ASSERT_GE(png.size(), 24u) << file;
    // A PNG signature starts with a non-letter byte, and the letters follow from index 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // IHDR: width and height, big-endian, at bytes 16 and 20.
    auto be32 = [&](size_t at) {
      // The casts keep a byte of 0x80 or more from being sign-extended where char is signed. A
      // width of 800 is stored as 00 00 03 20, and 3 * 256 + 32 = 800.
      return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
             uint8_t(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 800u);
    EXPECT_EQ(be32(20), 600u);
  }
}

TEST(HeadlessHost, StateShowsThePointerAndRefusedInputIsToldOnStandardError) {
  TempDir dir;
  std::string game = BuildGame(dir, {{"main", "+\n"}});
  ::testing::internal::CaptureStderr();
  auto run = RunHeadless(game,
                         "until-stop\nmove 120 80\nrun 20\nstate\nclick 300 400\nmenu ログ\n"
                         "run 20\nstate\n");
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.exitCode, 0);  // refused input does not end the run
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.states[0]["pointer"], (nlohmann::json{{"x", 120}, {"y", 80}, {"cursor", 0}}));
  // The click moved the pointer from 120 to 300, and the refused menu choice after it did not
  // disturb that.
  EXPECT_EQ(run.states[1]["pointer"]["x"], 300);
  EXPECT_TRUE(run.states[1]["menu"].is_null());
  EXPECT_NE(errors.find("event script line 6: no pop-up menu is open"), std::string::npos)
      << errors;
}

TEST(HeadlessHost, StateShowsTheOpenMenuUntilEscapeClosesIt) {
  TempDir dir;
  TempDir settings;
  std::string game = BuildGame(dir, {{"main", "+\n"}});
  // The settings folder is kept apart from the game's, and the host is built here so that
  // onPresent is in place before Run.
  HeadlessHost host(game, settings.str());
  // The menu opens once the story runs, as the engine would open it.
  host.window().onPresent = [&](int64_t n) {
    // Acts on one presentation only. Opening the menu again on a later one would bring it back
    // after Escape and break the final check.
    if (n != 1) return;
    // The two flags are enabled, then visible. Id 0 with an empty caption makes the separator.
    host.window().DefineMenu(PopupMenuId::kQuit, {{1, Sjis("タイトルへ戻る")},
                                                  {0, ""},
                                                  {2, Sjis("ゲーム終了"), false, true},
                                                  {3, Sjis("シーンスキップ"), true, false}});
    host.window().OpenMenu(PopupMenuId::kQuit, 10, 24);
  };
  const std::string s0 = (dir.path() / "s0.json").string();
  const std::string s1 = (dir.path() / "s1.json").string();
  Result<std::vector<EventCommand>> commands = ParseEventScript(
      "until-stop\nstate " + s0 + "\nmenu ゲーム終了\nkey Escape down\nrun 20\nstate " + s1 + "\n");
  ASSERT_TRUE(commands) << commands.error();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(host.Run(*commands), 0);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("event script line 3: the entry 'ゲーム終了' of menu 1 is disabled"),
            std::string::npos)
      << errors;
  const nlohmann::json open = nlohmann::json::parse(ReadFile(s0))["menu"];
  // A hidden entry is still dumped with visible false, a separator carries no other key, and
  // captions given in CP932 come out as UTF-8.
  EXPECT_EQ(open, nlohmann::json::parse(R"({"number": 1, "x": 10, "y": 24, "entries": [
      {"id": 1, "caption": "タイトルへ戻る", "enabled": true, "visible": true},
      {"separator": true},
      {"id": 2, "caption": "ゲーム終了", "enabled": false, "visible": true},
      {"id": 3, "caption": "シーンスキップ", "enabled": true, "visible": false}]})"));
  EXPECT_TRUE(nlohmann::json::parse(ReadFile(s1))["menu"].is_null());
}

TEST(HeadlessHost, AnUnwritableOutputFailsTheRun) {
  TempDir dir;
  std::string game = BuildGame(dir, {{"main", "+\n"}});
  // Unlike refused input, which leaves the exit code at 0, an output that cannot be written turns
  // it into 2.
  auto run = RunHeadless(game, "shot /nonexistent-folder/x.png\n");
  EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace qe::testing
