// The title-unique screens of one game built on the engine: the day plate over the scene
// (S4, V100), the three meters (V20-V22, shown V40-V42) with "chgprm", and the map screen of
// "map" (idle mode 4): three three-way questions whose answers go to V110-V112.
#pragma once
#include <cstdint>
#include <memory>

#include "gfx/bitmap.h"
#include "shell/screen.h"

namespace qe {

class TForm1;

// Mode 4; registers "map" and "chgprm" and lays the day plate over every composed frame.
std::unique_ptr<Screen> MakeTitleScreen(TForm1& engine);

// The three meters at levels a, b, c onto `picture` (a level outside 1-5 draws nothing).
void DrawMeters(TForm1& engine, Bitmap& picture, int32_t a, int32_t b, int32_t c);
// "chgprm": the meters flash between the levels last shown and the new ones.
void ShowParameterChange(TForm1& engine);

}  // namespace qe
