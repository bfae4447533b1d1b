// The player's input on a shown choice list: a click on a plate takes it once the click guard
// has passed, the Up and Down keys move the pointer onto the plates, and a return to the title
// clears the list from the screen.
#include <gtest/gtest.h>

#include "tests/script/choice_game.h"

namespace qe::testing {
namespace {

class ChoiceInputTest : public ChoiceGame {};

// A text stop, then three plates at y = 210, 270 and 330 (x 250-549, 40 rows each).
const char* const kStopThenThree =
    "text\n\\\n*select\n{one\n!V001=1\n{two\n!V001=2\n{three\n!V001=3\n}\n!V010=1\n\\\n";

TEST_F(ChoiceInputTest, AClickTakesAPlateOnlyAfterTheClickGuard) {
  StartGame({{"main", kStopThenThree}});
  Run(3);
  ASSERT_EQ(engine().run.waitKind, 1);
  // The click that ends the stop starts the guard; the list appears on the next tick.
  engine().PBMouseDown(MouseButton::kLeft, 400, 290);
  Run(1);
  ASSERT_EQ(engine().run.choiceMode, 1);
  engine().PBMouseMove(400, 290);
  ASSERT_EQ(engine().choice.hovered, 2);
  engine().PBMouseDown(MouseButton::kLeft, 400, 290);
  EXPECT_EQ(engine().run.choiceMode, 1) << "a second click within five ticks";
  Run(5);
  engine().PBMouseDown(MouseButton::kLeft, 400, 290);
  EXPECT_EQ(engine().run.choiceMode, 0);
  Run(3);
  EXPECT_EQ(engine().vars.V(1), 2);
  EXPECT_EQ(engine().vars.V(10), 1);
}

TEST_F(ChoiceInputTest, UpAndDownMoveThePointerOntoThePlates) {
  StartGame({{"main", kStopThenThree}});
  Run(3);
  engine().PBMouseDown(MouseButton::kLeft, 10, 10);
  Run(1);
  ASSERT_EQ(engine().run.choiceMode, 1);
  ASSERT_EQ(engine().choice.hovered, 0);
  struct Step {
    int key;
    int plate;  // 0-based plate the pointer lands on
  };
  // Down with none hovered goes to the last, Up walks back and stops on the first.
  for (const Step step : {Step{key::kDown, 2}, Step{key::kUp, 1}, Step{key::kUp, 0},
                          Step{key::kUp, 0}, Step{key::kDown, 1}}) {
    engine().FormKeyDown(step.key);
    const Point at = window_.pointer();
    EXPECT_EQ(at.x, 250 + 300 - 57);
    EXPECT_EQ(at.y, 210 + step.plate * 60 + 31);
    // The window reports the warp as a move.
    engine().PBMouseMove(at.x, at.y);
    EXPECT_EQ(engine().choice.hovered, step.plate + 1);
  }
}

TEST_F(ChoiceInputTest, ReturningToTheTitleLeavesNoPlatesAndNoPendingChoice) {
  // The list comes first, so no message window was opened whose closing would redraw the scene.
  StartGame({{"main", "*select\n{one\n!V001=1\n{two\n!V001=2\n{three\n!V001=3\n}\n"},
             {"STITLE", "title\n\\\n"}});
  Run(2);
  ASSERT_EQ(engine().run.choiceMode, 1);
  ASSERT_EQ(Shown(251, 270), OpaqueBgr(kPlate));
  engine().ReturnToTitle();
  EXPECT_EQ(engine().run.choiceMode, 0);
  for (int top : {210, 270, 330}) {
    EXPECT_EQ(Shown(251, top), (Bgr{0, 0, 0})) << top;
    EXPECT_EQ(Pixel(engine().frames.display, 251, top), (Bgr{0, 0, 0})) << top;
  }
  // A click now is an ordinary click of the title script, not a choice.
  Run(3);
  EXPECT_EQ(engine().scripts.currentName, "STITLE");
  engine().PBMouseDown(MouseButton::kLeft, 400, 290);
  Run(3);
  EXPECT_EQ(engine().vars.V(1), 0);
}

}  // namespace
}  // namespace qe::testing
