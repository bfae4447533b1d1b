/*
 * Replays queued player input on the settings dialog. ShowModal removes answers one by one, sends
 * each to the matching action and refreshes the kept view afterwards, until a close answer or an
 * empty queue ends the showing. Control answers go through Apply, whose result decides between the
 * plain log line and the note that the control was skipped.
 */
#include "platform/headless/scripted_settings_dialog.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp932.h"

namespace qe {

namespace {

// Carries out one control answer; false when the dialog does not show that control.
bool Apply(SettingsDialogActions& actions, const SettingsAnswer& answer) {
  if (answer.name == kFontNameControl) {
    const std::vector<std::string>& fonts = actions.View().fonts;
    // The font must match a listed name byte for byte in CP932; an unlisted one is refused before
    // ChooseFont is called.
    if (std::find(fonts.begin(), fonts.end(), answer.text) == fonts.end()) return false;
    actions.ChooseFont(answer.text);
    return true;
  }
  return actions.Change(answer.name, answer.value);
}

}  // namespace

void ScriptedSettingsDialog::ShowModal(SettingsDialogActions& actions) {
  ++showings_;
  // Taken before the first answer, so a showing with an empty queue still records its controls.
  view_ = actions.View();
  while (!answers_.empty()) {
    const SettingsAnswer answer = answers_.front();
    answers_.pop_front();
    switch (answer.kind) {
      case SettingsAnswer::Kind::kClose:
        std::fprintf(stderr, "settings dialog: close\n");
        // Returning here skips the refresh below; the kept view is the one taken after the answer
        // before, or at the start.
        return;
      case SettingsAnswer::Kind::kDefault:
        std::fprintf(stderr, "settings dialog: Default\n");
        actions.PressDefault();
        break;
      case SettingsAnswer::Kind::kVoice:
        std::fprintf(stderr, "settings dialog: voice\n");
        actions.PressVoiceTest();
        break;
      case SettingsAnswer::Kind::kControl: {
        // Only the font control carries its value as text; the others are printed from the
        // integer.
        const std::string shown = answer.name == kFontNameControl ? Cp932ToUtf8(answer.text)
                                                                  : std::to_string(answer.value);
        if (Apply(actions, answer)) {
          std::fprintf(stderr, "settings dialog: %s %s\n", answer.name.c_str(), shown.c_str());
        } else {
          std::fprintf(stderr,
                       "event script line %d: the settings dialog shows no control %s %s, "
                       "skipped\n",
                       answer.line, answer.name.c_str(), shown.c_str());
        }
        break;
      }
    }
    view_ = actions.View();
  }
}

}  // namespace qe
