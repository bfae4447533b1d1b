// The player's ways into saving and loading: every key, function key, quick button, menu entry
// and toolbar button under each save access setting (one gate for all), the story menu's
// quick save, and the quick load confirmed in the box.
#include <gtest/gtest.h>

#include <functional>

#include "platform/cp932.h"
#include "platform/input.h"
#include "script/system_variables.h"
#include "settings/quick_buttons.h"
#include "shell/menu_ids.h"
#include "tests/save/save_game.h"

namespace qe {
namespace {

const std::map<std::string, std::string> kPages = {
    {"main", "@gra A01,1\n一ページ目です。\n\\\n!V001=7\n二ページ目です。\n\\\n"}};

class InputSavesTest : public testing::SaveGameTest {
 protected:
  void SetUp() override {
    StandardMedia();
    Start(kPages);
    RunToStop();
    // As a game's opening sets them (start-up allows neither).
    engine().vars.S(sysvar::kSaveAccess) = 0;
    engine().vars.S(sysvar::kSavingAllowed) = 1;
    dialog_.hand = [this](SaveListActions& actions) { captions.push_back(actions.View().caption); };
  }
  std::vector<std::string> captions;  // CP932 captions of the lists shown
};

TEST_F(InputSavesTest, TheKeysFollowTheSaveAccessSetting) {
  struct Case {
    int access;  // S0
    char key;
    const char* list;  // the list that opens, or nullptr
    bool quickSaved;
  };
  for (const Case c :
       {Case{0, 's', "セーブ", false}, Case{0, 'q', nullptr, true}, Case{0, 'l', "ロード", false},
        Case{1, 's', nullptr, false}, Case{1, 'q', nullptr, false}, Case{1, 'l', "ロード", false},
        Case{2, 'l', nullptr, false}}) {
    SCOPED_TRACE(std::string(1, c.key) + " with S0 " + std::to_string(c.access));
    captions.clear();
    std::filesystem::remove(GameFile("save/save99.dat"));
    engine().vars.S(sysvar::kSaveAccess) = c.access;
    engine().FormKeyPress(c.key);
    if (c.list) {
      ASSERT_EQ(captions.size(), 1u);
      EXPECT_EQ(Cp932ToUtf8(captions[0]), c.list);
    } else {
      EXPECT_TRUE(captions.empty());
    }
    EXPECT_EQ(engine().SlotExists(99), c.quickSaved);
  }
}

TEST_F(InputSavesTest, EveryWayInFollowsTheOneSaveGate) {
  enum class Shows { kQuickSaved, kSaveList, kLoadList, kQuickLoadBox };
  TForm1& e = engine();
  // A click on a button of the quick column, which lies at (704, 4) of the window.
  auto button = [&e](int code) {
    const QuickRect r = kQuickButtonTable[static_cast<size_t>(code - 1)].rect;
    const int x = e.config.TXW_OFS_X + 704 + r.x + 10;
    const int y = e.config.TXW_OFS_Y + 4 + r.y + 5;
    e.PBMouseMove(x, y);
    e.PBMouseDown(MouseButton::kLeft, x, y);
    e.PBMouseUp(MouseButton::kLeft, x, y);
  };
  auto fkey = [&e](int n) { e.FormKeyDown(key::kF1 + n - 1); };
  auto story = [&e](int entry) { e.MenuChosen(PopupMenuId::kStory, entry); };
  struct Way {
    const char* name;
    Shows shows;
    std::function<void()> go;
  };
  const Way ways[] = {
      {"q", Shows::kQuickSaved, [&] { e.FormKeyPress('q'); }},
      {"s", Shows::kSaveList, [&] { e.FormKeyPress('s'); }},
      {"l", Shows::kLoadList, [&] { e.FormKeyPress('l'); }},
      {"F12", Shows::kQuickSaved, [&] { fkey(12); }},
      {"F3", Shows::kSaveList, [&] { fkey(3); }},
      {"F2", Shows::kLoadList, [&] { fkey(2); }},
      {"F9", Shows::kQuickLoadBox, [&] { fkey(9); }},
      {"Q.SAVE", Shows::kQuickSaved, [&] { button(qbtn::kQuickSave); }},
      {"Q.LOAD", Shows::kQuickLoadBox, [&] { button(qbtn::kQuickLoad); }},
      {"クイックセーブ", Shows::kQuickSaved, [&] { story(menu::kQuickSave); }},
      {"セーブ", Shows::kSaveList, [&] { story(menu::kSave); }},
      {"クイックロード", Shows::kQuickLoadBox, [&] { story(menu::kQuickLoad); }},
      {"ロード", Shows::kLoadList, [&] { story(menu::kLoad); }},
      {"記録", Shows::kSaveList, [&] { e.ToolbarClick(ToolbarButton::kSave); }},
      {"読込", Shows::kLoadList, [&] { e.ToolbarClick(ToolbarButton::kLoad); }},
  };
  // Saving only with S0 = 0 and S28 != 0; loading with S0 <= 1, whatever S28 says.
  struct Access {
    int32_t s0, s28;
    bool save, load;
  };
  const Access accesses[] = {{0, 1, true, true},  {0, 0, false, true},  {1, 1, false, true},
                             {1, 0, false, true}, {2, 1, false, false}, {3, 1, false, false}};
  for (const Access& a : accesses) {
    for (const Way& w : ways) {
      SCOPED_TRACE(std::string(w.name) + " with S0 " + std::to_string(a.s0) + ", S28 " +
                   std::to_string(a.s28));
      captions.clear();
      std::filesystem::remove(GameFile("save/save99.dat"));
      e.vars.S(sysvar::kSaveAccess) = a.s0;
      e.vars.S(sysvar::kSavingAllowed) = a.s28;
      e.UpdateMenuState();
      // The toolbar shows the same gate.
      EXPECT_EQ(window_.toolbarEnabled(ToolbarButton::kSave), a.save);
      EXPECT_EQ(window_.toolbarEnabled(ToolbarButton::kLoad), a.load);
      w.go();
      const bool saves = w.shows == Shows::kQuickSaved || w.shows == Shows::kSaveList;
      const bool allowed = saves ? a.save : a.load;
      EXPECT_EQ(e.SlotExists(99), allowed && w.shows == Shows::kQuickSaved);
      EXPECT_EQ(e.run.systemBoxOpen == 1, allowed && w.shows == Shows::kQuickLoadBox);
      std::vector<std::string> lists;
      if (allowed && w.shows == Shows::kSaveList) lists.push_back("セーブ");
      if (allowed && w.shows == Shows::kLoadList) lists.push_back("ロード");
      std::vector<std::string> shown;
      for (const std::string& c : captions) shown.push_back(Cp932ToUtf8(c));
      EXPECT_EQ(shown, lists);
      if (e.run.systemBoxOpen) e.PBMouseDown(MouseButton::kRight, 10, 10);  // "いいえ"
      ASSERT_EQ(e.run.systemBoxOpen, 0);
    }
  }
}

TEST_F(InputSavesTest, QuickSaveFromTheMenuAndQuickLoadThroughTheBox) {
  engine().MenuChosen(PopupMenuId::kStory, menu::kQuickSave);
  ASSERT_TRUE(engine().SlotExists(99));
  Click();
  RunToStop();
  ASSERT_EQ(engine().vars.V(1), 7);
  engine().MenuChosen(PopupMenuId::kStory, menu::kQuickLoad);
  ASSERT_EQ(engine().run.systemBoxOpen, 1);
  // "はい" lies at x 300-369, y 194-223; a left click there loads slot 99.
  engine().PBMouseMove(310, 200);
  engine().PBMouseDown(MouseButton::kLeft, 310, 200);
  EXPECT_EQ(engine().run.systemBoxOpen, 0);
  EXPECT_EQ(engine().vars.V(1), 0) << "the play is back at the first page";
}

}  // namespace
}  // namespace qe
