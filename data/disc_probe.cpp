#include "data/disc_probe.h"

#include <algorithm>

#include "platform/cp932.h"

namespace qe {

std::string DiscDirectoryFromSetting(std::string_view cddirCp932) {
  // Converted first: in UTF-8 no byte of a multibyte character can be taken for a backslash.
  std::string dir = Cp932ToUtf8(cddirCp932);
  if (dir == "NULL") return "";
  std::replace(dir.begin(), dir.end(), '\\', '/');
  if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace qe
