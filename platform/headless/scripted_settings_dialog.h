// The settings dialog of the headless host: the event script queues the player's answers
// (`settings NAME VALUE`, `settings Default`, `settings voice`, `settings close`) and a shown
// dialog takes them in order until `close`; with none left it closes at once. The controls as
// last shown are kept for the state dump.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "platform/settings_dialog.h"

namespace qe {

struct SettingsAnswer {
  enum class Kind { kControl, kDefault, kVoice, kClose };
  Kind kind = Kind::kClose;
  std::string name;   // kControl: the setting
  int32_t value = 0;  // kControl: the value
  std::string text;   // kControl FontName: the font (CP932)
  int line = 0;       // the event script's line, for the notes
};

class ScriptedSettingsDialog : public SettingsDialog {
 public:
  void ShowModal(SettingsDialogActions& actions) override;
  void QueueAnswer(SettingsAnswer answer) { answers_.push_back(std::move(answer)); }
  int showings() const { return showings_; }
  // The view after the last answer of the last showing; null view before the first.
  const SettingsDialogView& lastView() const { return view_; }

 private:
  std::deque<SettingsAnswer> answers_;
  int showings_ = 0;
  SettingsDialogView view_;
};

}  // namespace qe
