// The credits rolls: the credits script of "roll" (idle mode 3), the staff roll of "sroll"
// (idle mode 5) and the end roll of "special 5". Each runs to its end inside its command,
// with the effect flags set, pumping the window system's events as it goes.
#pragma once
#include <memory>

#include "shell/screen.h"

namespace qe {

class TForm1;

// Mode 3; registers "roll" and "special" (whose sub-command 5 is the end roll).
std::unique_ptr<Screen> MakeCreditsScreen(TForm1& engine);
// Mode 5; registers "sroll".
std::unique_ptr<Screen> MakeStaffRollScreen(TForm1& engine);

// The end roll of the entry "endroll" (no mode of its own).
void RunEndRoll(TForm1& engine);

}  // namespace qe
