#include "platform/sjis_case.h"

namespace qe {

std::string UpperSjis(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(out[i]);
    if (IsSjisLeadByte(b)) {
      ++i;  // the trail byte is part of the character, not a letter
    } else if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
  return out;
}

bool EqualsIgnoreCaseSjis(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperSjis(a) == UpperSjis(b);
}

bool StartsWithIgnoreCaseSjis(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // Fold the whole text so a prefix that ends on a lead byte compares like the full text.
  return UpperSjis(text).compare(0, prefix.size(), UpperSjis(prefix)) == 0;
}

std::string_view TruncateSjis(std::string_view text, size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  size_t end = 0;
  while (end < max_bytes) {
    size_t width = IsSjisLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + width > max_bytes) break;
    end += width;
  }
  return text.substr(0, end);
}

}  // namespace qe
