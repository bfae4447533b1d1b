// The save and load list of the headless host: the event script queues the player's answers
// (`dialog save N [COMMENT]`, `dialog load N`, `dialog delete N`, `dialog close`), and the
// next list shown takes them in order until one closes it; a list with no answer left closes
// at once. The rows last shown are kept for the state dump.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/save_load_dialog.h"

namespace qe {

struct SaveListAnswer {
  enum class Kind { kSave, kLoad, kDelete, kClose };
  Kind kind = Kind::kClose;
  int slot = 0;
  // save: the comment typed (CP932); without one the comment box keeps what the slot had.
  std::optional<std::string> comment;
};

class ScriptedSaveDialog : public SaveLoadDialog {
 public:
  void ShowModal(SaveListActions& actions) override;
  void QueueAnswer(SaveListAnswer answer) { answers_.push_back(std::move(answer)); }
  const std::vector<SaveListRow>& lastRows() const { return rows_; }
  int showings() const { return showings_; }

 private:
  // False when the answer closes the list.
  bool Apply(SaveListActions& actions, const SaveListAnswer& answer);

  std::deque<SaveListAnswer> answers_;
  std::vector<SaveListRow> rows_;
  int showings_ = 0;
};

}  // namespace qe
