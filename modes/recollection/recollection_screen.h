// Recollection mode (idle mode 8) as a screen: its timer step, its mouse, wheel and keys, and
// its keys of the state dump. Making it also installs the command "kaisou" and the unlocking
// of scenes by the script loader.
#pragma once
#include <memory>

#include "shell/screen.h"

namespace qe {

class TForm1;

std::unique_ptr<Screen> MakeRecollectionScreen(TForm1& engine);

}  // namespace qe
