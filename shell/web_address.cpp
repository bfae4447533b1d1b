#include "shell/web_address.h"

#include "platform/cp932.h"
#include "platform/os.h"

namespace qe {

namespace {

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A scheme needs two characters or more, so a drive letter ("C:") is not taken for one.
bool HasScheme(std::string_view address) {
  const size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon < 2 || !IsLetter(address.front())) return false;
  for (char c : address.substr(0, colon)) {
    if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace

std::string DocumentPathForWeb(const std::string& gameDir, std::string_view addressCp932) {
  std::string address = Cp932ToUtf8(addressCp932);
  if (address.empty() || address.front() == '/' || HasScheme(address)) return address;
  return JoinPath(gameDir, address);
}

}  // namespace qe
