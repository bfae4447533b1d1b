// The demo game, packed by the build, played through `qe run` with clicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/demo_play.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

// The first stop whose page shows `text`, or nullptr.
const nlohmann::json* Showing(const std::vector<nlohmann::json>& stops, const std::string& text) {
  const int i = StopShowing(stops, text);
  return i < 0 ? nullptr : &stops[i];
}

TEST(DemoGame, PlaysThroughItsScenesWithClicks) {
  TempDir out, config;
  const std::vector<nlohmann::json> stops = ParseStops(PlayDemo(out, ConfigEnv(config)));
  ASSERT_EQ(stops.size(), static_cast<size_t>(kDemoStops));
  // The run kept the player's files in a folder of its own, not in the game folder.
  for (const char* file : {"save0.dat", "kaiso.dat", "save"}) {
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(QE_BINARY_DIR) / "demo" / file))
        << file;
  }

  // The first page ends with a page stop; the speaker is on the name row.
  const nlohmann::json* welcome = Showing(stops, "ようこそ、qengine のデモへ。");
  ASSERT_NE(welcome, nullptr);
  const nlohmann::json& s0 = *welcome;
  EXPECT_EQ(s0["waitKind"], 1);
  EXPECT_EQ(s0["page"]["lines"][0], "案内");
  // The player's names default to the configuration's names.
  EXPECT_TRUE(Contains(s0["page"]["lines"], "あなたの名前は水野陽太さんですね。"));
  EXPECT_EQ(s0["names"][0], "陽太");
  EXPECT_EQ(s0["names"][1], "水野");
  EXPECT_EQ(s0["messageBoxes"].size(), 0u);

  // The call into "greeting" added one to V001 and returned to main.
  const nlohmann::json* returned = Showing(stops, "呼び出しから戻りました。V001 は4です。");
  ASSERT_NE(returned, nullptr);
  const nlohmann::json& s1 = *returned;
  EXPECT_EQ(s1["waitKind"], 2);
  EXPECT_EQ(s1["V"][1], 4);
  EXPECT_EQ(s1["F"], nlohmann::json::array({10}));
  EXPECT_EQ(s1["script"]["name"], "main");
  EXPECT_EQ(s1["script"]["callDepth"], 0);
  EXPECT_TRUE(Contains(s1["backlog"], "ここは呼び出されたスクリプトです。"));

  // The condition held: the jump skipped the line after it.
  const nlohmann::json* condition = Showing(stops, "条件が成り立ったので、ラベルへ移りました。");
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ((*condition)["waitKind"], 1);
  EXPECT_FALSE(Contains((*condition)["backlog"], "この行は表示されません。"));

  // The label jump skipped a line; the demo ends on its last page.
  const nlohmann::json* last = Showing(stops, "デモはここまでです。");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ((*last)["waitKind"], 1);
  EXPECT_FALSE(Contains((*last)["backlog"], "この行は読み飛ばされます。"));
  EXPECT_EQ((*last)["errors"].size(), 0u);
  EXPECT_GT((*last)["pageHistoryCounter"].get<int>(), s0["pageHistoryCounter"].get<int>());
}

TEST(DemoGame, ChoicesDropAConditionalEntrySwitchOnTheAnswerAndTheEndGoesToTheTitle) {
  TempDir out, config;
  const std::vector<nlohmann::json> stops = ParseStops(PlayDemo(out, ConfigEnv(config)));
  ASSERT_EQ(stops.size(), static_cast<size_t>(kDemoStops));
  // The lists: the first without its conditional entry, the second with it.
  std::vector<const nlohmann::json*> lists;
  for (const nlohmann::json& stop : stops) {
    if (stop["choiceMode"] == 1 &&
        (lists.empty() || lists.back()->at("choice") != stop["choice"])) {
      lists.push_back(&stop);
    }
  }
  ASSERT_EQ(lists.size(), 2u);
  const nlohmann::json& first = (*lists[0])["choice"]["entries"];
  const nlohmann::json& second = (*lists[1])["choice"]["entries"];
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]["text"], "赤");
  EXPECT_EQ(first[1]["text"], "青");
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[1]["text"], "緑（二回目だけ）");
  // The player's point takes the first plate of two and the second of three; the switch
  // answers each.
  const int red = StopShowing(stops, "赤ですね。");
  const int green = StopShowing(stops, "緑ですね。二回目の質問でだけ選べる色でした。");
  ASSERT_GT(red, 0);
  ASSERT_GT(green, red);
  EXPECT_EQ(stops[red]["V"][10], 1);
  EXPECT_EQ(stops[green]["V"][10], 3);
  // After the last page the title screen's start menu waits.
  const nlohmann::json& end = stops.back();
  EXPECT_EQ(end["script"]["name"], "STITLE");
  EXPECT_EQ(end["choiceMode"], 4);
  EXPECT_EQ(end["layers"]["background"], "TITLE01");  // the title picture is shown
  EXPECT_EQ(end["errors"].size(), 0u);
}

TEST(DemoGame, RunsAreRepeatableAndIgnoreThePlayersOwnSettings) {
  // The demo keeps its settings under MAKER_REG "Software\qengine\Demo", section GAME_ID.
  const std::string settings = "[DEMO]\nClear=7\n";
  TempDir clean_config, user_config, own_settings;
  TempDir::WriteTo(user_config.path() / "qengine/Software/qengine/Demo.ini", settings);
  TempDir::WriteTo(own_settings.path() / "Software/qengine/Demo.ini", settings);

  TempDir first, second, with_user_value, named;
  const std::vector<std::string> a = PlayDemo(first, ConfigEnv(clean_config));
  const std::vector<std::string> b = PlayDemo(second, ConfigEnv(clean_config));
  const std::vector<std::string> c = PlayDemo(with_user_value, ConfigEnv(user_config));
  ASSERT_EQ(a.size(), static_cast<size_t>(kDemoStops));
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c) << "the user's settings reached the run";
  EXPECT_EQ(nlohmann::json::parse(a.back())["S"][100], 0);
  EXPECT_EQ(ReadFile(user_config.path() / "qengine/Software/qengine/Demo.ini"), settings);
  EXPECT_FALSE(std::filesystem::exists(clean_config.path() / "qengine"));

  // A settings folder named with --settings is the one the run reads.
  const std::vector<std::string> d =
      PlayDemo(named, ConfigEnv(clean_config), {"--settings", own_settings.str()});
  ASSERT_EQ(d.size(), static_cast<size_t>(kDemoStops));
  EXPECT_EQ(nlohmann::json::parse(d.front())["S"][100], 7);
}

}  // namespace
}  // namespace qe::testing
