// The choice commands "select", "clickmap" and "switch", the end of skipping and auto-advance
// before a choice, and the conditions of brace entries.
#include "script/choice_switch.h"
#include "script/conversion_error.h"
#include "script/expression.h"
#include "script/script_faults.h"
#include "script/system_variables.h"
#include "shell/main.h"

namespace qe {

void TForm1::RegisterChoiceCommands() {
  // All three end the interpreter step: the choice displays wait for the player, and "switch"
  // has moved the read position.
  commands.Register(Command::kSelect, [this](const CommandCall&) {
    ShowSelect();
    return 1;
  });
  commands.Register(Command::kClickmap, [this](const CommandCall& call) {
    ShowClickMap(call.argument);
    return 1;
  });
  commands.Register(Command::kSwitch, [this](const CommandCall& call) {
    BranchSwitch(call.argument);
    return 1;
  });
}

bool TForm1::ChoiceCondition(std::string_view text) {
  ReportIndexOutOfRange(errorLog, scripts, text);
  try {
    ExpressionContext ctx{vars, random, errorLog};
    return EvaluateCondition(text, ctx);
  } catch (const ConversionError& e) {
    // Reported like the interpreter's own conditions; the entry counts as false.
    ShowErrorBox(std::string(e.what()) + " (" + scripts.currentName + ", line " +
                 std::to_string(LineNumberAt(scripts.main.Loaded(), scripts.lineStart)) + ")");
    return false;
  }
}

void TForm1::BranchSwitch(std::string_view name) {
  scripts.main.pos = SwitchTarget(scripts.main.Loaded(), scripts.main.pos, name,
                                  [this](std::string_view text) { return ChoiceCondition(text); });
  interp.needLine = true;
}

void TForm1::EndAutoAndSkip(bool forced) {
  if (settings.BreakonSelect == 0 && !forced) return;
  vars.S(sysvar::kSkipState) = 0;
  vars.S(sysvar::kAutoState) = 0;
  run.skipLevel = 0;
  autoSpeed() = 0;
  quickButtonNotifier.RefreshQuickButtons();
}

}  // namespace qe
