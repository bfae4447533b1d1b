// The player's ways into saving and loading: the "s", "q" and "l" keys under each save access
// setting, the story menu's quick save, and the quick load confirmed in the box.
#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "script/system_variables.h"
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
