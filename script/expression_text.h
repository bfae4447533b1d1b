// Preparing script text for the expression reader: ASCII letters upper-cased and blanks removed,
// two-byte CP932 characters kept whole.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qe {

enum class BlankRemoval {
  kSpaces,                   // ' ' only
  kSpacesTabsAndWideSpaces,  // ' ', tab and the full-width space
};

// Stops at the first NUL.
std::string NormalizeExpressionText(std::string_view text, BlankRemoval blanks);

}  // namespace qe
