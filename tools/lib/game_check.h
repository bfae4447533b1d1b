// `qe check`: every check of a game's scripts, configuration block and system pictures, over
// what game_contents.h read. Pure: no file is opened here.
#pragma once
#include <vector>

#include "tools/lib/check_findings.h"
#include "tools/lib/game_contents.h"

namespace qe {

// The findings in a fixed order: those of reading first, then the rest by file, line and
// column (a finding of a whole file or game before its lines).
std::vector<Finding> CheckGame(const GameContents& game);

}  // namespace qe
