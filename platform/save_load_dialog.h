// The save and load list: a modal dialog of one row per slot with its date, chapter title and
// comment. What the rows say and what every button does is the engine's (SaveListActions); the
// host only shows the view it is given and reports the player's actions. Texts are CP932.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace qe {

// One row as shown: the slot number ("01"), the date and time, the title and the comment.
struct SaveListRow {
  std::string slot;
  std::string date;
  std::string title;
  std::string comment;
};

constexpr int kSaveListColumns = 4;

// What the dialog shows now.
struct SaveListView {
  std::string caption;  // the dialog's caption, its heading and its action button
  std::vector<SaveListRow> rows;
  int selected = 0;             // the selected row
  std::string comment;          // the comment box
  size_t commentMaxBytes = 0;   // what the comment box takes, in CP932 bytes
  bool commentEnabled = false;  // the comment button: only for a used slot
  int sortColumn = -1;          // the column the rows are sorted by (-1 slot order)
  bool sortDescending = false;
};

// The engine's side: each of the player's actions; the dialog shows View() again after each.
class SaveListActions {
 public:
  virtual ~SaveListActions() = default;
  virtual const SaveListView& View() const = 0;
  // A click or an arrow key selects a row.
  virtual void Select(int row) = 0;
  // A click on a column header.
  virtual void SortBy(int column) = 0;
  // The comment button, with the comment box's text.
  virtual void StoreComment(const std::string& text) = 0;
  // The delete button: the selected slot's file goes, without a question.
  virtual void DeleteSelected() = 0;
  // The action button, Enter or a double click on the list, with the comment box's text.
  // The dialog closes afterwards.
  virtual void Choose(const std::string& commentText) = 0;
};

class SaveLoadDialog {
 public:
  virtual ~SaveLoadDialog() = default;
  // Shows the list modally until the player chooses (SaveListActions::Choose) or closes it.
  virtual void ShowModal(SaveListActions& actions) = 0;
};

}  // namespace qe
