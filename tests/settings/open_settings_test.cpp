// Every way to the configuration reaches OpenSettings: the toolbar's and the story menu's
// "設定", F1, and the config command. A game without config-screen pictures always gets the
// settings dialog, and the story, the menu and the input are back once it closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/menu_ids.h"
#include "tests/support/engine_fixture.h"

namespace qe::testing {
namespace {

class OpenSettingsTest : public EngineFixture {
 protected:
  void StartGame(const std::string& main) {
    settingsDir_.Write("Software/Test/Game.ini", "[G]\nCONFIG_MODE=0\n");
    Start({{"main", main}, {"_config", "MAKER_REG:Software\\Test\\Game\nGAME_ID:G\n"}});
  }
};

TEST_F(OpenSettingsTest, EveryCallerShowsTheDialogAndTheStoryGoesOnAfterIt) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> open;
  };
  const Case cases[] = {
      {"toolbar", [](TForm1& e) { e.ToolbarClick(ToolbarButton::kSettings); }},
      {"story menu", [](TForm1& e) { e.MenuChosen(PopupMenuId::kStory, menu::kSettings); }},
      {"F1", [](TForm1& e) { e.QuickKey(1); }},
  };
  StartGame("text\n\\\n");
  Run(5);
  int shown = rig_.settingsDialog().showings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(engine());
    EXPECT_EQ(rig_.settingsDialog().showings(), ++shown);
    EXPECT_EQ(engine().settings.CONFIG_MODE, 1);
    EXPECT_EQ(engine().run.menuLock, 0);
    EXPECT_EQ(engine().run.modalActive, 0);
    EXPECT_EQ(engine().run.scriptRunning, 1);
    EXPECT_TRUE(window_.toolbarEnabled(ToolbarButton::kSettings));
  }
}

TEST_F(OpenSettingsTest, TheConfigCommandOpensTheDialogOnceAndTheScriptGoesOn) {
  StartGame("@config\n!V010=7\n\\\n");
  Run(10);
  EXPECT_EQ(rig_.settingsDialog().showings(), 1);
  EXPECT_EQ(engine().vars.V(10), 7);
  EXPECT_EQ(rig_.settingsDialog().lastView().Value("CONFIG_MODE"), std::nullopt);
}

TEST_F(OpenSettingsTest, AFontThatIsNotInstalledIsNotedOnceAndAnInstalledOneStandsIn) {
  Start({{"main", "text\n\\\n"},
         {"_config", "MAKER_REG:Software\\Test\\Game\nGAME_ID:G\nFONT_NAME:NoSuchFace\n"}});
  Run(5);
  engine().errorLog.Clear();
  for (int i = 0; i < 2; ++i) engine().OpenSettings();
  ASSERT_EQ(engine().errorLog.errors.size(), 1u);
  EXPECT_NE(engine().errorLog.errors[0].find("NoSuchFace"), std::string::npos);
  EXPECT_EQ(rig_.settingsDialog().lastView().fontName, "NoSuchFace");
  // The glyphs still come from a font.
  EXPECT_GT(engine().glyphs.cache.size(), 1u);
}

}  // namespace
}  // namespace qe::testing
