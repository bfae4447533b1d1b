// The demo's credits and the screens made for one game, through `qe run`: the credits script
// and the staff roll at the demo's end with their timing in virtual time, then (from the scene
// menu) the day plate, the meters, the map's answers and the choice tree's call and return.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/demo_play.h"
#include "tests/support/headless_game.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

const std::string kDemo = std::string(QE_BINARY_DIR) + "/demo";

TEST(DemoExtras, TheCreditsRollAndTheStaffRollRunAtTheEndInTheirTime) {
  TempDir out, config;
  const std::vector<nlohmann::json> stops = ParseStops(PlayDemo(out, ConfigEnv(config)));
  ASSERT_EQ(stops.size(), static_cast<size_t>(kDemoStops));
  const int before = StopShowing(stops, "最後にクレジットを流します。");
  const int staff = StopShowing(stops, "続いてスタッフロールです。");
  const int after = StopShowing(stops, "クレジットはここまでです。");
  ASSERT_GT(before, 0);
  ASSERT_GT(staff, before);
  ASSERT_GT(after, staff);
  // The credits script waits three times 2 s from its RESET, fades included (and the page's
  // background change after it).
  const int64_t credits =
      stops[staff]["clockMs"].get<int64_t>() - stops[before]["clockMs"].get<int64_t>();
  EXPECT_GE(credits, 6000);
  EXPECT_LT(credits, 6000 + 1500);
  // The staff roll: 21 lines, 504 rows, scrolled until 240 are left, a row each 30 ms.
  const int64_t roll =
      stops[after]["clockMs"].get<int64_t>() - stops[staff]["clockMs"].get<int64_t>();
  EXPECT_GE(roll, 264 * 30);
  EXPECT_LT(roll, 264 * 30 + 1500);
  for (int i : {staff, after}) {
    EXPECT_EQ(stops[i]["idleMode"], 0);
    EXPECT_EQ(stops[i]["menuLock"], 0);
    EXPECT_EQ(stops[i]["credits"]["running"], false);
    EXPECT_EQ(stops[i]["errors"].size(), 0u);
  }
  EXPECT_EQ(stops[after]["staffRoll"]["lines"], 21);
  EXPECT_EQ(stops[after]["staffRoll"]["offset"], 264);
  // Then the title.
  EXPECT_EQ(stops.back()["script"]["name"], "STITLE");
}

TEST(DemoExtras, TheDayPlateTheMetersTheMapAndTheChoiceTree) {
  const HeadlessRun list = RunHeadless(kDemo, kToTheExtrasList);
  ASSERT_EQ(list.exitCode, 0);
  ASSERT_EQ(list.states.size(), 1u);
  const nlohmann::json& entries = list.states[0]["choice"]["entries"];
  ASSERT_GE(entries.size(), 6u);
  ASSERT_EQ(entries[3]["text"], "特別な画面とクレジット");
  const std::string at = EntryCentre(entries[3]);
  const std::string events = std::string(kToTheExtrasList) + ChooseAt(at) +
                             "state\n"  // 1: the prologue's plate
                             "run 150\nclick 400 300\nuntil-stop 3000\nstate\n"  // 2: day one
                             "run 150\nclick 400 300\nuntil-stop 5000\nstate\n"  // 3: the meters
                             "run 150\nclick 400 300\nuntil-stop 5000\nstate\n"  // 4: the map
                             "move 300 440\nrun 100\nclick 300 440\nrun 3000\n"
                             "move 300 490\nrun 100\nclick 300 490\nrun 3000\n"
                             "click 300 490 right\nrun 3000\n"
                             "move 300 540\nrun 100\nclick 300 540\nrun 3000\nstate\n"         // 5
                             "move 300 440\nrun 100\nclick 300 440\nuntil-stop 5000\nstate\n"  // 6
                             "run 150\nclick 400 300\nuntil-stop 3000\n"
                             "run 150\nclick 100 300\nuntil-stop 3000\nstate\n"     // 7: the tree
                             "move 300 205\nrun 50\nmove 600 205\nrun 50\nstate\n"  // 8
                             "click 600 205\nuntil-stop 3000\nstate\n"  // 9: the member's page
                             "run 150\nclick 400 300\nuntil-stop 3000\nstate\n";  // 10: back
  const HeadlessRun run = RunHeadless(kDemo, events);
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<nlohmann::json>& s = run.states;
  ASSERT_EQ(s.size(), 11u);
  EXPECT_EQ(s[1]["S"][4], 1);
  EXPECT_EQ(s[1]["V"][100], 0);
  EXPECT_EQ(s[2]["V"][100], 1);
  // chgprm keeps the new levels.
  EXPECT_EQ(s[3]["V"][40], 2);
  EXPECT_EQ(s[3]["V"][41], 4);
  EXPECT_EQ(s[3]["V"][42], 1);
  // The map waits in mode 4 on its first question.
  EXPECT_EQ(s[4]["idleMode"], 4);
  EXPECT_EQ(s[4]["map"]["question"], 0);
  // Two answers, a step back to the second question, a new answer there.
  EXPECT_EQ(s[5]["map"]["question"], 2);
  EXPECT_EQ(s[5]["V"][110], 1);
  EXPECT_EQ(s[5]["V"][111], 3);
  // The third answer ends the map; the script goes on after it.
  EXPECT_EQ(s[6]["idleMode"], 0);
  EXPECT_EQ(s[6]["V"][112], 1);
  EXPECT_EQ(s[6]["map"]["loaded"], false);
  EXPECT_TRUE(Contains(s[6]["page"]["lines"], "地図で答えを選びました（1、3、1）。"));
  // The tree: the root, two leaves and the group; the town's flag is not set.
  EXPECT_EQ(s[7]["choiceMode"], 6);
  EXPECT_EQ(s[7]["choiceTree"]["firstColumn"], nlohmann::json({0, 1, 2, 4}));
  // The group's visible members open beside it; the first is under the pointer.
  EXPECT_EQ(s[8]["choiceTree"]["secondColumn"], nlohmann::json({5, 6}));
  EXPECT_EQ(s[8]["choiceTree"]["target"], "tree_day1");
  EXPECT_EQ(s[9]["script"]["name"], "tree_day1");
  EXPECT_TRUE(Contains(s[9]["page"]["lines"], "一日目の思い出です。"));
  // Its end comes back after "seltree".
  EXPECT_EQ(s[10]["V"][120], 1);
  EXPECT_EQ(s[10]["script"]["name"], "scene_extras");
  EXPECT_TRUE(Contains(s[10]["page"]["lines"], "選択ツリーから戻りました。"));
  EXPECT_EQ(s[10]["errors"].size(), 0u);
}

}  // namespace
}  // namespace qe::testing
