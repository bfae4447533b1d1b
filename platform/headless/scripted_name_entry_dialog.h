// The name dialog of the headless host: the event script queues the player's answers
// (`nameentry given TEXT`, `nameentry surname TEXT`, `nameentry default`, `nameentry ok`) and a
// showing takes them in order until an ok closes it. A showing with no answer left closes as
// it stands, storing nothing, and says so on standard error: the dialog has no close button,
// and this only keeps a run from hanging. The boxes as last shown are kept for the state dump.
#pragma once
#include <deque>
#include <string>

#include "platform/name_entry_dialog.h"

namespace qe {

struct NameEntryAnswer {
  enum class Kind { kGiven, kSurname, kDefault, kOk };
  Kind kind = Kind::kOk;
  std::string text;  // kGiven, kSurname: the box's new text (CP932)
};

class ScriptedNameEntryDialog : public NameEntryDialog {
 public:
  void ShowModal(NameEntryActions& actions) override;
  void QueueAnswer(NameEntryAnswer answer) { answers_.push_back(std::move(answer)); }
  int showings() const { return showings_; }
  const NameEntryView& lastView() const { return view_; }

 private:
  std::deque<NameEntryAnswer> answers_;
  int showings_ = 0;
  NameEntryView view_;
};

}  // namespace qe
