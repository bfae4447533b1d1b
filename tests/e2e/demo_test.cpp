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

bool Contains(const nlohmann::json& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const nlohmann::json& line) {
    return line.get<std::string>().find(text) != std::string::npos;
  });
}

TEST(DemoGame, PlaysThroughItsScenesWithClicks) {
  TempDir out;
  std::string events;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) events += "click 400 300\n";
    events += "until-stop\nstate " + (out.path() / ("s" + std::to_string(i) + ".json")).string() + "\n";
  }
  const std::string script = out.Write("demo.events", events);
  const std::string game = std::string(QE_BINARY_DIR) + "/demo";
  ASSERT_EQ(RunProgram({QE_TOOL, "run", game, "--events", script}, std::chrono::seconds(60)), 0);
  std::vector<nlohmann::json> s;
  for (int i = 0; i < 4; ++i) {
    s.push_back(nlohmann::json::parse(ReadFile(out.path() / ("s" + std::to_string(i) + ".json"))));
  }

  // The first page ends with a page stop; the speaker is on the name row.
  EXPECT_EQ(s[0]["waitKind"], 1);
  EXPECT_EQ(s[0]["page"]["lines"][0], "案内");
  EXPECT_TRUE(Contains(s[0]["page"]["lines"], "ようこそ、qengine のデモへ。"));
  // The player's names default to the configuration's names.
  EXPECT_TRUE(Contains(s[0]["page"]["lines"], "あなたの名前は水野陽太さんですね。"));
  EXPECT_EQ(s[0]["names"][0], "水野");
  EXPECT_EQ(s[0]["messageBoxes"].size(), 0u);

  // The call into "greeting" added one to V001 and returned to main.
  EXPECT_EQ(s[1]["waitKind"], 2);
  EXPECT_EQ(s[1]["V"][1], 4);
  EXPECT_EQ(s[1]["F"], nlohmann::json::array({10}));
  EXPECT_EQ(s[1]["script"]["name"], "main");
  EXPECT_EQ(s[1]["script"]["callDepth"], 0);
  EXPECT_TRUE(Contains(s[1]["backlog"], "ここは呼び出されたスクリプトです。"));
  EXPECT_TRUE(Contains(s[1]["page"]["lines"], "呼び出しから戻りました。V001 は4です。"));

  // The condition held: the jump skipped the line after it.
  EXPECT_EQ(s[2]["waitKind"], 1);
  EXPECT_TRUE(Contains(s[2]["page"]["lines"], "条件が成り立ったので、ラベルへ移りました。"));
  EXPECT_FALSE(Contains(s[2]["backlog"], "この行は表示されません。"));

  // The label jump skipped a line; the demo ends on its last page.
  EXPECT_EQ(s[3]["waitKind"], 1);
  EXPECT_TRUE(Contains(s[3]["page"]["lines"], "デモはここまでです。"));
  EXPECT_FALSE(Contains(s[3]["backlog"], "この行は読み飛ばされます。"));
  EXPECT_EQ(s[3]["errors"].size(), 0u);
  EXPECT_GT(s[3]["pageHistoryCounter"].get<int>(), s[0]["pageHistoryCounter"].get<int>());
}

}  // namespace
}  // namespace qe::testing
