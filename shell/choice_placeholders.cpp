// Empty stand-ins for the three choice operations the input rules call; the choice code
// (script/) replaces this file with the real ones.
#include "shell/main.h"

namespace qe {

void TForm1::HoverChoice(int, int) {}
void TForm1::TakeChoice(MouseButton) {}
void TForm1::EndAutoAndSkip(bool) {}

}  // namespace qe
