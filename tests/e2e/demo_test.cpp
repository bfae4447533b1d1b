// The demo game, packed by the build, played through `qe run` with clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

// More stops than the demo has: clicks past its end find no stop and change nothing.
constexpr int kStops = 24;

bool Contains(const nlohmann::json& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const nlohmann::json& line) {
    return line.get<std::string>().find(text) != std::string::npos;
  });
}

// Plays the demo with `qe run`: a state is written at every stop, then a click goes on.
// Returns the dumps' bytes in order (empty when the run failed). `env` and `args` go to qe.
std::vector<std::string> PlayDemo(const TempDir& out, const std::vector<std::string>& env,
                                  const std::vector<std::string>& args = {}) {
  std::string events;
  for (int i = 0; i < kStops; ++i) {
    if (i > 0) events += "click 400 300\n";
    events += "until-stop 2000\nstate " +
              (out.path() / ("s" + std::to_string(i) + ".json")).string() + "\n";
  }
  const std::string script = out.Write("demo.events", events);
  std::vector<std::string> argv = {QE_TOOL, "run", std::string(QE_BINARY_DIR) + "/demo", "--events",
                                   script};
  argv.insert(argv.end(), args.begin(), args.end());
  int code = RunProgram(argv, std::chrono::seconds(60), env);
  EXPECT_EQ(code, 0);
  std::vector<std::string> dumps;
  if (code != 0) return dumps;
  for (int i = 0; i < kStops; ++i) {
    dumps.push_back(ReadFile(out.path() / ("s" + std::to_string(i) + ".json")));
  }
  return dumps;
}

// The player's settings under a folder the test owns, as XDG_CONFIG_HOME for qe.
std::vector<std::string> ConfigEnv(const TempDir& config) {
  return {"XDG_CONFIG_HOME=" + config.str(), "HOME=" + config.str()};
}

// The first stop whose page shows `text`.
const nlohmann::json* StopShowing(const std::vector<nlohmann::json>& stops,
                                  const std::string& text) {
  for (const nlohmann::json& s : stops) {
    if (Contains(s["page"]["lines"], text)) return &s;
  }
  return nullptr;
}

TEST(DemoGame, PlaysThroughItsScenesWithClicks) {
  TempDir out, config;
  std::vector<nlohmann::json> stops;
  for (const std::string& dump : PlayDemo(out, ConfigEnv(config))) {
    stops.push_back(nlohmann::json::parse(dump));
  }
  ASSERT_EQ(stops.size(), static_cast<size_t>(kStops));

  // The first page ends with a page stop; the speaker is on the name row.
  const nlohmann::json* welcome = StopShowing(stops, "ようこそ、qengine のデモへ。");
  ASSERT_NE(welcome, nullptr);
  const nlohmann::json& s0 = *welcome;
  EXPECT_EQ(s0["waitKind"], 1);
  EXPECT_EQ(s0["page"]["lines"][0], "案内");
  // The player's names default to the configuration's names.
  EXPECT_TRUE(Contains(s0["page"]["lines"], "あなたの名前は水野陽太さんですね。"));
  EXPECT_EQ(s0["names"][0], "水野");
  EXPECT_EQ(s0["messageBoxes"].size(), 0u);

  // The call into "greeting" added one to V001 and returned to main.
  const nlohmann::json* returned = StopShowing(stops, "呼び出しから戻りました。V001 は4です。");
  ASSERT_NE(returned, nullptr);
  const nlohmann::json& s1 = *returned;
  EXPECT_EQ(s1["waitKind"], 2);
  EXPECT_EQ(s1["V"][1], 4);
  EXPECT_EQ(s1["F"], nlohmann::json::array({10}));
  EXPECT_EQ(s1["script"]["name"], "main");
  EXPECT_EQ(s1["script"]["callDepth"], 0);
  EXPECT_TRUE(Contains(s1["backlog"], "ここは呼び出されたスクリプトです。"));

  // The condition held: the jump skipped the line after it.
  const nlohmann::json* condition =
      StopShowing(stops, "条件が成り立ったので、ラベルへ移りました。");
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ((*condition)["waitKind"], 1);
  EXPECT_FALSE(Contains((*condition)["backlog"], "この行は表示されません。"));

  // The label jump skipped a line; the demo ends on its last page.
  const nlohmann::json* last = StopShowing(stops, "デモはここまでです。");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ((*last)["waitKind"], 1);
  EXPECT_FALSE(Contains((*last)["backlog"], "この行は読み飛ばされます。"));
  EXPECT_EQ((*last)["errors"].size(), 0u);
  EXPECT_GT((*last)["pageHistoryCounter"].get<int>(), s0["pageHistoryCounter"].get<int>());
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
  ASSERT_EQ(a.size(), static_cast<size_t>(kStops));
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c) << "the user's settings reached the run";
  EXPECT_EQ(nlohmann::json::parse(a.back())["S"][100], 0);
  EXPECT_EQ(ReadFile(user_config.path() / "qengine/Software/qengine/Demo.ini"), settings);
  EXPECT_FALSE(std::filesystem::exists(clean_config.path() / "qengine"));

  // A settings folder named with --settings is the one the run reads.
  const std::vector<std::string> d =
      PlayDemo(named, ConfigEnv(clean_config), {"--settings", own_settings.str()});
  ASSERT_EQ(d.size(), static_cast<size_t>(kStops));
  EXPECT_EQ(nlohmann::json::parse(d.front())["S"][100], 7);
}

}  // namespace
}  // namespace qe::testing
