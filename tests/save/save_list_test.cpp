// The logic of the save and load list over slots held in memory: the rows of each mode, the
// columns read from a slot's header, the comment and its 30-byte limit, deleting, sorting and
// the remembered selection.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "platform/cp932.h"
#include "save/save_list.h"

namespace qe {
namespace {

// Drives the list's controller without a window or files: slots live in a map, and each change the
// controller asks for is recorded. A test fills slots, builds a controller over them and a memory
// object, acts as the player would and reads the rows back from the view. The memory object
// outlives the controllers, which is how sorting and selection pass from one showing to the next.
// Rows count from 0 and slots from 1, so until the list is sorted slot 3 is row 2.
class MemorySlots : public SlotAccess {
 public:
  void Put(int slot, const std::string& header, const std::string& comment) {
    SlotHead head{};
    // At most 95 of the 96 header bytes and 31 of the 32 comment bytes are copied. The rest stay
    // zero, so both texts are always terminated.
    std::memcpy(head.data(), header.data(), std::min<size_t>(header.size(), 95));
    std::memcpy(head.data() + 96, comment.data(), std::min<size_t>(comment.size(), 31));
    heads[slot] = head;
  }
  std::optional<SlotHead> ReadHead(int slot) override {
    auto it = heads.find(slot);
    if (it == heads.end()) return std::nullopt;
    return it->second;
  }
  bool Delete(int slot) override {
    deleted.push_back(slot);
    return heads.erase(slot) == 1;
  }
  bool WriteComment(int slot, std::string_view comment) override {
    // Refused before anything is recorded or changed, like a file that cannot be written.
    if (refuseWrites) return false;
    written.emplace_back(slot, std::string(comment));
    auto& head = heads.at(slot);
    // Cleared first, or a shorter comment would keep the tail of the longer one before it. The
    // copy below has no limit of its own and relies on the controller's cut to 30 bytes.
    std::fill(head.begin() + 96, head.end(), 0);
    std::memcpy(head.data() + 96, comment.data(), comment.size());
    return true;
  }

  std::map<int, SlotHead> heads;
  std::vector<int> deleted;
  std::vector<std::pair<int, std::string>> written;
  bool refuseWrites = false;
};

int RowOf(const SaveListView& view, const std::string& slot) {
  for (size_t i = 0; i < view.rows.size(); ++i) {
    if (view.rows[i].slot == slot) return static_cast<int>(i);
  }
  // No row shows the slot. Callers have to test for this before using the result as an index.
  return -1;
}

TEST(SaveList, EachModeListsItsSlots) {
  MemorySlots slots;
  slots.Put(99, "2026/01/01 10:00:00  Q", "Quick Save");
  struct Case {
    int mode;
    size_t rows;
    const char* caption;
  };
  for (const Case& c : {Case{kSaveList, 98, "セーブ"}, Case{kLoadList, 99, "ロード"}}) {
    SCOPED_TRACE(c.mode);
    SaveListMemory memory;
    SaveListController list(c.mode, slots, memory);
    const SaveListView& view = list.View();
    EXPECT_EQ(view.caption, Sjis(c.caption));
    ASSERT_EQ(view.rows.size(), c.rows);
    EXPECT_EQ(view.rows.front().slot, "01");
    // Slot 99 holds the quick save. It can be loaded but not chosen for saving, hence 98 rows
    // against 99.
    EXPECT_EQ(RowOf(view, "99") >= 0, c.mode == kLoadList);
  }
  SaveListMemory memory;
  SaveListController load(kLoadList, slots, memory);
  EXPECT_EQ(load.View().rows[98].comment, "Quick Save");
}

TEST(SaveList, RowsShowTheHeaderColumnsOrAnEmptySlot) {
  MemorySlots slots;
  const std::string title = Sjis("第一章　始まり");
  slots.Put(2, "2026/03/04 05:06:07  " + title, "note");
  SaveListMemory memory;
  SaveListController list(kLoadList, slots, memory);
  const SaveListRow& used = list.View().rows[1];
  EXPECT_EQ(used.date, "2026/03/04 05:06:07");
  EXPECT_EQ(used.title, " " + title);  // bytes 20 on: the title with its leading space
  EXPECT_EQ(used.comment, "note");
  const SaveListRow& empty = list.View().rows[0];
  // An empty slot keeps its row, with a text in the date column that starts with a space.
  EXPECT_EQ(empty.date, Sjis(" 未登録"));
  EXPECT_EQ(empty.title, "");
  EXPECT_EQ(empty.comment, "");
}

TEST(SaveList, CommentsAreCutToThirtyBytesWithoutSplittingACharacter) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // Kanji take two bytes each. Twenty of them are 40 bytes and are cut to 15. With the "a" in
  // front, byte 30 would be half a character, so 14 are kept and the comment is 29 bytes long.
  const Case cases[] = {
      {"一二三四五六七八九十一二三四五六七八九十", "一二三四五六七八九十一二三四五"},
      {"a一二三四五六七八九十一二三四五", "a一二三四五六七八九十一二三四"},
      {"short", "short"},
      {"abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz0123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    MemorySlots slots;
    slots.Put(1, "2026/01/01 00:00:00  x", "");
    SaveListMemory memory;
    SaveListController list(kSaveList, slots, memory);
    list.Select(0);
    list.StoreComment(Sjis(c.typed));
    ASSERT_EQ(slots.written.size(), 1u);
    EXPECT_EQ(slots.written[0].second, Sjis(c.stored));
    EXPECT_EQ(list.View().rows[0].comment, Sjis(c.stored));
    // The typed text is passed again at full length, so choosing a slot must make the same cut by
    // itself.
    list.Choose(Sjis(c.typed));
    ASSERT_TRUE(list.choice());
    EXPECT_EQ(list.choice()->comment, Sjis(c.stored));
  }
}

TEST(SaveList, AnEmptySlotTakesNoCommentAndLoadsNothing) {
  MemorySlots slots;
  slots.Put(3, "2026/01/01 00:00:00  x", "old");
  SaveListMemory memory;
  SaveListController list(kLoadList, slots, memory);
  list.Select(2);
  EXPECT_TRUE(list.View().commentEnabled);
  EXPECT_EQ(list.View().comment, "old");
  list.DeleteSelected();
  EXPECT_EQ(slots.deleted, std::vector<int>{3});
  // Deleting empties the row but does not remove it, so the rows below keep their places and the
  // selection now stands on an empty slot.
  EXPECT_EQ(list.View().rows[2].date, Sjis(" 未登録"));
  EXPECT_FALSE(list.View().commentEnabled);
  EXPECT_EQ(list.View().comment, "");
  list.StoreComment("new");
  EXPECT_TRUE(slots.written.empty());
  list.Choose("");
  // Choosing an empty slot in the load list gives no choice, so the caller has nothing to load.
  EXPECT_FALSE(list.choice());
}

TEST(SaveList, ARefusedCommentLeavesTheRowAsItWas) {
  MemorySlots slots;
  slots.Put(1, "2026/01/01 00:00:00  x", "kept");
  slots.refuseWrites = true;
  SaveListMemory memory;
  SaveListController list(kSaveList, slots, memory);
  list.StoreComment("lost");
  // The row may change only after the write has succeeded. Otherwise the list would show a comment
  // that the slot does not have.
  EXPECT_EQ(list.View().rows[0].comment, "kept");
}

TEST(SaveList, SortingByAColumnIgnoresLetterCaseAndKeepsTheSelectedSlot) {
  MemorySlots slots;
  slots.Put(1, "2026/01/01 00:00:00  x", "beta");
  slots.Put(2, "2026/01/01 00:00:00  x", "ALPHA");
  slots.Put(3, "2026/01/01 00:00:00  x", "Gamma");
  SaveListMemory memory;
  SaveListController list(kLoadList, slots, memory);
  list.Select(0);  // slot 01
  // Column 3 is the comment. Of 99 rows 96 have none, so the three named ones land on rows 96 to
  // 98. Plain byte order would put "Gamma" before "beta", because capitals come first.
  list.SortBy(3);
  const SaveListView& up = list.View();
  // Empty comments sort first, then ALPHA, beta, Gamma.
  EXPECT_EQ(up.rows[96].slot, "02");
  EXPECT_EQ(up.rows[97].slot, "01");
  EXPECT_EQ(up.rows[98].slot, "03");
  EXPECT_EQ(up.rows[up.selected].slot, "01");
  // The same column a second time turns the order round. The selection follows its slot, not its
  // row number, and moves from row 97 to row 1.
  list.SortBy(3);
  const SaveListView& down = list.View();
  EXPECT_TRUE(down.sortDescending);
  EXPECT_EQ(down.rows[0].slot, "03");
  EXPECT_EQ(down.rows[1].slot, "01");
  EXPECT_EQ(down.rows[2].slot, "02");
  EXPECT_EQ(down.rows[down.selected].slot, "01");
  // The order is kept for the next showing.
  SaveListController again(kLoadList, slots, memory);
  EXPECT_EQ(again.View().rows[0].slot, "03");
}

TEST(SaveList, TheLastRowIsRememberedAndClampedToTheList) {
  MemorySlots slots;
  SaveListMemory memory;
  {
    SaveListController load(kLoadList, slots, memory);
    load.Select(98);  // slot 99, only in the load list
  }
  SaveListController save(kSaveList, slots, memory);
  // Row 98 does not exist among the 98 rows of the save list, so the selection falls back to the
  // last one. Used as it is, it would point past the end of the rows.
  EXPECT_EQ(save.View().selected, 97);
  EXPECT_EQ(save.View().rows[97].slot, "98");
}

}  // namespace
}  // namespace qe
