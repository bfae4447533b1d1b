/*
 * Keeps the rows of the save and load list in step with the slots and with the view the dialog
 * shows. Construction reads the slot heads, then sorts, publishes and selects; later changes to
 * the rows are published again. The sort order and selected row live in the caller's
 * SaveListMemory, held by reference, so it and the SlotAccess must outlive the controller.
 */
#include "save/save_list.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "save/save_header.h"

namespace qe {

namespace {

const std::string& ColumnText(const SaveListRow& row, int column) {
  switch (column) {
    case 0:
      return row.slot;
    case 1:
      return row.date;
    case 2:
      return row.title;
    default:
      return row.comment;
  }
}

}  // namespace

int LastListedSlot(int mode) {
  return mode == kSaveList ? kQuickSaveSlot - 1 : kQuickSaveSlot;
}

std::string SaveListCaption(int mode) {
  return Sjis(mode == kSaveList ? "セーブ" : "ロード");
}

std::string EmptySlotText() {
  return Sjis(" 未登録");
}

std::string CutComment(std::string_view text) {
  text = text.substr(0, std::min(text.size(), text.find('\0')));
  // A two-byte character that straddles the limit is dropped whole: with its halves as bytes 30
  // and 31, 29 bytes remain.
  return std::string(TruncateSjis(text, kCommentMaxBytes));
}

SaveListController::SaveListController(int mode, SlotAccess& slots, SaveListMemory& memory)
    : mode_(mode), slots_(slots), memory_(memory) {
  view_.caption = SaveListCaption(mode);
  view_.commentMaxBytes = kCommentMaxBytes;
  for (int slot = 1; slot <= LastListedSlot(mode); ++slot) {
    Row row;
    row.slot = slot;
    Fill(row, slots_.ReadHead(slot));
    rows_.push_back(std::move(row));
  }
  Sort();
  Publish();
  Select(memory_.lastRow);
}

int SaveListController::SlotOfRow(int row) const {
  return InList(row) ? rows_[row].slot : 0;
}

void SaveListController::Fill(Row& row, const std::optional<SlotHead>& head) {
  char number[8];
  // The leading zero makes text order match slot order: "02" sorts before "10".
  std::snprintf(number, sizeof number, "%02d", row.slot % 100);
  row.used = head.has_value();
  // Replacing the whole row clears any old title and comment, which DeleteSelected relies on.
  row.shown = SaveListRow{number, EmptySlotText(), "", ""};
  if (!head) return;
  SlotHeadText text = ReadSlotHeadText(*head);
  row.shown.date = std::move(text.date);
  row.shown.title = std::move(text.title);
  row.shown.comment = std::move(text.comment);
}

void SaveListController::Sort() {
  const int column = memory_.sortColumn;
  if (column < 0 || column >= kSaveListColumns) return;
  const bool descending = memory_.sortDescending;
  // Rows with equal keys, such as the blank titles of empty slots, keep the order they had before.
  std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
    const std::string ka = UpperSjis(ColumnText(a.shown, column));
    const std::string kb = UpperSjis(ColumnText(b.shown, column));
    // Swapping the operands, not negating the result, keeps equal keys equal, as the sort
    // requires.
    return descending ? kb < ka : ka < kb;
  });
}

void SaveListController::Publish() {
  view_.rows.clear();
  for (const Row& row : rows_) view_.rows.push_back(row.shown);
  view_.sortColumn = memory_.sortColumn;
  view_.sortDescending = memory_.sortDescending;
}

void SaveListController::Select(int row) {
  if (rows_.empty()) return;
  row = std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
  memory_.lastRow = row;
  view_.selected = row;
  const Row& r = rows_[row];
  view_.commentEnabled = r.used;
  view_.comment = r.used ? r.shown.comment : std::string();
}

void SaveListController::SortBy(int column) {
  if (column < 0 || column >= kSaveListColumns) return;
  if (memory_.sortColumn == column) {
    memory_.sortDescending = !memory_.sortDescending;
  } else {
    memory_.sortColumn = column;
    memory_.sortDescending = false;
  }
  // The selected slot stays selected wherever it moves.
  const int slot = SlotOfRow(view_.selected);
  // The slot number had to be taken before this, because sorting moves the rows under the old
  // index.
  Sort();
  Publish();
  const auto at =
      std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.slot == slot; });
  Select(at == rows_.end() ? 0 : static_cast<int>(at - rows_.begin()));
}

void SaveListController::StoreComment(const std::string& text) {
  if (!InList(view_.selected)) return;
  Row& row = rows_[view_.selected];
  if (!row.used) return;
  const std::string cut = CutComment(text);
  if (!slots_.WriteComment(row.slot, cut)) return;
  // The row changes only once the write has succeeded. It is not sorted again, so it stays under
  // the selection even in a list sorted by comment.
  row.shown.comment = cut;
  Publish();
  view_.comment = cut;
}

void SaveListController::DeleteSelected() {
  if (!InList(view_.selected)) return;
  Row& row = rows_[view_.selected];
  if (!row.used || !slots_.Delete(row.slot)) return;
  Fill(row, std::nullopt);
  Publish();
  // Selecting the same row again turns its comment field off, since the slot is now unused.
  Select(view_.selected);
}

void SaveListController::Choose(const std::string& commentText) {
  if (!InList(view_.selected)) return;
  const Row& row = rows_[view_.selected];
  // Saving accepts an empty slot; loading records a choice only for a used one.
  if (mode_ == kSaveList) {
    choice_ = SaveListChoice{row.slot, CutComment(commentText)};
  } else if (row.used) {
    choice_ = SaveListChoice{row.slot, {}};
  }
}

}  // namespace qe
