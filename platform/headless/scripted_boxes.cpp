/*
 * Records each box, picks its answer without waiting for anyone and prints both to standard error.
 */
#include "platform/headless/scripted_boxes.h"

#include <cstdio>

#include "platform/cp932.h"

namespace qe {

BoxAnswer ScriptedBoxes::Show(const std::string& text, const std::string& caption, BoxIcon,
                              BoxButtons buttons) {
  shown_.push_back({caption, text});
  BoxAnswer answer = BoxAnswer::kOk;
  // A box with only an OK button leaves the queue alone, so a queued answer waits for the next
  // question.
  if (buttons == BoxButtons::kOkCancel && !answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  std::fprintf(
      stderr, "message box [%s] %s%s\n", Cp932ToUtf8(caption).c_str(), Cp932ToUtf8(text).c_str(),
      buttons == BoxButtons::kOkCancel ? (answer == BoxAnswer::kOk ? " -> ok" : " -> cancel") : "");
  return answer;
}

}  // namespace qe
