// The quick buttons' rules without an engine: which button a point hits, when a hovered
// button refuses, the function keys and the auto bar's ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/quick_buttons.h"

namespace qe {
namespace {

// The window's top-left on the screen in these cases.
constexpr int kWx = 10;
constexpr int kWy = 420;

TEST(QuickButtonAt, FindsEachPlacedButtonAndTheHideButtonByTheirEdges) {
  struct Case {
    int x, y;  // relative to the window
    int code;
  };
  const Case cases[] = {
      {704, 4, qbtn::kQuickSave},     // the column's top-left
      {759, 23, qbtn::kQuickSave},    // the button's last row and column
      {704, 24, 0},                   // the gap between quick save and quick load
      {704, 26, qbtn::kQuickLoad},    //
      {730, 56, qbtn::kVoiceReplay},  //
      {730, 85, qbtn::kAuto},         //
      {730, 107, qbtn::kBacklog},     //
      {730, 129, qbtn::kSkip},        //
      {759, 177, qbtn::kConfig},      // the column's bottom-right
      {760, 160, 0},                  // right of the column
      {704, 178, 0},                  // below it
      {648, 22, qbtn::kHideWindow},   // the hide button's corners
      {671, 44, qbtn::kHideWindow},   //
      {672, 30, 0},                   //
      {660, 45, 0},                   //
      {647, 30, 0},                   //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(QuickButtonAt(kWx + c.x, kWy + c.y, kWx, kWy), c.code);
  }
}

TEST(RefuseQuickHover, EachRuleRefusesOnlyItsButtons) {
  struct Case {
    const char* what;
    QuickHoverRules rules;
    std::vector<int> refused;
  };
  QuickHoverRules rewind, unread, unreadNotSeen, choice, held, autoOn;
  rewind.sceneRewind = true;
  rewind.autoOn = true;
  unread.unreadLine = unread.seenOnly = true;
  unreadNotSeen.unreadLine = true;
  choice.choiceShown = true;
  held.saveLoadHeld = true;
  autoOn.autoOn = true;
  const Case cases[] = {
      {"scene rewind", rewind, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}},
      {"auto off", {}, {9, 10}},
      {"auto on", autoOn, {}},
      {"unread line with Seen", unread, {1, 9, 10}},
      {"unread line without Seen", unreadNotSeen, {9, 10}},
      {"a choice", choice, {6, 9, 10}},
      {"saving held", held, {4, 5, 9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int code = 1; code <= qbtn::kCount; ++code) {
      const bool refused = std::find(c.refused.begin(), c.refused.end(), code) != c.refused.end();
      EXPECT_EQ(RefuseQuickHover(code, c.rules), refused ? 0 : code) << code;
    }
  }
  EXPECT_EQ(RefuseQuickHover(0, {}), 0);
}

TEST(QuickKey, FunctionKeysStandForTheirButtons) {
  // F1 config, F2 load list, F3 save list, F4 log, F5 skip, F6 speed - 1, F7 auto,
  // F8 speed + 1, F9 quick load, F10 hide window, F11 voice replay, F12 quick save.
  const int codes[] = {8, 12, 11, 6, 1, 10, 2, 9, 5, 3, 7, 4};
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(QuickKeyCode(n), codes[n - 1]) << "F" << n;
  EXPECT_EQ(QuickKeyCode(0), 0);
  EXPECT_EQ(QuickKeyCode(13), 0);
}

TEST(QuickKey, TheSpeedKeysNeedAnAutoSpeedOfOneToTen) {
  // Saving and loading are the engine's save gate's (tests/save/input_saves_test.cpp).
  struct Case {
    int code;
    int32_t speed;
    bool allowed;
  };
  const Case cases[] = {
      {qbtn::kSlower, 1, true},     {qbtn::kSlower, 10, true},
      {qbtn::kSlower, 11, false},   {qbtn::kFaster, 0, false},
      {qbtn::kQuickSave, 0, true},  {qbtn::kLoadDialog, 0, true},
      {qbtn::kSkip, 0, true},       {0, 5, false},
      {qbtn::kCount + 1, 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuickKeyAllowed(c.code, c.speed), c.allowed) << c.code << " speed " << c.speed;
  }
}

TEST(AutoBarTicks, SixteenAtTheFastestSpeedOneAtTheSlowestNoneWhenOff) {
  EXPECT_EQ(AutoBarTicks(1), 16);
  EXPECT_EQ(AutoBarTicks(8), 9);
  EXPECT_EQ(AutoBarTicks(16), 1);
  EXPECT_EQ(AutoBarTicks(0), 0);
  EXPECT_EQ(AutoBarTicks(17), 0);
  EXPECT_EQ(AutoBarTicks(-1), 0);
}

}  // namespace
}  // namespace qe
