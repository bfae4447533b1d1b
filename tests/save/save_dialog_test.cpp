// The save and load list on an engine: what it saves and loads, its comment and delete over
// the game folder, the paused interpreter, the quick save, and the script commands that open
// it.
#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "save/save_list.h"
#include "tests/save/save_game.h"

namespace qe {
namespace {

using testing::ReadFile;
using testing::TempDir;

using Answer = SaveListAnswer;

// Two pages, so that a click after a save moves the script on and a load has something to take
// back.
const std::map<std::string, std::string> kPages = {
    {"main",
     "@gra A01,1\n"
     "一ページ目です。\n"
     "\\\n"
     "二ページ目です。\n"
     "\\\n"},
};

class ListTest : public testing::SaveGameTest {
 protected:
  void SetUp() override { StandardMedia(); }
  // Answers are queued before the list is opened and are taken in the order they were queued.
  void Queue(Answer::Kind kind, int slot, std::optional<std::string> comment = std::nullopt) {
    dialog_.queued.QueueAnswer({kind, slot, std::move(comment)});
  }
  // The row is found by the two-digit number it shows, "03" for slot 3; -1 when the list does not
  // offer the slot.
  int RowOf(const SaveListView& view, int slot) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", slot);
    for (size_t i = 0; i < view.rows.size(); ++i) {
      if (view.rows[i].slot == number) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(ListTest, SavingAndLoadingFromTheListIsQuiet) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> save;
    bool sound;
  };
  const Case cases[] = {
      {"the list",
       [&](TForm1& e) {
         Queue(Answer::Kind::kSave, 1, Sjis("一つ目"));
         e.ShowSaveLoadDialog(kSaveList);
       },
       false},
      {"a save with its sound", [](TForm1& e) { e.SaveGame(1, false); }, true},
  };
  Start(kPages);
  RunToStop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Silences what the case before left playing, so a busy effect channel can only come from this
    // save.
    engine().StopAllChannels();
    c.save(engine());
    ASSERT_TRUE(engine().SlotExists(1));
    EXPECT_EQ(Playing(kEffectChannel), c.sound);
  }
  EXPECT_EQ(SlotData(1).comment, "");  // the last save had no comment
}

TEST_F(ListTest, TheListSavesWithItsCommentAndLoadsTheChosenSlot) {
  Start(kPages);
  RunToStop();
  Queue(Answer::Kind::kSave, 4, Sjis("山の上で"));
  engine().ShowSaveLoadDialog(kSaveList);
  EXPECT_EQ(SlotData(4).comment, Sjis("山の上で"));
  const int32_t saved_at = engine().scripts.main.pos;
  Click();
  RunToStop();
  // If the script had not moved, the position after the load would prove nothing.
  ASSERT_NE(engine().scripts.main.pos, saved_at);
  Queue(Answer::Kind::kLoad, 4);
  engine().ShowSaveLoadDialog(kLoadList);
  EXPECT_EQ(engine().scripts.main.pos, saved_at);
  const std::vector<SaveListRow>& rows = dialog_.queued.lastRows();
  ASSERT_EQ(rows.size(), 99u);
  // Rows run from slot 1, so slot 4 is row 3.
  EXPECT_EQ(rows[3].comment, Sjis("山の上で"));
  EXPECT_EQ(rows[3].date.size(), 19u);
}

TEST_F(ListTest, SlotNinetyNineIsNotOfferedForSavingButLoadsAfterAQuickSave) {
  Start(kPages);
  RunToStop();
  Queue(Answer::Kind::kSave, 99);
  // The list for saving ends at slot 98, so the answer for 99 has no row to act on and nothing is
  // written.
  engine().ShowSaveLoadDialog(kSaveList);
  EXPECT_FALSE(engine().SlotExists(99));
  EXPECT_EQ(dialog_.queued.lastRows().size(), 98u);
  engine().QuickSave();
  ASSERT_TRUE(engine().SlotExists(99));
  engine().ShowSaveLoadDialog(kLoadList);  // no answer: it closes
  ASSERT_EQ(dialog_.queued.lastRows().size(), 99u);
  EXPECT_EQ(dialog_.queued.lastRows()[98].comment, "Quick Save");
}

TEST_F(ListTest, DeletingASlotAndLoadingItDoesNothing) {
  Start(kPages);
  RunToStop();
  ASSERT_TRUE(engine().SaveGame(2, true));
  // Moves past the saved place, so that a load taking effect would show in the position.
  Click();
  RunToStop();
  const int32_t pos = engine().scripts.main.pos;
  Queue(Answer::Kind::kDelete, 2);
  // Both answers are played in one showing of the list, so the load meets a slot that has just
  // been deleted.
  Queue(Answer::Kind::kLoad, 2);
  engine().ShowSaveLoadDialog(kLoadList);
  EXPECT_FALSE(engine().SlotExists(2));
  EXPECT_EQ(engine().scripts.main.pos, pos);
  EXPECT_EQ(dialog_.queued.lastRows()[1].date, Sjis(" 未登録"));
}

TEST_F(ListTest, TheCommentRewritesTheWholeSlotInOneStep) {
  Start(kPages);
  RunToStop();
  ASSERT_TRUE(engine().SaveGame(3, true));
  const std::vector<uint8_t> before = SlotBytes(3);
  auto store = [&](const std::string& text) {
    // `text` is captured by value because the hand stays set after store() has returned.
    dialog_.hand = [&, text](SaveListActions& list) {
      // The comment goes to the selected row, so the selection must come first.
      list.Select(RowOf(list.View(), 3));
      list.StoreComment(text);
    };
    engine().ShowSaveLoadDialog(kLoadList);
  };
  // The comment field is bytes 96-127, so the disk refuses four bytes into it; the slot must still
  // hold its old bytes afterwards.
  writer_.FailFor("save03.dat", testing::FailingSteps::Step::kWrite, 100);
  store("lost");
  writer_.Heal();
  EXPECT_EQ(SlotBytes(3), before);
  ASSERT_FALSE(boxes_.shown().empty());
  EXPECT_NE(boxes_.shown().back().text.find("save03.dat"), std::string::npos);
  // Twenty characters take 40 bytes in a field of 32. Fifteen are kept, 30 bytes; a sixteenth
  // would fill the field and leave no byte for an ending zero.
  store(Sjis("あいうえおかきくけこさしすせそたちつてと"));
  const std::vector<uint8_t> after = SlotBytes(3);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    // Only the comment field may differ; the rest of the slot is carried over byte for byte.
    if (i >= 96 && i < 128) continue;
    ASSERT_EQ(after[i], before[i]) << i;
  }
  EXPECT_EQ(SlotData(3).comment, Sjis("あいうえおかきくけこさしすせそ"));
}

TEST_F(ListTest, TheInterpreterWaitsWhileTheListIsOpen) {
  Start(kPages);
  RunToStop();
  // -1 is neither of the expected values, so a list that never opened fails the checks too.
  int running = -1;
  int modal = -1;
  dialog_.hand = [&](SaveListActions&) {
    // Read inside the hand because the flags are back to normal once ShowSaveLoadDialog() returns.
    running = engine().run.scriptRunning;
    modal = engine().run.modalActive;
  };
  engine().ShowSaveLoadDialog(kSaveList);
  EXPECT_EQ(running, 0);
  EXPECT_EQ(modal, 1);
  EXPECT_EQ(engine().run.scriptRunning, 1);
  EXPECT_EQ(engine().run.modalActive, 0);
}

TEST_F(ListTest, TheScriptCommandsOpenTheirList) {
  std::vector<std::string> captions;
  // The hand gives no answer, so each list closes without saving or loading and the script goes on
  // to its next command.
  dialog_.hand = [&](SaveListActions& list) { captions.push_back(list.View().caption); };
  Start({{"main", "@save\n@load\ntext\n\\\n"}});
  RunToStop();
  EXPECT_EQ(captions, (std::vector<std::string>{Sjis("セーブ"), Sjis("ロード")}));
}

}  // namespace
}  // namespace qe
