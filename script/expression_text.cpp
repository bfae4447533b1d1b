/*
 * Rewrites the text in one pass, taking lead and trail byte together, since a trail byte can equal
 * an ASCII letter and upper-casing it would change the character.
 */
#include "script/expression_text.h"

#include "platform/cp932_text.h"

namespace qe {

std::string NormalizeExpressionText(std::string_view text, BlankRemoval blanks) {
  const bool strip_all = blanks == BlankRemoval::kSpacesTabsAndWideSpaces;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size() && text[i] != '\0';) {
    const char c = text[i];
    // A lead byte that ends the text has no partner and is copied as a single byte.
    if (IsCp932LeadByte(c) && i + 1 < text.size()) {
      const bool wide_space = static_cast<unsigned char>(c) == 0x81 && text[i + 1] == 0x40;
      if (!(strip_all && wide_space)) out.append(text.substr(i, 2));
      i += 2;
      continue;
    }
    ++i;
    if (c == ' ' || (strip_all && c == '\t')) continue;
    out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return out;
}

}  // namespace qe
