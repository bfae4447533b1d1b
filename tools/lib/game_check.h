// `qe check`: every check of a game's scripts, configuration block and system pictures, over
// what game_contents.h read. Pure: no file is opened here.
#pragma once
#include <span>
#include <vector>

#include "tools/lib/check_findings.h"
#include "tools/lib/game_contents.h"

namespace qe {

// The findings in a fixed order: those of reading first, then the game's, then each script's
// in name order, line by line.
std::vector<Finding> CheckGame(const GameContents& game);

// A system picture start-up loads: whether the game is unplayable without it (an error) or only
// loses a feature (a warning), and what is lost.
struct SystemPicture {
  const char* name;
  Severity severity;
  const char* without;
};
std::span<const SystemPicture> SystemPictures();

}  // namespace qe
