// The story (idle mode 0): the interpreter's idle step, the timer's waits and auto-advance, and
// what clicks, the wheel and keys do while the story runs.
#pragma once
#include <memory>

#include "shell/screen.h"

namespace qe {

class TForm1;

std::unique_ptr<Screen> MakeStoryScreen(TForm1& engine);

}  // namespace qe
