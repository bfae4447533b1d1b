// The demo starts in the screen mode the player chose last ("SMode" in its settings): a
// window, full screen (borderless, the toolbar strip only near the top-left corner) or the
// borderless window at the desktop's corner; closing the demo leaves full screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless_game.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

TEST(DemoScreenModes, TheDemoStartsInTheChosenModeAndClosingLeavesFullScreen) {
  struct Case {
    int smode;
    int fullScreen;
    bool border;
    bool stripFollowsPointer;
  };
  for (Case c : {Case{0, 0, true, false}, Case{1, 1, false, true}, Case{2, 0, false, true}}) {
    SCOPED_TRACE(c.smode);
    TempDir settings;
    settings.Write("Software/qengine/Demo.ini", "[DEMO]\nSMode=" + std::to_string(c.smode) + "\n");
    const std::string events =
        "until-stop 3000\n"
        "state\n"
        "move 10 10\n"
        "run 40\n"
        "state\n"
        "move 600 400\n"
        "run 40\n"
        "state\n"
        "answer ok\n"
        "close\n"
        "run 200\n"
        "state\n";
    const HeadlessRun run =
        RunHeadless(std::string(QE_BINARY_DIR) + "/demo", events, settings.str());
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.states.size(), 4u);
    const auto& start = run.states[0]["window"];
    EXPECT_EQ(start["fullScreen"], c.fullScreen);
    EXPECT_EQ(start["border"], c.border);
    if (!c.border) {
      EXPECT_EQ(start["left"], 0);
      EXPECT_EQ(start["top"], 0);
    }
    EXPECT_EQ(run.states[0]["toolbarVisible"], !c.stripFollowsPointer);
    EXPECT_EQ(run.states[1]["toolbarVisible"], true);
    EXPECT_EQ(run.states[2]["toolbarVisible"], !c.stripFollowsPointer);
    // Closed: full screen is left; the corner mode keeps its layout to the end.
    EXPECT_EQ(run.states[3]["closed"], true);
    EXPECT_EQ(run.states[3]["window"]["fullScreen"], 0);
    EXPECT_EQ(run.states[3]["window"]["border"], c.smode != 2);
  }
}

}  // namespace
}  // namespace qe::testing
