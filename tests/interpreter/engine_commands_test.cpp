// The commands the engine object registers itself, run from a packed game: a new game, a
// cleared play-through, opening documents, the message window's reset and quitting.
#include <gtest/gtest.h>

#include <string>

#include "platform/document_opener.h"
#include "platform/game_files.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/scripted_boxes.h"
#include "platform/headless/virtual_clock.h"
#include "platform/ini_settings_store.h"
#include "shell/main.h"
#include "tests/support/game_builder.h"
#include "tests/support/temp_dir.h"
#include "text/message_page.h"

namespace qe::testing {
namespace {

class NoPump : public EventPump {
 public:
  void Pump() override {}
};

class EngineCommandsTest : public ::testing::Test {
 protected:
  void Start(const std::string& main_script) {
    game_ = BuildGame(dir_, {{"main", main_script}});
    window_.onCloseRequest = [this] { ++closeRequests_; };
    engine_ = std::make_unique<TForm1>(
        Platform{clock_, window_, pump_, boxes_, settings_, documents_, SystemGameFiles(), game_});
    engine_->FormCreate();
    // Whole lines per step (the Delay setting on), so each tick below ends at a line's end.
    engine_->interp.charByChar = false;
  }
  // Idle ticks until the script closes the window or `ticks` have passed.
  void Run(int ticks) {
    for (int i = 0; i < ticks && closeRequests_ == 0; ++i) engine_->AppIdle();
  }

  TempDir dir_;
  TempDir settingsDir_;
  std::string game_;
  VirtualClock clock_;
  HeadlessWindow window_;
  NoPump pump_;
  ScriptedBoxes boxes_;
  IniSettingsStore settings_{settingsDir_.str()};
  RecordingDocumentOpener documents_;
  std::unique_ptr<TForm1> engine_;
  int closeRequests_ = 0;
};

TEST_F(EngineCommandsTest, NewGameClearsTheStoryStateAndAClearedGameCountsOnce) {
  Start("!V005=9\n!F003=1\n!T009=1\n!E004=1\n*gameinit\n*gameclr\n*gameclr\nstop\n\\\n");
  Run(10);
  TForm1& e = *engine_;
  EXPECT_EQ(e.vars.V(5), 0);
  EXPECT_FALSE(e.vars.flagsF.Test(3));
  EXPECT_FALSE(e.vars.flagsT.Test(9));
  EXPECT_TRUE(e.vars.flagsE.Test(4));  // the unlock bank survives a new game
  EXPECT_TRUE(e.vars.flagsE.Test(999));
  EXPECT_EQ(e.vars.S(100), 2);
  EXPECT_EQ(settings_.Open(kGameClearKeyPath)->ReadInteger(kGameClearSection, kGameClearValue, 0),
            2);
}

TEST_F(EngineCommandsTest, AClearCountTheSettingsStoreRefusesIsReportedAndStillCounts) {
  // The settings folder is a file: nothing can be stored below it, whoever runs the test.
  settings_ = IniSettingsStore(settingsDir_.Write("not-a-folder", "x"));
  Start("*gameclr\nstop\n\\\n");
  Run(10);
  EXPECT_EQ(engine_->vars.S(100), 1);
  ASSERT_EQ(engine_->errorLog.errors.size(), 1u);
  EXPECT_NE(engine_->errorLog.errors[0].find("Clear"), std::string::npos)
      << engine_->errorLog.errors[0];
}

TEST_F(EngineCommandsTest, WebOpensAddressesAsTheyAreAndDocumentsInTheGameFolder) {
  Start("*web https://example.org/\n*web readme.html\n*web /srv/doc.pdf\n*web docs/a b.txt\n");
  Run(10);
  EXPECT_EQ(documents_.opened(),
            std::vector<std::string>({"https://example.org/", game_ + "/readme.html",
                                      "/srv/doc.pdf", game_ + "/docs/a b.txt"}));
}

TEST_F(EngineCommandsTest, TwSetResetsThePageAndExitgameClosesTheWindow) {
  Start("text\n*tw_set 1\n+\n*tw_set 0\n*exitgame\nnever\n");
  engine_->AppIdle();  // the first tick starts the script
  engine_->AppIdle();  // the text line
  EXPECT_GT(engine_->page.charsOnPage, 0);
  engine_->AppIdle();  // "tw_set 1", then the stop
  EXPECT_EQ(engine_->run.waitKind, 5);
  EXPECT_EQ(engine_->page.charsOnPage, 0);
  EXPECT_TRUE(engine_->page.windowOpen);
  for (const std::string& line : PageTextLines(engine_->page.chars)) EXPECT_EQ(line, "");
  EXPECT_EQ(closeRequests_, 0);
  engine_->PBMouseDown(MouseButton::kLeft, 400, 300);
  engine_->AppIdle();  // "tw_set 0", then "exitgame" closes the window
  EXPECT_FALSE(engine_->page.windowOpen);
  EXPECT_EQ(closeRequests_, 1);
}

}  // namespace
}  // namespace qe::testing
