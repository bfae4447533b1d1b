// "setname" on an engine with the headless name dialog: the names into string variables 0 and
// 1, the settings and the store, S6 after the dialog, the busy mark while it is up, and skip
// ended first unless the player keeps it through choices.
#include <gtest/gtest.h>

#include <string>

#include "data/player_settings.h"
#include "platform/cp932.h"
#include "script/system_variables.h"
#include "tests/support/engine_fixture.h"

namespace qe::testing {
namespace {

// The two defaults fill the names when the store holds none, and they are what a refused or reset
// name goes back to in these tests.
const char* const kConfig =
    "MAKER_REG:Software\\Tests\\Names\nGAME_ID:NAMES\nDEFAULT_NAME:太郎\nDEFAULT_NAME2:山田\nEND\n";

class NameEntryTest : public EngineFixture {
 protected:
  void Game() { Start({{"main", "一頁目。\n\\\n@setname\n二頁目。\n\\\n"}, {"_config", kConfig}}); }
  // Answers are queued before the dialog appears, since it takes them while the script is inside
  // "setname". Names are written here in UTF-8 and handed over in the engine's code page.
  void Answer(NameEntryAnswer::Kind kind, const std::string& utf8 = "") {
    rig_.nameEntryDialog().QueueAnswer({kind, Sjis(utf8)});
  }
  // Runs to the first page stop, then on through "setname" to the second.
  void RunThroughDialog() {
    // Both loops are capped at 50 ticks so that a script that never arrives cannot hang the test.
    // EndTextStop stands for the player's click that leaves the first page.
    for (int i = 0; i < 50 && engine().run.waitKind == 0; ++i) Run(1);
    engine().EndTextStop();
    for (int i = 0; i < 50 && rig_.nameEntryDialog().showings() == 0; ++i) Run(1);
  }
  PlayerSettings Stored() {
    return ReadPlayerSettings(settings_, engine().config, {1920, 1080, 806, 630});
  }
};

using K = NameEntryAnswer::Kind;

TEST_F(NameEntryTest, AcceptedNamesReachTheVariablesTheSettingsAndS6) {
  Game();
  EXPECT_EQ(engine().vars.Name(0), Sjis("太郎"));
  EXPECT_EQ(engine().vars.S(sysvar::kNamesChosen), 0);
  Answer(K::kGiven, "一郎");
  Answer(K::kSurname, "鈴木");
  Answer(K::kOk);
  RunThroughDialog();
  ASSERT_EQ(rig_.nameEntryDialog().showings(), 1);
  EXPECT_EQ(engine().vars.Name(0), Sjis("一郎"));
  EXPECT_EQ(engine().vars.Name(1), Sjis("鈴木"));
  EXPECT_EQ(engine().settings.PlayerName, Sjis("一郎"));
  EXPECT_EQ(engine().settings.PlayerName2, Sjis("鈴木"));
  EXPECT_EQ(engine().vars.S(sysvar::kNamesChosen), 1);
  EXPECT_EQ(engine().run.modalActive, 0);
  const PlayerSettings stored = Stored();
  EXPECT_EQ(stored.PlayerName, Sjis("一郎"));
  EXPECT_EQ(stored.PlayerName2, Sjis("鈴木"));
  EXPECT_EQ(stored.S6, 1) << "the next start-up finds the names chosen";
}

TEST_F(NameEntryTest, DefaultThenOkGivesS6Zero) {
  // Written before Game, because the names are read from the store at start-up.
  settings_.Open("Software\\Tests\\Names")->WriteString("NAMES", "PlayerName", Sjis("誠"));
  Game();
  EXPECT_EQ(engine().vars.S(sysvar::kNamesChosen), 1) << "start-up: a name of the player's own";
  Answer(K::kDefault);
  Answer(K::kOk);
  RunThroughDialog();
  EXPECT_EQ(engine().vars.Name(0), Sjis("太郎"));
  EXPECT_EQ(engine().vars.S(sysvar::kNamesChosen), 0);
  EXPECT_EQ(Stored().PlayerName, Sjis("太郎"));
}

TEST_F(NameEntryTest, ARefusedNameIsRestoredAndADialogLeftOpenStoresNothing) {
  Game();
  // Five characters are one too many. No answer follows the refused press, so the dialog ends
  // without ever having accepted a name.
  Answer(K::kGiven, "あいうえお");
  Answer(K::kOk);  // refused: the box gets 太郎 back
  RunThroughDialog();
  EXPECT_EQ(rig_.nameEntryDialog().lastView().given, Sjis("太郎"));
  EXPECT_EQ(engine().vars.Name(0), Sjis("太郎"));
  EXPECT_EQ(Stored().PlayerName, Sjis("太郎"));
  EXPECT_EQ(engine().vars.S(sysvar::kNamesChosen), 0);
  EXPECT_EQ(engine().run.modalActive, 0) << "the run goes on";
}

TEST_F(NameEntryTest, SkippingEndsBeforeTheDialogUnlessKeptThroughChoices) {
  for (const int keep : {0, 1}) {
    SCOPED_TRACE(keep);
    Game();
    // BreakonSelect at 1 ends skipping at choices, so keeping it through them means 0.
    engine().settings.BreakonSelect = keep == 0 ? 1 : 0;
    for (int i = 0; i < 50 && engine().run.waitKind == 0; ++i) Run(1);
    engine().StartSkipping();
    Answer(K::kOk);
    // The game is started twice in this test, so the loop waits for one showing more than the
    // count so far instead of for the first.
    const int shown = rig_.nameEntryDialog().showings();
    for (int i = 0; i < 50 && rig_.nameEntryDialog().showings() == shown; ++i) Run(1);
    ASSERT_EQ(rig_.nameEntryDialog().showings(), shown + 1);
    // Skipping itself carries the run past the first page here, and it must still be on after the
    // dialog only in the round that keeps it.
    EXPECT_EQ(engine().run.skipLevel != 0, keep == 1);
  }
}

}  // namespace
}  // namespace qe::testing
