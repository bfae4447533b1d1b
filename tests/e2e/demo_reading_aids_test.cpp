// The demo's reading aids through the headless host: the log opened by Backspace with its voice
// rows, scrolled by the wheel and a voice replayed from it; the wheel's scene rewind stepping
// back and forward; the skip button refused over unread text and passing read pages; the auto
// button turning pages by itself; and the boss screen of a right click with RC_MODE 4.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/result.h"
#include "tests/e2e/demo_play.h"
#include "tests/support/headless_game.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {
namespace {

const std::string kSceneStart = "読み返しの場面です。";
const std::string kLastVoicedPage = "この会話は、ログが一画面に収まらない長さです。";
const std::string kReadTwice = "このページは二回表示されます。";
const std::string kSecondRead = "既読の二ページ目です。";
const std::string kAgain = "もう一度、同じページへ戻ります。";
const std::string kUnread = "スキップは未読のページで止まります。";

// Screen points inside the quick buttons of the window at y 410: auto and skip.
constexpr const char* kAutoButton = "720 504";
constexpr const char* kSkipButton = "720 548";

std::string Game() {
  return std::string(QE_BINARY_DIR) + "/demo";
}

// The demo's stops when every stop is ended by a click, played once for all tests.
const std::vector<nlohmann::json>& DemoStops() {
  static const std::vector<nlohmann::json> stops = [] {
    std::string probe = "until-stop 3000\nstate\n";
    for (int i = 0; i < kDemoStops; ++i) {
      probe += "run 150\nclick 400 200\nuntil-stop 2000\nstate\n";
    }
    const HeadlessRun run = RunHeadless(Game(), probe);
    EXPECT_EQ(run.exitCode, 0);
    return run.states;
  }();
  return stops;
}

// Events that click through the demo from its first stop until `text` is on the page.
std::string PlayTo(const std::string& text) {
  const int stop = StopShowing(DemoStops(), text);
  EXPECT_GE(stop, 0) << text;
  std::string events = "until-stop 3000\n";
  for (int i = 0; i < stop; ++i) events += "run 150\nclick 400 200\nuntil-stop 2000\n";
  return events;
}

std::vector<std::string> RowTexts(const nlohmann::json& view) {
  std::vector<std::string> texts;
  for (const nlohmann::json& row : view["rows"]) texts.push_back(row["text"]);
  return texts;
}

int RowWithVoice(const nlohmann::json& view, const std::string& voice) {
  for (size_t i = 0; i < view["rows"].size(); ++i) {
    if (view["rows"][i]["voice"] == voice) return static_cast<int>(i);
  }
  return -1;
}

TEST(DemoReadingAids, TheLogShowsScrollsAndReplaysTheVoicedTalk) {
  std::string events = PlayTo(kLastVoicedPage);
  events +=
      "run 4000\n"
      "state\n"  // 0: the last voiced page, its voice over
      "char Backspace\n"
      "run 100\n"
      "state\n"  // 1: the log
      "move 400 300\n"
      "wheel 120\n"
      "run 100\n"
      "state\n"  // 2: scrolled four lines back
      "wheel -120\n"
      "run 100\n"
      "state\n";  // 3: back at the newest lines
  HeadlessRun first = RunHeadless(Game(), events);
  ASSERT_EQ(first.exitCode, 0);
  ASSERT_EQ(first.states.size(), 4u);
  const std::vector<nlohmann::json>& s = first.states;
  ASSERT_TRUE(Contains(s[0]["page"]["lines"], kLastVoicedPage));
  EXPECT_FALSE(s[0]["backlogView"]["open"]);
  EXPECT_FALSE(s[0]["sound"]["channels"][0]["playing"]);

  const nlohmann::json& log = s[1]["backlogView"];
  ASSERT_TRUE(log["open"]);
  EXPECT_EQ(log["scroll"], 0);
  ASSERT_EQ(log["rows"].size(), 29u);
  // The newest lines end with the page on the screen; each voiced line has its button row.
  const std::vector<std::string> rows = RowTexts(log);
  EXPECT_EQ(rows[27], "スクロールバーのつまみが動きます。");
  EXPECT_EQ(rows[26], kLastVoicedPage);
  for (const char* voice : {"V_LOG01", "V_LOG02", "V_LOG03"}) {
    const int row = RowWithVoice(log, voice);
    ASSERT_GE(row, 0) << voice;
    EXPECT_EQ(log["rows"][row]["text"], "") << voice;
  }
  EXPECT_EQ(log["rows"][24]["voice"], "V_LOG01");  // the page's own voice, above its speaker

  // A wheel turn away goes four lines back: every row moves four down.
  const nlohmann::json& back = s[2]["backlogView"];
  EXPECT_EQ(back["scroll"], 4);
  const std::vector<std::string> older = RowTexts(back);
  ASSERT_EQ(older.size(), 29u);
  for (size_t i = 0; i + 4 < rows.size(); ++i) EXPECT_EQ(older[i + 4], rows[i]) << i;
  EXPECT_EQ(s[3]["backlogView"]["scroll"], 0);

  // A press on a voice row plays its voice; Backspace closes the log on the same page.
  const int row = RowWithVoice(log, "V_LOG03");
  events += "click 100 " + std::to_string(10 + 19 * row + 5) +
            "\n"
            "run 100\n"
            "state\n"  // 4: the voice playing
            "char Backspace\n"
            "run 100\n"
            "state\n";  // 5: closed
  HeadlessRun second = RunHeadless(Game(), events);
  ASSERT_EQ(second.exitCode, 0);
  ASSERT_EQ(second.states.size(), 6u);
  EXPECT_TRUE(second.states[4]["sound"]["channels"][0]["playing"]);
  EXPECT_TRUE(second.states[4]["backlogView"]["open"]);
  EXPECT_FALSE(second.states[5]["backlogView"]["open"]);
  EXPECT_EQ(second.states[5]["page"]["lines"], s[0]["page"]["lines"]);
  EXPECT_EQ(second.states[5]["idleMode"], 0);
}

TEST(DemoReadingAids, TheWheelStepsBackThroughOldPagesAndForwardToTheStory) {
  std::string events = PlayTo(kLastVoicedPage);
  events +=
      "state\n"  // 0: the page
      "move 400 300\n"
      "wheel 120\n"
      "run 200\n"
      "state\n"  // 1: one page back
      "wheel 120\n"
      "run 200\n"
      "state\n"  // 2: two pages back
      "key Right down\nkey Right up\n"
      "run 200\n"
      "state\n"  // 3: one forward
      "key Right down\nkey Right up\n"
      "run 500\n"
      "state\n";  // 4: back in the story
  const HeadlessRun run = RunHeadless(Game(), events);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 5u);
  const std::vector<nlohmann::json>& s = run.states;
  EXPECT_EQ(s[0]["rewind"]["step"], 0);
  EXPECT_EQ(s[0]["rewind"]["slot"], -1);
  EXPECT_EQ(s[1]["rewind"]["step"], 2);
  EXPECT_EQ(s[2]["rewind"]["step"], 3);
  EXPECT_EQ(s[3]["rewind"]["step"], 2);
  EXPECT_NE(s[1]["idleMode"], 0);
  const int slot = s[1]["rewind"]["slot"];
  ASSERT_GE(slot, 0);
  EXPECT_EQ(s[2]["rewind"]["slot"], (slot + 49) % 50);
  EXPECT_EQ(s[3]["rewind"]["slot"], slot);
  EXPECT_EQ(s[4]["rewind"]["step"], 0);
  EXPECT_EQ(s[4]["idleMode"], 0);
  EXPECT_EQ(s[4]["page"]["lines"], s[0]["page"]["lines"]);
}

TEST(DemoReadingAids, SkipPassesOnlyReadPagesAndAutoTurnsPagesByItself) {
  std::string events = PlayTo(kReadTwice);
  const std::string hover_skip = std::string("move ") + kSkipButton + "\nrun 100\n";
  const std::string click_skip = std::string("click ") + kSkipButton + "\n";
  events += hover_skip + "state\n"  // 0: unread: the skip button refuses the pointer
            + click_skip +
            "until-stop 2000\n"
            "state\n"  // 1: the click only ended the page
            "run 150\nclick 400 200\nuntil-stop 2000\n"
            "run 150\nclick 400 200\nuntil-stop 2000\n" +
            hover_skip + "state\n"  // 2: the same page again, read: the button takes the pointer
            + click_skip +
            "run 4000\n"
            "state\n"  // 3: skipped to the unread page, printed whole
            "move " +
            kAutoButton +
            "\nrun 100\n"
            "click " +
            kAutoButton +
            "\nrun 100\n"
            "state\n"  // 4: auto on
            "run 12000\n"
            "state\n";  // 5: the pages turned by themselves up to the choices
  const HeadlessRun run = RunHeadless(Game(), events);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 6u);
  const std::vector<nlohmann::json>& s = run.states;
  ASSERT_TRUE(Contains(s[0]["page"]["lines"], kReadTwice));
  EXPECT_EQ(s[0]["quickButtons"]["hovered"], 0);
  EXPECT_EQ(s[0]["quickButtons"]["states"][0], 0);
  EXPECT_TRUE(Contains(s[1]["page"]["lines"], kSecondRead));
  EXPECT_EQ(s[1]["skipLevel"], 0);

  ASSERT_TRUE(Contains(s[2]["page"]["lines"], kReadTwice));
  EXPECT_EQ(s[2]["quickButtons"]["hovered"], 1);
  EXPECT_EQ(s[2]["quickButtons"]["states"][0], 1);
  // Skipping passed the read second page without a stop and ended at the unread one.
  EXPECT_TRUE(Contains(s[3]["page"]["lines"], kUnread));
  EXPECT_EQ(s[3]["skipLevel"], 0);
  EXPECT_EQ(s[3]["quickButtons"]["states"][0], 0);
  int second_read = 0;
  for (const nlohmann::json& line : s[3]["backlog"]) {
    second_read += line.get<std::string>().find(kSecondRead) != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(second_read, 2);

  EXPECT_EQ(s[4]["quickButtons"]["states"][1], 2);
  EXPECT_EQ(s[4]["S"][61], 2);
  EXPECT_EQ(s[4]["autoSpeed"], 5);
  EXPECT_TRUE(s[4]["quickButtons"]["drawn"]["autoBar"]);
  // Without a click the story went on past two page ends to the choice list, which ends auto.
  EXPECT_EQ(s[5]["choiceMode"], 1);
  EXPECT_TRUE(Contains(s[5]["backlog"], "ここからは選択肢です。好きな色を選んでください。"));
  EXPECT_EQ(s[5]["autoSpeed"], 0);
  EXPECT_EQ(s[5]["S"][61], 0);
}

// The display frame's pixel (x, y) as 0xRRGGBB.
uint32_t PixelAt(const TempDir& dir, const std::string& name, int x, int y) {
  const std::string png = ReadFile(dir.path() / name);
  Result<BgrPicture> read =
      ReadPng(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
  EXPECT_TRUE(read.ok()) << name;
  if (!read.ok() || read->width != 800 || read->height != 600) return 0xffffffffu;
  const uint8_t* p = &read->pixels[(static_cast<size_t>(y) * 800 + x) * 3];
  return uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

TEST(DemoReadingAids, ARightClickShowsTheBossScreenUntilTheNextClick) {
  TempDir settings, out;
  settings.Write("Software/qengine/Demo.ini", "[DEMO]\nRC_MODE=4\n");
  std::string events = PlayTo(kSceneStart);
  events += "frame " + (out.path() / "before.png").string() +
            "\n"
            "state\n"
            "click 400 200 right\n"
            "run 100\n"
            "frame " +
            (out.path() / "boss.png").string() +
            "\n"
            "state\n"
            "click 400 200\n"
            "run 100\n"
            "frame " +
            (out.path() / "after.png").string() +
            "\n"
            "state\n";
  const HeadlessRun run = RunHeadless(Game(), events, settings.str());
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 3u);
  // The spreadsheet: its grey header row, a white cell, the grid line between columns A and B.
  EXPECT_EQ(PixelAt(out, "boss.png", 300, 10), 0xe0e0e0u);
  EXPECT_EQ(PixelAt(out, "boss.png", 300, 300), 0xffffffu);
  EXPECT_EQ(PixelAt(out, "boss.png", 136, 500), 0xc8c8c8u);
  EXPECT_EQ(run.states[1]["menuLock"], 1);
  // The next click puts the page back as it was, without going on.
  for (const auto& [x, y] : {std::pair{300, 10}, {300, 300}, {136, 500}, {400, 500}}) {
    EXPECT_EQ(PixelAt(out, "after.png", x, y), PixelAt(out, "before.png", x, y)) << x << "," << y;
  }
  EXPECT_EQ(run.states[2]["menuLock"], 0);
  EXPECT_EQ(run.states[2]["page"]["lines"], run.states[0]["page"]["lines"]);
  EXPECT_TRUE(Contains(run.states[2]["page"]["lines"], kSceneStart));
}

}  // namespace
}  // namespace qe::testing
