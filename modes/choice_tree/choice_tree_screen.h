// The choice tree of "seltree" (choiceMode 6): a two-column jump menu over the scene. The
// first column lists a tree's visible top-level entries, the second the visible members of
// the group hovered last; a click on an entry with a target calls that script, whose "end"
// returns after the "seltree" line.
#pragma once
#include <memory>

#include "shell/screen.h"

namespace qe {

class TForm1;

// The story's choice display 6; registers "seltree" and reads "seltree" at start-up.
std::unique_ptr<Screen> MakeChoiceTreeScreen(TForm1& engine);

}  // namespace qe
