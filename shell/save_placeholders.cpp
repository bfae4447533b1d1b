// Stand-ins for operations the saved data calls whose owners arrive separately: the choices'
// end of auto-advance and skipping, and the notice band. The real definitions replace this
// file.
#include "shell/main.h"

namespace qe {

void TForm1::EndAutoAndSkip(bool) {}

void TForm1::ShowNotice(const std::string&, int) {}

}  // namespace qe
