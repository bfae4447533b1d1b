// The Qt host: the main window with its toolbar and scene view, the idle and 55 ms timers.
#pragma once
#include <string>

namespace qe {

// Takes the single-instance lock, runs the engine on the game in `game_dir` in a window until
// it closes and returns the process exit code (1 when another instance runs).
int RunQtHost(int argc, char** argv, const std::string& game_dir);

}  // namespace qe
