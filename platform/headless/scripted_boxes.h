// Message boxes of the headless host: every box is recorded and printed to standard error;
// questions take the answers the event script queued (OK when none is queued).
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace qe {

struct RecordedBox {
  std::string caption;  // CP932
  std::string text;     // CP932
};

class ScriptedBoxes : public MessageBoxes {
 public:
  BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon icon,
                 BoxButtons buttons) override;
  void QueueAnswer(BoxAnswer answer) { answers_.push_back(answer); }
  const std::vector<RecordedBox>& shown() const { return shown_; }

 private:
  std::deque<BoxAnswer> answers_;
  std::vector<RecordedBox> shown_;
};

}  // namespace qe
