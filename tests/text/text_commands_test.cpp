// The commands of the message window, run from a packed game.
#include <string>

#include "tests/support/engine_fixture.h"
#include "text/message_page.h"

namespace qe::testing {
namespace {

using TextCommandsTest = EngineFixture;

TEST_F(TextCommandsTest, TwSetResetsThePageAndExitgameClosesTheWindow) {
  Start("text\n*tw_set 1\n+\n*tw_set 0\n*exitgame\nnever\n");
  engine().AppIdle();  // the first tick starts the script
  engine().AppIdle();  // the text line
  EXPECT_GT(engine().page.charsOnPage, 0);
  engine().AppIdle();  // "tw_set 1", then the stop
  EXPECT_EQ(engine().run.waitKind, 5);
  EXPECT_EQ(engine().page.charsOnPage, 0);
  EXPECT_TRUE(engine().page.windowOpen);
  for (const std::string& line : PageTextLines(engine().page.chars)) EXPECT_EQ(line, "");
  EXPECT_EQ(closeRequests_, 0);
  engine().PBMouseDown(MouseButton::kLeft, 400, 300);
  engine().AppIdle();  // "tw_set 0", then "exitgame" closes the window
  EXPECT_FALSE(engine().page.windowOpen);
  EXPECT_EQ(closeRequests_, 1);
}

}  // namespace
}  // namespace qe::testing
