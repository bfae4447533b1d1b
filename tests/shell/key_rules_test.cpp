// The keyboard on an engine: skipping while Ctrl is held, auto-advance on Shift and Space,
// the keys that stand for clicks, and the save and load keys under S0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/cp932.h"
#include "script/system_variables.h"
#include "tests/sound/sound_game.h"
#include "text/message_page.h"

namespace qe {
namespace {

// A message window with room for a line of text.
const char* const kLayout =
    "TXW_OFS_X:0\nTXW_OFS_Y:440\nTXW_SIZE_X:800\nTXW_SIZE_Y:160\n"
    "TX_OFS_X:60\nTX_OFS_Y:8\nTX_PITCH_X:11\nTX_PITCH_Y:28\nMOJI_MAX_X:60\nMOJI_MAX_Y:5\nEND\n";

class KeyRulesTest : public testing::SoundGame {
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
};

std::string Pages(int n) {
  std::string script;
  for (int i = 1; i <= n; ++i) script += "頁" + std::to_string(i) + "▼\n";
  return script;
}

TEST_F(KeyRulesTest, HoldingCtrlSkipsAndReleasingItStopsAtOnce) {
  for (bool swap : {false, true}) {
    SCOPED_TRACE(swap ? "Shift and Ctrl swapped" : "Ctrl");
    const int skip_key = swap ? key::kShift : key::kControl;
    Story(Pages(20));
    engine().settings.CS_SWAP = swap ? 1 : 0;
    Run(2);
    ASSERT_EQ(Text(), "頁1");
    engine().FormKeyDown(skip_key);
    EXPECT_EQ(engine().run.skipLevel, 1);
    EXPECT_EQ(engine().vars.S(sysvar::kSkipState), 2);
    engine().FormKeyDown(skip_key);  // the held key repeating
    EXPECT_EQ(engine().run.skipLevel, 1);
    Run(3);
    EXPECT_EQ(Text(), "頁4");
    engine().FormKeyUp(skip_key);
    EXPECT_EQ(engine().run.skipLevel, 0);
    EXPECT_EQ(engine().vars.S(sysvar::kSkipState), 0);
    Run(5);
    EXPECT_EQ(Text(), "頁4");
    EXPECT_EQ(engine().run.waitKind, 1);
  }
}

TEST_F(KeyRulesTest, ShiftTogglesAutoAtTheLastSpeedAndEndsSkipping) {
  struct Case {
    int32_t last;  // S27
    int32_t speed;
  };
  for (const Case& c : {Case{5, 5}, Case{9, 9}, Case{0, 4}}) {
    SCOPED_TRACE(c.last);
    Story("あ▼\n");
    Run(2);
    engine().vars.S(sysvar::kLastAutoSpeed) = c.last;
    engine().run.skipLevel = 1;
    engine().FormKeyDown(key::kShift);
    EXPECT_EQ(engine().autoSpeed(), c.speed);
    EXPECT_EQ(engine().run.skipLevel, 0);
    engine().FormKeyDown(key::kShift);  // a repeat
    EXPECT_EQ(engine().autoSpeed(), c.speed);
    engine().FormKeyUp(key::kShift);
    engine().FormKeyDown(key::kShift);
    EXPECT_EQ(engine().autoSpeed(), 0);
  }
}

TEST_F(KeyRulesTest, SpaceTogglesAutoAndRemembersTheSpeed) {
  Story("あ▼\n");
  Run(2);
  engine().FormKeyPress(' ');
  EXPECT_EQ(engine().autoSpeed(), 5);  // S27 from start-up
  EXPECT_EQ(engine().vars.S(sysvar::kAutoState), 2);
  engine().autoSpeed() = 12;
  engine().FormKeyPress(' ');
  EXPECT_EQ(engine().autoSpeed(), 0);
  EXPECT_EQ(engine().vars.S(sysvar::kAutoState), 0);
  EXPECT_EQ(engine().vars.S(sysvar::kLastAutoSpeed), 12);
  engine().FormKeyPress(' ');
  EXPECT_EQ(engine().autoSpeed(), 12);
  engine().FormKeyPress(' ');
  engine().vars.S(sysvar::kLastAutoSpeed) = 17;  // outside 1-16
  engine().FormKeyPress(' ');
  EXPECT_EQ(engine().autoSpeed(), 4);
}

TEST_F(KeyRulesTest, EnterZAndXClickWhereTheMouseIs) {
  Story("あ▼\nい▼\n");
  Run(2);
  engine().PBMouseMove(100, 200);
  engine().FormKeyPress('X');
  ASSERT_EQ(window_.openMenu(), PopupMenuId::kStory);
  EXPECT_EQ(window_.menuAt().x, 116);
  engine().FormKeyPress('\x1b');  // the menu closed by Escape: its flag goes
  EXPECT_FALSE(engine().input.popupOpen);
  for (char c : {'\r', 'z'}) {
    SCOPED_TRACE(static_cast<int>(c));
    Run(6);  // on to the next stop
    ASSERT_EQ(engine().run.waitKind, 1);
    engine().FormKeyPress(c);
    EXPECT_EQ(engine().run.waitKind, 0);
  }
}

TEST_F(KeyRulesTest, TheSaveAndLoadKeysFollowS0) {
  constexpr size_t kSaveFrames = 1000, kLoadFrames = 3000;
  Place("se0", "SSE05", testing::EffectEntry(kSaveFrames));
  Place("se0", "SSE06", testing::EffectEntry(kLoadFrames));
  StartSounds("+\n");
  struct Case {
    int32_t s0;
    char key;
    size_t frames;  // of the sound played, 0 for none
  };
  const Case cases[] = {
      {1, 's', 0},           {1, 'q', 0},           {1, 'l', kLoadFrames}, {1, 'L', kLoadFrames},
      {0, 's', kSaveFrames}, {0, 'S', kSaveFrames}, {2, 'l', 0},           {3, 's', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + " with S0 = " + std::to_string(c.s0));
    engine().StopAllChannels();
    engine().vars.S(sysvar::kSaveAccess) = c.s0;
    engine().vars.S(sysvar::kSavingAllowed) = 1;  // saving needs S28 too
    engine().FormKeyPress(c.key);
    AudioBuffer* played = Channel(kEffectChannel);
    EXPECT_EQ(played ? played->size() / 2 : 0, c.frames);
  }
}

TEST_F(KeyRulesTest, WHidesTheWindowAndBringsItBack) {
  Story("!S028=1\nあ▼\n");
  Run(2);
  engine().FormKeyPress('w');
  EXPECT_EQ(engine().run.idleMode, idle::kWindowHidden);
  engine().FormKeyPress('W');
  EXPECT_EQ(engine().run.idleMode, idle::kScript);
}

}  // namespace
}  // namespace qe
