// The toolbar follows the save/load availability the script sets.
#include <gtest/gtest.h>

#include "tests/support/game_builder.h"
#include "tests/support/headless_game.h"

namespace qe::testing {
namespace {

// Packs a fresh game per case, so no S0 or S28 value carries over, and reads the toolbar once the
// script rests at "+".
TEST(MenuState, ToolbarFollowsSaveAndLoadAvailability) {
  struct Case {
    const char* assignments;
    bool save, load;
  };
  // Load is on for S0 of 0 or 1, save only for S0 = 0 with S28 = 1; S0 = 2 turns both off even
  // with S28 = 1.
  const Case cases[] = {
      {"", false, false},  // start-up: S0 = 3, neither
      {"!S000=0;S028=1", true, true},
      {"!S000=0;S028=0", false, true},  // saving also needs S28
      {"!S000=1;S028=1", false, true},
      {"!S000=2;S028=1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignments);
    TempDir dir;
    std::string game = BuildGame(dir, {{"main", std::string(c.assignments) + "\n+\n"}});
    auto run = RunHeadless(game, "until-stop\nstate\n");
    ASSERT_EQ(run.states.size(), 1u);
    const auto& toolbar = run.states[0]["toolbar"];
    EXPECT_EQ(toolbar["save"], c.save);
    EXPECT_EQ(toolbar["load"], c.load);
    EXPECT_EQ(toolbar["quit"], true);
    EXPECT_EQ(toolbar["settings"], true);
  }
}

TEST(MenuState, MenuLockDisablesTheWholeToolbarAtTheNextRefresh) {
  TempDir dir;
  // The second assignment repeats the value S0 already has, so the lock alone can explain save and
  // load going off after the click.
  std::string game = BuildGame(dir, {{"main", "!S000=0;S028=1\n+\n!S000=0\n+\n"}});
  auto run = RunHeadless(game, "until-stop\nset menuLock 1\nclick 400 300\nuntil-stop\nstate\n");
  ASSERT_EQ(run.states.size(), 1u);
  for (const char* button : {"quit", "save", "load", "settings"}) {
    EXPECT_EQ(run.states[0]["toolbar"][button], false) << button;
  }
}

}  // namespace
}  // namespace qe::testing
