/*
 * Walks CP932 text one character at a time and stops before one that would exceed the byte budget.
 */
#include "text/sjis_text.h"

namespace qe {

size_t Cp932PrefixLength(std::string_view text, size_t max_bytes) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t width = IsCp932LeadByte(static_cast<uint8_t>(text[pos])) ? 2 : 1;
    if (pos + width > text.size()) width = text.size() - pos;
    if (pos + width > max_bytes) break;
    pos += width;
  }
  return pos;
}

}  // namespace qe
