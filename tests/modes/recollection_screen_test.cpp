// Recollection mode on an engine: unlocking by loading, the screen's clicks, hover, scrolling,
// preview and timer step, replays ended by "end", "exit" and the menus, renaming a record, and
// bad input (a damaged definition, records naming no scene, a missing replay script).
#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"
#include "shell/main.h"
#include "tests/support/engine_fixture.h"

namespace qe::testing {
namespace {

constexpr int kCell0X = 30;   // list cell 0 (row 0, column 0)
constexpr int kRowY = 160;    // list row 0
constexpr int kPanelX = 600;  // the record panel
constexpr int kPanelRow0Y = 160;

class RecollectionScreenTest : public EngineFixture {
 protected:
  // A game whose main script unlocks scenes s1 and s3 by calling them, then opens the screen.
  void StartGame(const std::string& definition, std::map<std::string, std::string> extra = {}) {
    std::map<std::string, std::string> scripts = {
        {"sys_flashbak", definition},
        {"main", "@call s1\n@call s3\n@kaisou\n@go after\n:after\n!V001=7\n@sleep 0\n"},
        {"s1", "@gra S0G0\n@end\n"},
        {"s2", "@end\n"},
        {"s3", "@end\n"},
        {"k_s1", "!V002=1\n@end\n"},
        {"k_s3", "!V003=1\n@exit\n"},
    };
    // An empty text leaves the script out of the game.
    for (auto& [name, text] : extra) {
      if (text.empty()) {
        scripts.erase(name);
      } else {
        scripts[name] = text;
      }
    }
    Start(scripts);
    Run(10);
  }
  // One long section; scenes s1 at line 2, s2 at 3, s3 at 4.
  static std::string Basic() {
    return ":SETTING\nfirst,second\nother\n:first\n*top\nOne,s1\nTwo,s2\nThree,s3\n"
           ":second\nFour,s1\n:other\n:END\n";
  }
  RecollectionState& state() { return engine().recollection; }
  void Click(int x, int y, MouseButton b = MouseButton::kLeft) {
    engine().PBMouseMove(x, y);
    engine().PBMouseDown(b, x, y);
    engine().PBMouseUp(b, x, y);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) engine().Timer1Timer();
  }
  RecordLines& record(int k) { return engine().saves.recollectionRecords.lines[k]; }
};

TEST_F(RecollectionScreenTest, OpensOnWhatTheStoryUnlocked) {
  StartGame(Basic());
  EXPECT_EQ(engine().run.idleMode, idle::kRecollection);
  // s1 (listed twice) and s3 and the heading above them; s2 was never loaded.
  for (int line : {1, 2, 4, 6}) EXPECT_TRUE(engine().vars.recollection.Test(line)) << line;
  EXPECT_FALSE(engine().vars.recollection.Test(3));
  EXPECT_EQ(state().layout.slotMap[3], 2);
  EXPECT_EQ(state().layout.slotMap[4], 0);
  EXPECT_EQ(state().layout.slotMap[5], 4);
  EXPECT_EQ(state().returnPoint.name, "main");
  EXPECT_TRUE(engine().errorLog.errors.empty());
}

TEST_F(RecollectionScreenTest, TabsSubTabsAndHoverCodes) {
  StartGame(Basic());
  engine().PBMouseMove(kCell0X, kRowY + 15);  // cell 3 holds s1
  EXPECT_EQ(state().hover, 4);
  engine().PBMouseMove(kCell0X, kRowY);  // cell 0: the heading, no scene, still its code
  EXPECT_EQ(state().hover, 1);
  engine().PBMouseMove(10, 10);
  EXPECT_EQ(state().hover, 0);
  engine().PBMouseMove(600, 560);  // the exit button
  EXPECT_EQ(state().hover, 301);
  engine().PBMouseMove(72 + 44 * 3, 520);  // slot button 3
  EXPECT_EQ(state().hover, 403);
  engine().PBMouseMove(80, 520);  // the current slot takes no hover
  EXPECT_EQ(state().hover, 0);

  Click(530, 159 + 70);  // sub-tab 1: section "second" lists s1 in cell 0
  EXPECT_EQ(state().subTab[0], 1);
  EXPECT_EQ(state().layout.slotMap[0], 6);
  Click(150, 100);  // tab 1
  EXPECT_EQ(state().tab, 1);
  EXPECT_EQ(state().layout.items.size(), 0u);
  Click(300, 100);  // tab 2 does not exist in the list
  EXPECT_EQ(state().tab, 1);
  Click(72 + 44 * 4, 520);  // slot 4
  EXPECT_EQ(state().slot, 4);
  EXPECT_EQ(engine().saves.recollectionRecords.names[4], "Record Slot 5");
}

TEST_F(RecollectionScreenTest, ALongSectionScrolls) {
  std::string def = ":SETTING\nall\n:all\n";
  for (int i = 0; i < 100; ++i) def += "t" + std::to_string(i) + ",s1\n";
  StartGame(def + ":END\n");
  EXPECT_EQ(state().layout.Rows(), 34);
  engine().FormMouseWheel(-120, 100, 200);  // towards the player: down by three rows
  EXPECT_EQ(state().scrollRows, 3);
  engine().PBMouseMove(kCell0X, kRowY);
  EXPECT_EQ(state().hover, 10);  // cell 9 as 9 + 1
  engine().FormKeyDown(key::kPageDown);
  EXPECT_EQ(state().scrollRows, 34 - 23);
  engine().FormKeyDown(key::kDown);
  EXPECT_EQ(state().scrollRows, 34 - 23);
  engine().FormMouseWheel(120 * 10, 100, 200);
  EXPECT_EQ(state().scrollRows, 0);
}

TEST_F(RecollectionScreenTest, DoubleClickReplaysAndEndReturns) {
  StartGame(Basic());
  Click(kCell0X, kRowY + 15);
  Click(kCell0X, kRowY + 15);
  EXPECT_EQ(engine().run.idleMode, idle::kScript);
  EXPECT_EQ(engine().run.returnTarget, 2);
  EXPECT_EQ(engine().scripts.currentName, "k_S1");
  Run(5);  // k_s1 sets V2 and ends at depth 0
  EXPECT_EQ(engine().vars.V(2), 1);
  EXPECT_EQ(engine().run.idleMode, idle::kRecollection);
  EXPECT_EQ(engine().run.returnTarget, 0);
  EXPECT_EQ(engine().scripts.currentName, "main");
  EXPECT_EQ(engine().vars.S(3), 1);  // music track 1
  // The exit button, at once: the double click's time does not swallow the click; the story
  // goes on after "kaisou".
  Click(600, 560);
  EXPECT_EQ(engine().run.idleMode, idle::kScript);
  Run(5);
  EXPECT_EQ(engine().vars.V(1), 7);
}

TEST_F(RecollectionScreenTest, ARecordPlaysThroughWithExitAndTheSkipEntry) {
  StartGame(Basic());
  record(0)[0] = 2;  // s1, then s3, then s1
  record(0)[1] = 4;
  record(0)[2] = 2;
  Click(700, 560);  // play
  EXPECT_EQ(engine().scripts.currentName, "k_S1");
  Run(1);  // "end" at depth 0: on to k_s3
  EXPECT_EQ(engine().scripts.currentName, "k_S3");
  EXPECT_EQ(state().playPosition, 1);
  engine().N1Click();  // "シーンスキップ": the third scene
  EXPECT_EQ(state().playPosition, 2);
  EXPECT_EQ(engine().run.returnTarget, 2);
  engine().N2Click();  // "シーン選択に戻る"
  EXPECT_EQ(engine().run.idleMode, idle::kRecollection);
  EXPECT_EQ(engine().run.returnTarget, 0);
  // Outside a replay the two entries change nothing.
  engine().N1Click();
  engine().N2Click();
  EXPECT_EQ(engine().run.idleMode, idle::kRecollection);
  // "exit" ends a scene too: k_s3 alone, then back.
  record(0)[0] = 4;
  record(0)[1] = 0;
  Click(700, 560);
  Run(5);
  EXPECT_EQ(engine().vars.V(3), 1);
  EXPECT_EQ(engine().run.idleMode, idle::kRecollection);
}

TEST_F(RecollectionScreenTest, DragsEditTheRecordAndClearEmptiesIt) {
  StartGame(Basic());
  auto drag = [&](int x1, int y1, int x2, int y2) {
    engine().PBMouseMove(x1, y1);
    engine().PBMouseDown(MouseButton::kLeft, x1, y1);
    engine().PBMouseMove(x2, y2);
    engine().PBMouseUp(MouseButton::kLeft, x2, y2);
    Ticks(6);  // past the double click
  };
  drag(kCell0X, kRowY + 15, kPanelX, kPanelRow0Y);            // s1 joins the record
  drag(kCell0X + 166 * 2, kRowY + 15, kPanelX, kPanelRow0Y);  // s3 on row 0 pushes s1 down
  EXPECT_EQ(record(0)[0], 4);
  EXPECT_EQ(record(0)[1], 2);
  drag(kPanelX, kPanelRow0Y, 300, 300);  // an entry dragged off the panel goes
  EXPECT_EQ(record(0)[0], 2);
  EXPECT_EQ(record(0)[1], 0);
  drag(kCell0X, kRowY + 15, 300, 300);  // a list scene dropped elsewhere is ignored
  EXPECT_EQ(record(0)[1], 0);
  Click(700, 515);  // clear
  EXPECT_EQ(record(0)[0], 0);
}

TEST_F(RecollectionScreenTest, TheTimerStepRunsUnderTheLogViewAndModalScreens) {
  StartGame(Basic());
  engine().PBMouseMove(kCell0X, kRowY + 15);
  engine().PBMouseDown(MouseButton::kLeft, kCell0X, kRowY + 15);
  engine().PBMouseUp(MouseButton::kLeft, 300, 300);
  EXPECT_EQ(state().doubleClickTicks, 5);
  engine().run.logViewOpen = 1;
  engine().run.modalActive = 1;
  Ticks(2);
  EXPECT_EQ(state().doubleClickTicks, 3);
  engine().run.logViewOpen = 0;
  engine().run.modalActive = 0;
  engine().run.configScreenOpen = 1;  // only the config screen holds it
  Ticks(2);
  EXPECT_EQ(state().doubleClickTicks, 3);
}

TEST_F(RecollectionScreenTest, APreviewStepsOnTheTimer) {
  StartGame(Basic(), {{"s1", "@gra S0G0\n@grb BX\n@gra S00G\n@end\n"}});
  engine().PBMouseMove(kCell0X, kRowY + 15);
  engine().PBMouseDown(MouseButton::kRight, kCell0X, kRowY + 15);
  ASSERT_TRUE(state().preview.running);
  EXPECT_EQ(state().preview.lines.size(), 3u);
  Ticks(1);  // the first step at once: a green background
  EXPECT_EQ(state().preview.position, 1u);
  const uint8_t* p = engine().frames.background.Pixel(0, 0);
  EXPECT_EQ(p[1], 255);
  Ticks(8);
  EXPECT_EQ(state().preview.position, 1u);
  Ticks(1);  // nine ticks later the last line (the grb between is passed over): blue
  EXPECT_FALSE(state().preview.running);
  EXPECT_EQ(engine().frames.background.Pixel(0, 0)[0], 255);
}

TEST_F(RecollectionScreenTest, RenamingTakesOkAndKeepsTheNameOnCancel) {
  StartGame(Basic());
  ScriptedSlotNameDialog& dialog = rig_.slotNameDialog();
  dialog.QueueAnswer({true, Sjis("とても長い名前を付けてみるとどうなる")});
  Click(450, 570);
  EXPECT_EQ(engine().saves.recollectionRecords.names[0], Sjis("とても長い名前を付けてみ"));
  EXPECT_EQ(engine().run.modalActive, 0);
  dialog.QueueAnswer({false, std::nullopt});
  Click(450, 570);
  EXPECT_EQ(engine().saves.recollectionRecords.names[0], Sjis("とても長い名前を付けてみ"));
  EXPECT_EQ(dialog.showings(), 2);
}

TEST_F(RecollectionScreenTest, BadInputIsPassedOverWithOneErrorLineEach) {
  // A damaged definition: a scene without a script, a tab naming no section, no ":END".
  StartGame(":SETTING\nfirst,missing\n:first\nOne,s1\nBroken\nThree,s3\n", {{"k_s1", ""}});
  const auto& errors = engine().errorLog.errors;
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_EQ(state().layout.slotMap[0], 1);
  EXPECT_EQ(state().layout.slotMap[2], 3);
  // Records naming lines that are no scene are kept and passed over; a missing "k_" script is
  // passed over too; with nothing left to play the screen stays.
  record(0)[0] = 2;     // "Broken": no script
  record(0)[1] = 1234;  // past the list
  record(0)[2] = 1;     // s1: k_s1 is missing in this game
  Click(700, 560);
  EXPECT_EQ(engine().run.idleMode, idle::kRecollection);
  EXPECT_EQ(errors.size(), 6u);
  EXPECT_EQ(record(0)[1], 1234);
  // A whole record where one scene plays: the bad ones before it are passed over.
  record(0)[3] = 3;
  Click(700, 560);
  EXPECT_EQ(engine().scripts.currentName, "k_S3");
}

}  // namespace
}  // namespace qe::testing
