/*
 * Reads the number that begins a script text into a saturated 32-bit value and tells how many
 * bytes it took, so a parser can continue behind it.
 */
#include "script/script_number.h"

#include <limits>

namespace qe {

ParsedNumber ParseLeadingNumber(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const size_t digits_start = pos;
  // Accumulated as a magnitude in 64 bits, capped just past the 32-bit range.
  constexpr int64_t kCap = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > kCap) magnitude = kCap;
    ++pos;
  }
  // Blanks or a lone sign are no number: "- 5" gives length 0 although pos has moved.
  if (pos == digits_start) return {};
  int64_t value = negative ? -magnitude : magnitude;
  // Only the positive side needs pulling down, since -2147483648 fits.
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return {static_cast<int32_t>(value), pos};
}

}  // namespace qe
