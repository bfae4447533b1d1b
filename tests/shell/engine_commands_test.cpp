// The commands the engine object registers itself, run from a packed game: a new game, a
// cleared play-through, opening documents and quitting.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/engine_fixture.h"
#include "text/message_page.h"

namespace qe::testing {
namespace {

using EngineCommandsTest = EngineFixture;

TEST_F(EngineCommandsTest, NewGameClearsTheStoryStateAndAClearedGameCountsOnce) {
  Start("!V005=9\n!F003=1\n!T009=1\n!E004=1\n*gameinit\n*gameclr\n*gameclr\nstop\n\\\n");
  Run(10);
  TForm1& e = engine();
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
  EXPECT_EQ(engine().vars.S(100), 1);
  ASSERT_EQ(engine().errorLog.errors.size(), 1u);
  EXPECT_NE(engine().errorLog.errors[0].find("Clear"), std::string::npos)
      << engine().errorLog.errors[0];
}

TEST_F(EngineCommandsTest, WebOpensAddressesAsTheyAreAndDocumentsInTheGameFolder) {
  Start("*web https://example.org/\n*web readme.html\n*web /srv/doc.pdf\n*web docs/a b.txt\n");
  Run(10);
  EXPECT_EQ(documents_.opened(),
            std::vector<std::string>({"https://example.org/", game_ + "/readme.html",
                                      "/srv/doc.pdf", game_ + "/docs/a b.txt"}));
}

TEST_F(EngineCommandsTest, ExitgameAsksToCloseTheWindow) {
  Start("*exitgame\nnever\n");
  Run(10);
  EXPECT_EQ(closeRequests_, 1);
  EXPECT_EQ(engine().page.charsOnPage, 0);  // the command ended the step
}

}  // namespace
}  // namespace qe::testing
