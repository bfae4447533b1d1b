/*
 * Trims and rewrites the argument while it is still CP932 and converts it last, because the scan
 * for backslashes depends on CP932 lead bytes.
 */
#include "gfx/movie/movie_name.h"

#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

std::string MovieFileName(std::string_view argument) {
  std::string name(TrimBlanks(argument));
  for (size_t i = 0; i < name.size(); ++i) {
    // A lead byte ending the name has no partner to skip.
    if (IsCp932LeadByte(static_cast<unsigned char>(name[i])) && i + 1 < name.size()) {
      ++i;
    } else if (name[i] == '\\') {
      name[i] = '/';
    }
  }
  return Cp932ToUtf8(name);
}

}  // namespace qe
