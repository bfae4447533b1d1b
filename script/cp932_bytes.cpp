/*
 * Steps through whole characters from the start, because a trail byte on its own can look like a
 * lead byte.
 */
#include "script/cp932_bytes.h"

namespace qe {

size_t Cp932PrefixLength(std::string_view text, size_t max_bytes) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t width = IsCp932LeadByte(text[pos]) && pos + 1 < text.size() ? 2 : 1;
    if (pos + width > max_bytes) break;
    pos += width;
  }
  return pos;
}

}  // namespace qe
