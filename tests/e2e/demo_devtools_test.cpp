// The developer tools on the demo game, as `qe run` plays it: watches follow the demo's own
// variables and flags while it plays, and the flag editor names the demo's gallery CGs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/headless_game.h"

namespace qe::testing {
namespace {

const std::string kDemo = std::string(QE_BINARY_DIR) + "/demo";

bool Shows(const nlohmann::json& state, const std::string& text) {
  for (const nlohmann::json& line : state["page"]["lines"]) {
    if (line.get<std::string>().find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(DemoDevtools, WatchesFollowTheDemosVariablesAndTheFlagEditorNamesItsCgs) {
  std::string events = "panel watch v001\npanel watch f010\npanel check realtime on\n";
  for (int i = 0; i < 6; ++i) {
    // At each stop the refresh (every sixteenth timer tick) has run at least once.
    if (i > 0) events += "run 150\nclick 400 200\n";
    events += "until-stop 2000\nrun 1000\nstate\n";
  }
  events += "panel press flags\nflags view G\nflags click 40 45\nrun 100\nstate\n";
  const HeadlessRun run = RunHeadless(kDemo, events);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.states.size(), 7u);
  int returned = -1;
  for (int i = 0; i < 6; ++i) {
    if (Shows(run.states[i], "呼び出しから戻りました")) returned = i;
  }
  ASSERT_GE(returned, 0) << "the demo's page after its call was not reached";
  const nlohmann::json& at = run.states[returned];
  EXPECT_EQ(at["panel"]["watches"][0]["name"], "V001");
  EXPECT_EQ(at["panel"]["watches"][0]["value"], std::to_string(at["V"][1].get<int>()));
  EXPECT_EQ(at["panel"]["watches"][1], (nlohmann::json{{"name", "F010"}, {"value", "1"}}));

  const nlohmann::json& editor = run.states[6];
  ASSERT_FALSE(editor["unlockLists"]["cgNames"].empty());
  EXPECT_EQ(editor["flagEditor"]["label"], editor["unlockLists"]["cgNames"][0]);
  EXPECT_EQ(editor["cgSeen"][0], 0);  // the click set CG 0's seen bit
}

}  // namespace
}  // namespace qe::testing
