// The demo's menus and title screen through `qe run`: the story menu of a right click, the
// toolbar's save and load lists, the quick save and the quick load box, the return to the
// title from the "終了" menu, and the title's start menu.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/demo_play.h"
#include "tests/support/headless_game.h"

namespace qe::testing {
namespace {

constexpr const char* kEvents =
    "until-stop 3000\n"
    "state\n"  // 0: the first page
    "click 400 200 right\n"
    "run 100\n"
    "state\n"  // 1: the story menu
    "menu ウィンドウ消去\n"
    "run 200\n"
    "state\n"  // 2: the window hidden
    "click 400 200\n"
    "run 300\n"
    "state\n"  // 3: the window back
    "dialog save 1 デモの記録\n"
    "toolbar save\n"
    "run 300\n"
    "state\n"  // 4: slot 1 saved
    "run 200\n"
    "click 400 200\n"
    "until-stop 3000\n"
    "state\n"  // 5: the next page
    "dialog load 1\n"
    "toolbar load\n"
    "until-stop 3000\n"
    "state\n"  // 6: back on the first page
    "click 400 200 right\n"
    "run 100\n"
    "menu クイックセーブ\n"
    "run 1500\n"
    "click 400 200\n"
    "until-stop 3000\n"
    "state\n"  // 7: the next page again, after the quick save
    "click 400 200 right\n"
    "run 100\n"
    "menu クイックロード\n"
    "run 200\n"
    "state\n"  // 8: the quick-load box
    "click 310 200\n"
    "until-stop 3000\n"
    "state\n"  // 9: loaded from the quick save
    "toolbar quit\n"
    "run 100\n"
    "state\n"  // 10: the "終了" menu
    "menu タイトルへ戻る\n"
    "run 200\n"
    "state\n"  // 11: the question
    "move 320 205\n"
    "click 320 205\n"
    "until-stop 3000\n"
    "state\n"  // 12: the title screen
    "move 400 325\n"
    "run 100\n"
    "state\n"  // 13: over "はじめから"
    "click 400 325\n"
    "until-stop 3000\n"
    "state\n";  // 14: the story from its start

TEST(DemoMenus, StoryMenuSavesQuickSaveAndTheWayBackToTheTitle) {
  const HeadlessRun run = RunHeadless(std::string(QE_BINARY_DIR) + "/demo", kEvents);
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<nlohmann::json>& s = run.states;
  ASSERT_EQ(s.size(), 15u);
  const std::string welcome = "ようこそ、qengine のデモへ。";
  ASSERT_TRUE(Contains(s[0]["page"]["lines"], welcome));
  ASSERT_EQ(s[0]["waitKind"], 1);

  // A right click opens the story menu 16 pixels right of the pointer.
  ASSERT_FALSE(s[1]["menu"].is_null());
  EXPECT_EQ(s[1]["menu"]["number"], 3);
  EXPECT_EQ(s[1]["menu"]["x"], 416);
  EXPECT_EQ(s[1]["menu"]["y"], 200);
  // "ウィンドウ消去" hides the window; a click brings it back.
  EXPECT_TRUE(s[2]["menu"].is_null());
  EXPECT_EQ(s[2]["idleMode"], 1);
  EXPECT_EQ(s[3]["idleMode"], 0);
  EXPECT_EQ(s[3]["waitKind"], 1);

  // The toolbar's save list showed slot 1 empty; the load list shows it with its comment and
  // brings the first page back.
  EXPECT_EQ(s[4]["dialog"][0]["slot"], "01");
  EXPECT_EQ(s[4]["dialog"][0]["date"], " 未登録");
  EXPECT_FALSE(Contains(s[5]["page"]["lines"], welcome));
  EXPECT_EQ(s[6]["dialog"][0]["slot"], "01");
  EXPECT_EQ(s[6]["dialog"][0]["comment"], "デモの記録");
  EXPECT_NE(s[6]["dialog"][0]["date"], " 未登録");
  EXPECT_TRUE(Contains(s[6]["page"]["lines"], welcome));
  EXPECT_EQ(s[6]["waitKind"], 1);

  // Quick save, play on, quick load through the box.
  EXPECT_FALSE(Contains(s[7]["page"]["lines"], welcome));
  EXPECT_EQ(s[8]["systemBox"]["kind"], 1);
  EXPECT_EQ(s[9]["systemBox"]["kind"], 0);
  EXPECT_TRUE(Contains(s[9]["page"]["lines"], welcome));

  // "終了" opens its menu; "タイトルへ戻る" asks; "はい" starts the title script.
  EXPECT_EQ(s[10]["menu"]["number"], 1);
  EXPECT_EQ(s[11]["systemBox"]["kind"], 3);
  EXPECT_EQ(s[12]["systemBox"]["kind"], 0);
  EXPECT_EQ(s[12]["script"]["name"], "STITLE");
  EXPECT_EQ(s[12]["script"]["callDepth"], 0);
  EXPECT_EQ(s[12]["choiceMode"], 4);
  EXPECT_EQ(s[12]["choice"]["entries"].size(), 3u);
  // The start menu lights "はじめから" under the pointer and its click starts the story.
  EXPECT_EQ(s[13]["choice"]["hovered"], 1);
  EXPECT_EQ(s[14]["choiceMode"], 0);
  EXPECT_EQ(s[14]["script"]["name"], "main");
  EXPECT_TRUE(Contains(s[14]["page"]["lines"], welcome));
}

}  // namespace
}  // namespace qe::testing
