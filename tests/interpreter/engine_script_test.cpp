// The interpreter run by the engine object on a packed game: scripts come from the archive,
// text reaches the message page and the backlog, calls return to their caller.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"
#include "platform/headless/headless_host.h"
#include "shell/main.h"
#include "tests/support/temp_dir.h"
#include "text/backlog_store.h"
#include "tools/lib/packer.h"

namespace qe::testing {
namespace {

class EngineScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source_.Write("scripts/main.s",
                  "!V001=2\n>先生\nこんにちは[? V001*3]\n\\\n*call sub:IN\n*title 第一章\n"
                  "*backto\n*cjmp V001\n{\nzero\n{\none\n{\ntwo\n}\nend\n");
    source_.Write("scripts/sub.s", "skipped\n:IN\nin sub\n");
    source_.Write("gra/.keep", "");
    Status packed = PackGameFolder(source_.str(), game_.str());
    ASSERT_TRUE(packed) << packed.error();
  }

  // Steps until the script waits, then the player clicks.
  void StepAndClick(TForm1& engine) {
    engine.RunScriptStep();
    Click(engine);
  }
  void Click(TForm1& engine) { engine.PBMouseDown(MouseButton::kLeft, 400, 300); }

  TempDir source_;
  TempDir game_;
  TempDir settings_;
};

TEST_F(EngineScriptTest, PlaysAScriptFromTheArchive) {
  HeadlessHost host(game_.str(), settings_.str());
  ASSERT_EQ(host.Run({}), 0);
  TForm1& engine = host.engine();
  // The game has no configuration block: give the message window room for a line.
  engine.pageLayout.MOJI_MAX_X = 60;
  engine.pageLayout.MOJI_MAX_Y = 5;
  // Whole lines per step (the Delay setting on), so each step below ends at a line's end.
  engine.interp.charByChar = false;
  ASSERT_EQ(engine.LoadScript("main", 1), 1);
  engine.scripts.currentName = "main";

  StepAndClick(engine);  // the speaker line and the first text line
  EXPECT_EQ(BacklogLine(engine.backlog, 0), Sjis("先生"));
  EXPECT_EQ(BacklogLine(engine.backlog, 1), Sjis("こんにちは6"));
  EXPECT_EQ(NameLineText(engine.page.chars), Sjis("先生"));
  engine.RunScriptStep();  // the page stop
  EXPECT_EQ(engine.run.waitKind, 1);
  EXPECT_EQ(engine.pageHistory.counter, 1);
  EXPECT_EQ(BacklogLine(engine.backlog, 2), "");  // the stop closes an empty line after the page
  Click(engine);  // the click ends the page stop and starts a new page
  EXPECT_EQ(engine.run.waitKind, 0);

  engine.RunScriptStep();  // the call lands after the label in the called script
  EXPECT_EQ(engine.scripts.currentName, "sub");
  EXPECT_EQ(engine.interp.calls.depth(), 1);
  StepAndClick(engine);
  EXPECT_EQ(BacklogLine(engine.backlog, 3), "in sub");
  engine.RunScriptStep();  // the end of the called script returns to the caller
  EXPECT_EQ(engine.scripts.currentName, "main");
  EXPECT_EQ(engine.interp.calls.depth(), 0);

  StepAndClick(engine);  // title, backto, the computed jump into case 2
  EXPECT_EQ(engine.interp.saveTitle, Sjis("第一章"));
  EXPECT_GT(engine.vars.S(10), 0);
  EXPECT_EQ(BacklogLine(engine.backlog, 4), "two");
  StepAndClick(engine);
  EXPECT_EQ(BacklogLine(engine.backlog, 5), "end");
}

}  // namespace
}  // namespace qe::testing
