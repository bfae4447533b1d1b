// The message window's screens: the window hidden by the player (idle mode 1), the scene
// rewind (idle mode 9), and the overlays of the backlog view and the boss screen.
#pragma once
#include <memory>

#include "shell/screen.h"

namespace qe {

class TForm1;

std::unique_ptr<Screen> MakeHiddenWindowScreen(TForm1& engine);
std::unique_ptr<Screen> MakeSceneRewindScreen(TForm1& engine);
std::unique_ptr<Screen> MakeLogViewScreen(TForm1& engine);
std::unique_ptr<Screen> MakeBossScreen(TForm1& engine);

}  // namespace qe
