// The CG viewer in an engine on a small game: unlocks recorded by the pictures shown and the
// scripts loaded and kept in "save0.dat", a scene replayed from a scene list and its return,
// and definitions that cannot be opened, which leave the story going on.
#include <gtest/gtest.h>

#include <string>

#include "script/system_variables.h"
#include "tests/support/engine_fixture.h"

namespace qe::testing {
namespace {

constexpr const char* kView =
    ":VIEW_1\n{\nSET:1\n}\n{\n1:ACG1,ACG2\n2:ACG3\n}\n"
    ":VIEW_2\n{\nTYPE:1\nSET:1\nTHM_SIZE:100,100\nEXIT:700,500,800,600\n1:0,0\n2:200,0\n}\n"
    "{\n1:5,scene_a,A\n2:5,missing,B\n}\n"
    ":VIEW_3\n{\nNEXT:1,2,x,4\n}\n"
    ":VIEW_4\n{\nSET:30\n}\n";

class ViewerEngineTest : public EngineFixture {
 protected:
  void StartWith(const std::string& main) {
    Start({{"main", main},
           {"view", kView},
           {"scene_a", "!V010=V010+1\n@vend\n!V011=V011+1\n@end\n"}});
    Run(10);
  }
  CgViewerState& viewer() { return engine().viewer; }
};

TEST_F(ViewerEngineTest, ShownPicturesLoadedScenesAndCgfullAreKeptInSave0) {
  StartWith("@gra ACG2,0\n@call scene_a\n!V001=1\n\\\n@cgfull\n!V002=1\n\\\n");
  TForm1& e = engine();
  EXPECT_EQ(e.vars.V(1), 1);
  // The picture is a listed CG even though the game cannot show it; the called scene's vend
  // does nothing in the story, its end returns.
  EXPECT_EQ(e.vars.cgSeen.SetBits(), std::vector<int>({1}));
  EXPECT_EQ(e.vars.flagsE.SetBits(), std::vector<int>({5}));
  EXPECT_EQ(e.vars.V(11), 1);
  e.SyncGlobalData(false);
  Boot();
  EXPECT_EQ(engine().vars.cgSeen.SetBits(), std::vector<int>({1}));
  EXPECT_EQ(engine().vars.flagsE.SetBits(), std::vector<int>({5}));
  Run(10);
  engine().PBMouseDown(MouseButton::kLeft, 10, 10);
  Run(10);
  EXPECT_EQ(engine().vars.V(2), 1);
  EXPECT_EQ(engine().vars.cgSeen.SetBits(), std::vector<int>({0, 1, 2}));
}

TEST_F(ViewerEngineTest, AReplayedSceneReturnsToTheViewAndTheExitGoesOnWithTheStory) {
  StartWith("@call scene_a\n@viewer VIEW_2\n!V001=1\n\\\n");
  TForm1& e = engine();
  ASSERT_EQ(e.run.idleMode, idle::kCgViewer);
  EXPECT_EQ(e.vars.S(sysvar::kSaveAccess), 2);
  ASSERT_EQ(viewer().statuses.pages[0][1], kUnlocked);
  const int32_t after_viewer = e.scripts.main.pos;

  e.PBMouseMove(50, 50);
  e.PBMouseDown(MouseButton::kLeft, 50, 50);
  EXPECT_EQ(e.run.returnTarget, 1);
  EXPECT_EQ(e.run.idleMode, idle::kScript);
  EXPECT_EQ(e.scripts.currentName, "SCENE_A");
  e.bgAnim.frameCount = 2;  // as if the scene had started a loop animation
  Run(10);
  // vend at depth 0 came back to the view, where the story's script waits after "viewer";
  // the scene's loop animation ended with it.
  EXPECT_FALSE(e.bgAnim.running());
  EXPECT_EQ(e.vars.V(10), 2);
  EXPECT_EQ(e.vars.V(11), 1);
  EXPECT_EQ(e.run.returnTarget, 0);
  EXPECT_EQ(e.run.idleMode, idle::kCgViewer);
  EXPECT_EQ(e.scripts.currentName, "main");
  EXPECT_EQ(e.scripts.main.pos, after_viewer);

  // A scene whose script does not exist is refused; the view stays.
  e.PBMouseMove(250, 50);
  e.PBMouseDown(MouseButton::kLeft, 250, 50);
  EXPECT_EQ(e.run.idleMode, idle::kCgViewer);
  ASSERT_EQ(e.errorLog.errors.size(), 1u);
  EXPECT_EQ(e.errorLog.errors[0], "view VIEW_2: the scene script \"MISSING\" does not exist");

  e.PBMouseMove(750, 550);
  e.PBMouseDown(MouseButton::kLeft, 750, 550);
  EXPECT_EQ(e.run.idleMode, idle::kScript);
  EXPECT_EQ(e.vars.S(sysvar::kSaveAccess), 1);
  Run(10);
  EXPECT_EQ(e.vars.V(1), 1);
}

TEST_F(ViewerEngineTest, AViewThatCannotOpenLeavesTheStoryGoingOn) {
  StartWith("!S000=0\n@viewer VIEW_9\n!V001=1\n@viewer view_3\n!V002=1\n\\\n");
  TForm1& e = engine();
  EXPECT_EQ(e.run.idleMode, idle::kScript);
  EXPECT_EQ(e.vars.V(2), 1);
  EXPECT_EQ(e.vars.S(sysvar::kSaveAccess), 0);
  EXPECT_FALSE(viewer().open);
  ASSERT_EQ(e.errorLog.errors.size(), 2u);
  EXPECT_EQ(e.errorLog.errors[0], "view VIEW_9: no block :VIEW_9");
  EXPECT_EQ(e.errorLog.errors[1], "view VIEW_3, line 24: field 3 of NEXT is not a number (\"X\")");
}

TEST_F(ViewerEngineTest, AViewBeyondTheLimitsOpensWithWhatIsValid) {
  StartWith("@viewer VIEW_4\n!V001=1\n\\\n");
  TForm1& e = engine();
  EXPECT_EQ(e.run.idleMode, idle::kCgViewer);
  EXPECT_EQ(viewer().view.pageCount, kViewMaxPages);
  ASSERT_EQ(e.errorLog.errors.size(), 1u);
  EXPECT_EQ(e.errorLog.errors[0], "view VIEW_4, line 28: SET 30 is beyond 18 pages; ignored");
}

}  // namespace
}  // namespace qe::testing
