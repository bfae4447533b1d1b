// The variable store in the engine's state dump: keys V, S, G, E, F, T, cgSeen, recollection,
// readMarks and names (texts converted to UTF-8).
#pragma once
#include <nlohmann/json.hpp>

#include "script/variables.h"

namespace qe {

// Adds the variable keys to `dump` (an object), leaving its other keys alone.
void DumpVariables(const VariableState& vars, nlohmann::json& dump);

}  // namespace qe
