/*
 * Turns a parsed name entry line into an answer queued on the dialog, and the dialog's last view
 * into JSON, converting between the script's UTF-8 and the dialog's CP932.
 */
#include "platform/headless/name_entry_events.h"

#include "platform/cp932.h"

namespace qe {

bool QueueNameEntryAnswer(ScriptedNameEntryDialog& dialog, const EventCommand& command,
                          std::string* error) {
  using K = NameEntryAnswer::Kind;
  NameEntryAnswer answer;
  if (command.action == "default") {
    answer.kind = K::kDefault;
  } else if (command.action == "ok") {
    answer.kind = K::kOk;
  } else {
    answer.kind = command.action == "given" ? K::kGiven : K::kSurname;
    // A name that cannot be converted returns before QueueAnswer, so the dialog's queue stays as
    // it was.
    if (!Utf8ToCp932(command.text, &answer.text)) {
      *error = "the name has a character without a CP932 code";
      return false;
    }
  }
  dialog.QueueAnswer(std::move(answer));
  return true;
}

nlohmann::json NameEntryJson(const ScriptedNameEntryDialog& dialog) {
  const NameEntryView& view = dialog.lastView();
  return {{"shown", dialog.showings()},
          {"given", Cp932ToUtf8(view.given)},
          {"surname", Cp932ToUtf8(view.surname)}};
}

}  // namespace qe
