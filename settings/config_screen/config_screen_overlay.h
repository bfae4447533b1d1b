// The in-game config screen as an overlay: while it is open it takes the pointer and the keys.
#pragma once
#include <memory>

#include "shell/screen.h"

namespace qe {

class TForm1;

std::unique_ptr<Screen> MakeConfigScreen(TForm1& engine);

}  // namespace qe
