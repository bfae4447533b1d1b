// The CG viewer's screen (idle mode 6): its idle step fades the hover highlights, its mouse
// handlers light and open the view's items.
#pragma once
#include <memory>

#include "shell/screen.h"

namespace qe {

class TForm1;

std::unique_ptr<Screen> MakeCgViewerScreen(TForm1& engine);

}  // namespace qe
