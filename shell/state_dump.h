// The engine's state as JSON for `qe run` (texts converted from CP932 to UTF-8), and the
// setter that event scripts use to put the run state into a chosen condition. The dump is the
// sections the folders register in `TForm1::stateSections` (shell/state_sections.h).
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "shell/state_sections.h"

namespace qe {

class TForm1;

nlohmann::json DumpEngineState(TForm1& engine);
// Sets a run-state field (or autoSpeed) by its name; false for an unknown name.
bool SetRunStateField(TForm1& engine, const std::string& name, int value);
// The shell's section: the run-state fields, idleTicks and timerTicks.
StateSection RunStateSection(TForm1& engine);

}  // namespace qe
