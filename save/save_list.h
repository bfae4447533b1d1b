// The logic of the save and load list: which rows it shows and what they say, the selection,
// sorting, the comment and its 30-byte limit, deleting a slot, and what the player chose. The
// slot files are reached through SlotAccess, so the logic runs over slots held in memory in
// tests and over the game folder in the engine.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save_load_dialog.h"
#include "save/save_layout.h"

namespace qe {

// The dialog's mode as its callers give it: 1 save, 0 load.
enum SaveListMode : int { kLoadList = 0, kSaveList = 1 };

constexpr int kQuickSaveSlot = 99;
// The slots the list shows: 1-98 for saving (the quick-save slot cannot be overwritten from
// it), 1-99 for loading.
int LastListedSlot(int mode);

// "セーブ" or "ロード" (CP932): the caption, heading and action button of each mode.
std::string SaveListCaption(int mode);
// What an empty slot shows in its date column (CP932).
std::string EmptySlotText();
// The comment cut to its first 30 bytes without splitting a two-byte character.
std::string CutComment(std::string_view text);

using SlotHead = std::array<uint8_t, kSlotHeadBytes>;

class SlotAccess {
 public:
  virtual ~SlotAccess() = default;
  // The first 128 bytes of the slot's file, or nullopt when the slot is empty.
  virtual std::optional<SlotHead> ReadHead(int slot) = 0;
  // True when the slot's file is gone.
  virtual bool Delete(int slot) = 0;
  // Stores the comment (already cut) in the slot's file; true when stored.
  virtual bool WriteComment(int slot, std::string_view comment) = 0;
};

// Kept between showings: the last selected row, the sort column and direction.
struct SaveListMemory {
  int lastRow = 0;
  int sortColumn = -1;
  bool sortDescending = false;
};

// What the player chose with the action button.
struct SaveListChoice {
  int slot = 0;
  std::string comment;  // save mode: the comment to store, already cut
};

class SaveListController : public SaveListActions {
 public:
  // Fills the list from the slots and selects the remembered row, clamped to the list.
  SaveListController(int mode, SlotAccess& slots, SaveListMemory& memory);

  const SaveListView& View() const override { return view_; }
  void Select(int row) override;
  void SortBy(int column) override;
  void StoreComment(const std::string& text) override;
  void DeleteSelected() override;
  void Choose(const std::string& commentText) override;

  // The slot to save into or to load once the dialog has closed; nothing when it was closed,
  // or when the load button was pressed on an empty slot.
  const std::optional<SaveListChoice>& choice() const { return choice_; }
  // The slot number of a row (0 outside the list).
  int SlotOfRow(int row) const;

 private:
  struct Row {
    int slot = 0;
    bool used = false;
    SaveListRow shown;
  };
  void Fill(Row& row, const std::optional<SlotHead>& head);
  void Sort();
  void Publish();
  bool InList(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }

  int mode_;
  SlotAccess& slots_;
  SaveListMemory& memory_;
  std::vector<Row> rows_;
  SaveListView view_;
  std::optional<SaveListChoice> choice_;
};

}  // namespace qe
