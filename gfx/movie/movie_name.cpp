#include "gfx/movie/movie_name.h"

#include "platform/cp932.h"
#include "platform/cp932_text.h"

namespace qe {

std::string MovieFileName(std::string_view argument) {
  const size_t first = argument.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  argument = argument.substr(first, argument.find_last_not_of(" \t\r\n") + 1 - first);
  std::string name(argument);
  for (size_t i = 0; i < name.size(); ++i) {
    if (IsCp932LeadByte(static_cast<unsigned char>(name[i])) && i + 1 < name.size()) {
      ++i;
    } else if (name[i] == '\\') {
      name[i] = '/';
    }
  }
  return Cp932ToUtf8(name);
}

}  // namespace qe
