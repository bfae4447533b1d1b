// The engine's state as JSON for `qe run` (texts converted from CP932 to UTF-8), and the
// setter that event scripts use to put the run state into a chosen condition.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace qe {

class TForm1;

nlohmann::json DumpEngineState(TForm1& engine);
// Sets a run-state field (or autoSpeed) by its name; false for an unknown name.
bool SetRunStateField(TForm1& engine, const std::string& name, int value);

}  // namespace qe
