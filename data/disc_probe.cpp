#include "data/disc_probe.h"

#include <sys/vfs.h>

#include <algorithm>

#include "platform/cp932.h"

namespace qe {

namespace {

constexpr long kIso9660Magic = 0x9660;
constexpr long kUdfMagic = 0x15013346;

}  // namespace

std::string DiscDirectoryFromSetting(std::string_view cddirCp932) {
  // Converted first: in UTF-8 no byte of a multibyte character can be taken for a backslash.
  std::string dir = Cp932ToUtf8(cddirCp932);
  if (dir == "NULL") return "";
  std::replace(dir.begin(), dir.end(), '\\', '/');
  if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

bool IsOnOpticalDisc(const std::string& path) {
  if (path.empty()) return false;
  struct statfs fs {};
  if (statfs(path.c_str(), &fs) != 0) return false;
  return static_cast<long>(fs.f_type) == kIso9660Magic || static_cast<long>(fs.f_type) == kUdfMagic;
}

}  // namespace qe
