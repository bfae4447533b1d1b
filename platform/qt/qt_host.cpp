#include "platform/qt/qt_host.h"

namespace qe {
int RunQtHost(int, char**, const std::string&) { return 0; }
}  // namespace qe
