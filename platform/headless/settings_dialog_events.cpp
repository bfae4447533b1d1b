/*
 * Translates between the event script and the scripted settings dialog, in both directions. One
 * function turns a parsed command into a queued answer, converting its text from UTF-8 to CP932;
 * the other turns the dialog's last view into JSON, converting back.
 */
#include "platform/headless/settings_dialog_events.h"

#include "platform/cp932.h"

namespace qe {

bool QueueSettingsAnswer(ScriptedSettingsDialog& dialog, const EventCommand& command,
                         std::string* error) {
  SettingsAnswer answer;
  answer.line = command.line;
  if (command.action == "close") {
    answer.kind = SettingsAnswer::Kind::kClose;
  } else if (command.action == "Default") {
    answer.kind = SettingsAnswer::Kind::kDefault;
  } else if (command.action == "voice") {
    answer.kind = SettingsAnswer::Kind::kVoice;
  } else {
    // Any other word is taken as a control name; whether the dialog has it shows only when the
    // answer is played.
    answer.kind = SettingsAnswer::Kind::kControl;
    answer.name = command.action;
    answer.value = command.value;
    // A failed conversion returns before QueueAnswer, so the queue stays as it was.
    if (command.hasText && !Utf8ToCp932(command.text, &answer.text)) {
      *error = "the font name has a character without a CP932 code";
      return false;
    }
  }
  dialog.QueueAnswer(std::move(answer));
  return true;
}

nlohmann::json SettingsDialogJson(const ScriptedSettingsDialog& dialog) {
  nlohmann::json controls = nlohmann::json::object();
  // Before the first showing the controls stay an empty object, so the unset view is not dumped as
  // real settings.
  if (dialog.showings() > 0) {
    const SettingsDialogView& view = dialog.lastView();
    for (const auto& [name, value] : view.values) controls[name] = value;
    controls[kFontNameControl] = Cp932ToUtf8(view.fontName);
  }
  return {{"shown", dialog.showings()}, {"controls", controls}};
}

}  // namespace qe
