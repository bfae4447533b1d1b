// The toolbar and the two pop-up menus on an engine: their entries, which of them the player
// may use, and what choosing one does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "script/system_variables.h"
#include "shell/menu_ids.h"
#include "tests/support/engine_fixture.h"

namespace qe {
namespace {

// Gives the tests a way to look up entries by id in the menus that the engine defined on the
// fixture's window. Checks made through it see what the window was told, not just the engine's own
// variables.
class StoryMenusTest : public testing::EngineFixture {
 protected:
  // Returns null both for a menu that was never defined and for an id that is not in it. The
  // pointer leads into the window's own list, so the tests look an entry up again after each
  // change instead of keeping it.
  const MenuEntry* Entry(PopupMenuId menu, int id) {
    const std::vector<MenuEntry>* entries = window_.menu(menu);
    if (!entries) return nullptr;
    for (const MenuEntry& e : *entries) {
      // Entries with an empty caption, such as the three in the story menu's list, are passed over
      // even if their id matches.
      if (e.id == id && !e.caption.empty()) return &e;
    }
    return nullptr;
  }
  // Looks in the story menu only. A missing entry counts as disabled, so a false result alone does
  // not prove that the entry exists.
  bool Enabled(int id) {
    const MenuEntry* e = Entry(PopupMenuId::kStory, id);
    return e && e->enabled;
  }
};

TEST_F(StoryMenusTest, BothMenusAreDefinedAtStartUpWithTheirCaptionsInOrder) {
  Start("+\n");
  // Reads the menu without a null check, which is why both menus are asserted to exist before it
  // is called. Captions are held in CP932 and converted here to compare with the UTF-8 literals.
  auto captions = [&](PopupMenuId menu) {
    std::vector<std::string> out;
    for (const MenuEntry& e : *window_.menu(menu)) out.push_back(Cp932ToUtf8(e.caption));
    return out;
  };
  ASSERT_TRUE(window_.menu(PopupMenuId::kQuit));
  ASSERT_TRUE(window_.menu(PopupMenuId::kStory));
  EXPECT_EQ(captions(PopupMenuId::kQuit),
            (std::vector<std::string>{"タイトルへ戻る", "ゲーム終了", "シーンスキップ",
                                      "シーン選択に戻る"}));
  EXPECT_EQ(
      captions(PopupMenuId::kStory),
      (std::vector<std::string>{"自動送り", "スキップ", "ログ", "ウィンドウ消去",
                                "直前の音声を再生", "", "クイックロード", "クイックセーブ",
                                "ロード", "セーブ", "", "設定", "", "タイトルへ戻る", "終了"}));
  // The replayed scene's entries stay hidden until a replay shows them.
  EXPECT_FALSE(Entry(PopupMenuId::kQuit, menu::kSceneSkip)->visible);
  EXPECT_FALSE(Entry(PopupMenuId::kQuit, menu::kBackToSceneChoice)->visible);
  EXPECT_TRUE(Entry(PopupMenuId::kQuit, menu::kToTitle)->visible);
}

// Saving needs no lock, S0 at 0 and S28 not 0; loading needs no lock and S0 at 0 or 1. With S0 = 1
// and S28 = 1, for example, loading stays open while saving is closed. The settings depend on the
// lock alone.
TEST_F(StoryMenusTest, TheEntriesFollowTheMenuLockAndSaveAndLoadAvailability) {
  struct Case {
    const char* name;
    int menuLock, s0, s28;
    bool save, load, settings;
  };
  const Case cases[] = {
      {"both", 0, 0, 1, true, true, true},
      {"saving needs S28", 0, 0, 0, false, true, true},
      {"load only", 0, 1, 1, false, true, true},
      {"neither (2)", 0, 2, 1, false, false, true},
      {"neither (3)", 0, 3, 1, false, false, true},
      {"locked", 1, 0, 1, false, false, false},
  };
  Start("+\n");
  // One engine serves all the rows. Each row sets all three inputs before the update, so nothing
  // carries over from the row before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().run.menuLock = c.menuLock;
    engine().vars.S(sysvar::kSaveAccess) = c.s0;
    engine().vars.S(sysvar::kSavingAllowed) = c.s28;
    engine().UpdateMenuState();
    EXPECT_EQ(Enabled(menu::kSave), c.save);
    EXPECT_EQ(Enabled(menu::kQuickSave), c.save);
    EXPECT_EQ(window_.toolbarEnabled(ToolbarButton::kSave), c.save);
    EXPECT_EQ(Enabled(menu::kLoad), c.load);
    EXPECT_EQ(Enabled(menu::kQuickLoad), c.load);
    EXPECT_EQ(window_.toolbarEnabled(ToolbarButton::kLoad), c.load);
    EXPECT_EQ(Enabled(menu::kSettings), c.settings);
    EXPECT_EQ(window_.toolbarEnabled(ToolbarButton::kSettings), c.settings);
    EXPECT_EQ(window_.toolbarEnabled(ToolbarButton::kQuit), !c.menuLock);
    // The story menu's own way back to the title stays enabled in every row, even the locked one,
    // where the toolbar's quit button goes dead.
    EXPECT_TRUE(Enabled(menu::kStoryToTitle));
  }
}

// Each row names an entry and a predicate that reads the engine state the choice must leave
// behind. The title entries of both menus must lead to the same question, number 3.
TEST_F(StoryMenusTest, ChoosingAnEntryActsAndClearsTheMenusFlag) {
  struct Case {
    PopupMenuId menu;
    int id;
    const char* what;
    std::function<bool(TForm1&)> done;
  };
  const Case cases[] = {
      {PopupMenuId::kStory, menu::kAuto, "auto at the last speed",
       [](TForm1& e) { return e.autoSpeed() == 5; }},
      {PopupMenuId::kStory, menu::kSkip, "skipping",
       [](TForm1& e) { return e.run.skipLevel == 1 && e.vars.S(sysvar::kSkipState) == 2; }},
      {PopupMenuId::kStory, menu::kHideWindow, "the window hidden",
       [](TForm1& e) { return e.run.idleMode == idle::kWindowHidden; }},
      {PopupMenuId::kStory, menu::kQuickLoad, "the quick-load question",
       [](TForm1& e) { return e.run.systemBoxOpen == 1; }},
      {PopupMenuId::kStory, menu::kStoryToTitle, "the title question",
       [](TForm1& e) { return e.run.systemBoxOpen == 3; }},
      {PopupMenuId::kQuit, menu::kToTitle, "the title question",
       [](TForm1& e) { return e.run.systemBoxOpen == 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new start for each row keeps one choice, such as a hidden window or an open question, from
    // affecting the next.
    Start("!S000=0;S028=1\nあ▼\n");
    Run(2);
    // No menu was really opened, so the flag is raised by hand; otherwise finding it false
    // afterwards would prove nothing.
    engine().input.popupOpen = true;
    engine().MenuChosen(c.menu, c.id);
    EXPECT_TRUE(c.done(engine()));
    if (c.menu == PopupMenuId::kStory) {
      EXPECT_FALSE(engine().input.popupOpen);
    }
  }
}

// Each row pairs the call that opens a screen with the one that closes it. The confirmation box is
// closed by a right click.
TEST_F(StoryMenusTest, AScreenThatLocksTheMenusClosesTheToolbarAtOnceAndReopensItAfter) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> open, close;
  };
  const Case cases[] = {
      {"the boss screen", [](TForm1& e) { e.ShowBossScreen(); },
       [](TForm1& e) { e.HideBossScreen(); }},
      {"the hidden window", [](TForm1& e) { e.HideWindow(); },
       [](TForm1& e) { e.RestoreWindow(); }},
      {"the log", [](TForm1& e) { e.OpenBacklog(); }, [](TForm1& e) { e.CloseBacklog(); }},
      {"the confirmation box",
       [](TForm1& e) { e.AskConfirmation(Sjis("タイトルへ戻りますか？"), 3); },
       [](TForm1& e) { e.ConfirmationClick(MouseButton::kRight, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("!S000=0;S028=1\nあ▼\n");
    Run(2);
    // Brings the buttons in line with the script's S0 and S28 first. The assertion after it
    // matters: if saving were already off, the check for a disabled button would pass without the
    // screen doing anything.
    engine().UpdateMenuState();
    ASSERT_TRUE(window_.toolbarEnabled(ToolbarButton::kSave));
    // UpdateMenuState is deliberately not called from here on, so opening and closing must each
    // refresh the toolbar and the menu themselves.
    c.open(engine());
    EXPECT_EQ(engine().run.menuLock, 1);
    for (ToolbarButton b : {ToolbarButton::kQuit, ToolbarButton::kSave, ToolbarButton::kLoad,
                            ToolbarButton::kSettings}) {
      EXPECT_FALSE(window_.toolbarEnabled(b)) << static_cast<int>(b);
    }
    EXPECT_FALSE(Enabled(menu::kSave));
    c.close(engine());
    EXPECT_EQ(engine().run.menuLock, 0);
    for (ToolbarButton b : {ToolbarButton::kQuit, ToolbarButton::kSave, ToolbarButton::kLoad,
                            ToolbarButton::kSettings}) {
      EXPECT_TRUE(window_.toolbarEnabled(b)) << static_cast<int>(b);
    }
    EXPECT_TRUE(Enabled(menu::kSave));
  }
}

// The slot is written while S28 is 1, and only then is S28 cleared and the button seen to go off.
// Loading must therefore turn saving back on, with no UpdateMenuState call from the test.
TEST_F(StoryMenusTest, LoadingASlotShowsWhatTheLoadedPlayAllows) {
  Start("!S000=0;S028=1\nあ▼\n");
  Run(2);
  ASSERT_TRUE(engine().SaveGame(1, true));
  engine().vars.S(sysvar::kSavingAllowed) = 0;
  engine().UpdateMenuState();
  ASSERT_FALSE(window_.toolbarEnabled(ToolbarButton::kSave));
  ASSERT_TRUE(engine().LoadGame(1, true));
  EXPECT_TRUE(window_.toolbarEnabled(ToolbarButton::kSave));
  EXPECT_TRUE(Enabled(menu::kSave));
}

// The fixture counts the close requests and the engine stays usable after them, so the count runs
// on from 1 to 2 and the toolbar can still be tried.
TEST_F(StoryMenusTest, TheQuitEntriesCloseTheWindowAndTheQuitButtonOpensItsMenu) {
  Start("あ▼\n");
  Run(2);
  engine().MenuChosen(PopupMenuId::kStory, menu::kStoryQuit);
  EXPECT_EQ(closeRequests_, 1);
  engine().MenuChosen(PopupMenuId::kQuit, menu::kQuitGame);
  EXPECT_EQ(closeRequests_, 2);
  engine().ToolbarClick(ToolbarButton::kQuit);
  EXPECT_EQ(window_.openMenu(), PopupMenuId::kQuit);
  EXPECT_EQ(window_.menuAt().x, 0);
  EXPECT_EQ(window_.menuAt().y, 0);
}

TEST_F(StoryMenusTest, ReturningToTheTitleHidesTheReplayEntriesAndOpensSaveAndLoad) {
  Start("!S000=0;S028=1\nあ▼\n");
  Run(2);
  // As a replayed scene leaves them: its entries shown, saving and loading closed.
  for (int id : {menu::kSceneSkip, menu::kBackToSceneChoice}) {
    window_.SetMenuEntry(PopupMenuId::kQuit, id, true, true);
  }
  // Setting the entries on the window does not go through the engine, so its record that they are
  // shown is set separately to match.
  engine().input.replayEntriesShown = true;
  for (int id : {menu::kQuickLoad, menu::kQuickSave, menu::kLoad, menu::kSave}) {
    window_.SetMenuEntry(PopupMenuId::kStory, id, false, false);
  }
  engine().ReturnToTitle();
  EXPECT_FALSE(engine().input.replayEntriesShown);
  for (int id : {menu::kSceneSkip, menu::kBackToSceneChoice}) {
    SCOPED_TRACE(id);
    // Asserted, not just expected, because the next line reads through the pointer.
    ASSERT_TRUE(Entry(PopupMenuId::kQuit, id));
    EXPECT_FALSE(Entry(PopupMenuId::kQuit, id)->visible);
  }
  for (int id : {menu::kQuickLoad, menu::kQuickSave, menu::kLoad, menu::kSave}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(Entry(PopupMenuId::kStory, id));
    // Visible and enabled are checked separately because both were switched off above, and
    // Enabled() would not notice an entry that is still hidden.
    EXPECT_TRUE(Entry(PopupMenuId::kStory, id)->visible);
    EXPECT_TRUE(Entry(PopupMenuId::kStory, id)->enabled);
  }
}

}  // namespace
}  // namespace qe
