// The confirmation box as an overlay: the next button press answers it, moves highlight the
// answer under the pointer.
#pragma once
#include <memory>

#include "shell/screen.h"

namespace qe {

class TForm1;

std::unique_ptr<Screen> MakeConfirmationScreen(TForm1& engine);

}  // namespace qe
