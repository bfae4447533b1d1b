// The mouse rules on an engine: clicks while text prints and at its stops, the auto-advance
// controls, the right-click action and the wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/cp932.h"
#include "script/system_variables.h"
#include "tests/support/engine_fixture.h"
#include "text/message_page.h"

namespace qe {
namespace {

// A message window with room for a line of text.
const char* const kLayout =
    "TXW_OFS_X:0\nTXW_OFS_Y:440\nTXW_SIZE_X:800\nTXW_SIZE_Y:160\n"
    "TX_OFS_X:60\nTX_OFS_Y:8\nTX_PITCH_X:11\nTX_PITCH_Y:28\nMOJI_MAX_X:60\nMOJI_MAX_Y:5\nEND\n";

class MouseRulesTest : public testing::EngineFixture {
 protected:
  // Starts `main` with the window layout; `config` lines go before it.
  void Story(const std::string& main, const std::string& config = "") {
    Start({{"main", main}, {"_config", config + kLayout}});
  }
  // The first text row of the page (row 0 holds a speaker's name), without its indent.
  std::string Text() {
    const std::string row = Cp932ToUtf8(PageTextLines(engine().page.chars)[1]);
    return row.substr(std::min(row.find_first_not_of(' '), row.size()));
  }
  // With auto-advance on, text prints a character a tick: ticks until the next stop.
  void RunToStop() {
    for (int i = 0; i < 50 && engine().run.waitKind == 0; ++i) Run(1);
  }
  void Click(MouseButton button, int x = 400, int y = 300) {
    engine().PBMouseMove(x, y);
    engine().PBMouseDown(button, x, y);
    engine().PBMouseUp(button, x, y);
  }
};

TEST_F(MouseRulesTest, AClickWhilePrintingCompletesTheLineAndTheNextEndsTheStop) {
  Story("あいうえおかきくけこ▼\n次の頁▼\n");
  engine().interp.charByChar = true;
  Run(4);  // the start, then one character a tick
  EXPECT_EQ(Text(), "あいう");
  Click(MouseButton::kLeft);
  Run(1);
  EXPECT_EQ(Text(), "あいうえおかきくけこ");
  EXPECT_EQ(engine().run.waitKind, 1);  // the stop after the line still waits
  Run(10);
  EXPECT_EQ(engine().run.waitKind, 1);
  Click(MouseButton::kLeft);
  EXPECT_EQ(engine().run.waitKind, 0);
  Run(5);
  EXPECT_EQ(Text(), "次の頁");
}

TEST_F(MouseRulesTest, WithAutoOnALeftClickEndsTheWaitAndARightClickTurnsAutoOff) {
  Story("!S026=5\nあいう▼\n次▼\n");
  RunToStop();
  ASSERT_EQ(engine().run.waitKind, 1);
  ASSERT_GT(engine().run.autoWaitTicks, 2);
  engine().Timer1Timer();
  EXPECT_EQ(engine().run.waitKind, 1);  // auto still counts
  Click(MouseButton::kLeft);
  engine().Timer1Timer();
  EXPECT_EQ(engine().run.waitKind, 0);  // went on at once
  RunToStop();
  ASSERT_EQ(engine().run.waitKind, 1);
  Click(MouseButton::kRight);
  EXPECT_EQ(engine().autoSpeed(), 0);
  EXPECT_EQ(engine().vars.S(sysvar::kAutoState), 0);
  EXPECT_FALSE(window_.openMenu());  // instead of the story menu
  EXPECT_EQ(engine().run.waitKind, 1);
}

TEST_F(MouseRulesTest, TheAutoBarSetsTheSpeedAndRemembersIt) {
  struct Case {
    int x, y;
    int speed;
  };
  const Case cases[] = {
      {790, 555, 6},   // faster
      {790, 410, 4},   // slower
      {790, 422, 1},   // the bar's top
      {790, 446, 4},   // (446 - 422) / 8 + 1
      {811, 549, 16},  // the bar's bottom
  };
  Story("!S026=5\nあいう▼\n");
  RunToStop();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    engine().autoSpeed() = 5;
    Click(MouseButton::kLeft, c.x, c.y);
    EXPECT_EQ(engine().autoSpeed(), c.speed);
    EXPECT_EQ(engine().vars.S(sysvar::kLastAutoSpeed), c.speed);
    EXPECT_EQ(engine().run.waitKind, 1);
  }
}

TEST_F(MouseRulesTest, ARightClickOpensTheStoryMenuBesideTheMouseAndASecondClosesIt) {
  Story("あ▼\n");
  Run(2);
  Click(MouseButton::kRight, 100, 200);
  ASSERT_EQ(window_.openMenu(), PopupMenuId::kStory);
  EXPECT_EQ(window_.menuAt().x, 116);
  EXPECT_EQ(window_.menuAt().y, 200);
  EXPECT_TRUE(engine().input.popupOpen);
  Click(MouseButton::kRight, 300, 300);
  EXPECT_FALSE(window_.openMenu());
  EXPECT_FALSE(engine().input.popupOpen);
  // The Tab key is the same action.
  engine().FormKeyDown(key::kTab);
  EXPECT_EQ(window_.openMenu(), PopupMenuId::kStory);
  EXPECT_EQ(engine().run.waitKind, 1);
}

TEST_F(MouseRulesTest, TheRightClickActionFollowsTheSetting) {
  struct Case {
    int mode;
    const char* what;
    std::function<bool(TForm1&)> done;
  };
  const Case cases[] = {
      {1, "hides the window", [](TForm1& e) { return e.run.idleMode == idle::kWindowHidden; }},
      {2, "skips",
       [](TForm1& e) { return e.run.skipLevel == 1 && e.vars.S(sysvar::kSkipState) == 2; }},
      {3, "turns auto on", [](TForm1& e) { return e.autoSpeed() == 5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Story("!S028=1\nあ▼\n");
    Run(2);
    engine().settings.RC_MODE = c.mode;
    Click(MouseButton::kRight);
    EXPECT_TRUE(c.done(engine()));
    EXPECT_FALSE(window_.openMenu());
  }
}

TEST_F(MouseRulesTest, ASleepUntilAClickEndsOnTheClickAndSkippingEndsOnAClick) {
  Story("@sleep 0\n+\nあ▼\n");
  engine().interp.charByChar = true;
  Run(3);
  ASSERT_EQ(engine().run.sleepTicks, -1);
  Click(MouseButton::kLeft);
  EXPECT_EQ(engine().run.sleepTicks, 0);
  EXPECT_EQ(engine().vars.S(sysvar::kTransitionInterrupted), 1);
  Run(1);
  ASSERT_EQ(engine().run.waitKind, 5);
  engine().run.skipLevel = 1;
  Click(MouseButton::kRight);  // ends skipping, opens no menu
  EXPECT_EQ(engine().run.skipLevel, 0);
  EXPECT_FALSE(window_.openMenu());
}

TEST_F(MouseRulesTest, ClicksDuringAnEffectOnlyAskItToFinish) {
  Story("あ▼\n");
  Run(2);
  engine().run.effectBusy = 1;
  engine().run.modalActive = 1;
  for (MouseButton b : {MouseButton::kLeft, MouseButton::kRight, MouseButton::kMiddle}) {
    engine().run.interruptRequest = 0;
    Click(b);
    EXPECT_EQ(engine().run.interruptRequest, 1);
  }
  EXPECT_EQ(engine().run.waitKind, 1);
  EXPECT_FALSE(window_.openMenu());
}

TEST_F(MouseRulesTest, TheWheelTowardsThePlayerEndsAStopAndANestedTurnIsDropped) {
  // The click-wait mark's cell, whose erase presents a picture.
  Story("あ〓い▼\n",
        "CLICK_WAIT_OFS_X:760\nCLICK_WAIT_OFS_Y:566\nCLICK_WAIT_SIZE_X:24\nCLICK_WAIT_SIZE_Y:24\n");
  Run(2);
  ASSERT_EQ(engine().run.waitKind, 2);
  engine().FormMouseWheel(120, 400, 300);  // away from the player: the log, not the stop
  EXPECT_EQ(engine().run.waitKind, 2);
  // A second turn arriving while the first is handled (from the picture it presents).
  int nested = 0;
  onPicture_ = [&](int64_t) {
    if (nested++ == 0) engine().FormMouseWheel(-120, 400, 300);
  };
  const int64_t shown = window_.presented();
  engine().FormMouseWheel(-120, 400, 300);
  EXPECT_EQ(engine().run.waitKind, 0);
  EXPECT_EQ(window_.presented(), shown + 1);  // the click-wait mark erased once
  onPicture_ = nullptr;
  // Once handled, the next turn acts again; but not while the story is held.
  Run(1);
  ASSERT_EQ(engine().run.waitKind, 1);
  engine().run.modalActive = 1;
  engine().FormMouseWheel(-120, 400, 300);
  EXPECT_EQ(engine().run.waitKind, 1);
  engine().run.modalActive = 0;
  engine().FormMouseWheel(-120, 400, 300);
  EXPECT_EQ(engine().run.waitKind, 0);
}

}  // namespace
}  // namespace qe
