// The recollection-slot naming window of the headless host: the event script queues the
// player's answers (`slotname ok [TEXT]`, `slotname cancel`) and each showing takes the next
// one; a showing with no answer left closes as by Cancel. The field as last shown is kept for
// the state dump.
#pragma once
#include <deque>
#include <optional>
#include <string>

#include "platform/slot_name_dialog.h"

namespace qe {

struct SlotNameAnswer {
  bool ok = false;
  // ok: the text typed into the field first (CP932); without it the field keeps the name.
  std::optional<std::string> text;
};

class ScriptedSlotNameDialog : public SlotNameDialog {
 public:
  std::optional<std::string> AskName(const std::string& name) override;
  void QueueAnswer(SlotNameAnswer answer) { answers_.push_back(std::move(answer)); }
  int showings() const { return showings_; }
  const std::string& lastText() const { return text_; }

 private:
  std::deque<SlotNameAnswer> answers_;
  int showings_ = 0;
  std::string text_;
};

}  // namespace qe
