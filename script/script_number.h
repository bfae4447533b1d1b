// Decimal numbers written in script arguments and inline tags.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qe {

struct ParsedNumber {
  int32_t value = 0;
  size_t length = 0;  // bytes consumed; 0 when no digit was found
};

// Reads an optional run of leading spaces, an optional sign and decimal digits, stopping at the
// first other byte. Values beyond the 32-bit range saturate. No digits read as 0 with length 0.
ParsedNumber ParseLeadingNumber(std::string_view text);

// The number at the start of an argument; a missing number is 0.
inline int32_t ArgumentNumber(std::string_view text) {
  return ParseLeadingNumber(text).value;
}

}  // namespace qe
