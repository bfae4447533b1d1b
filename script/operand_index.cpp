/*
 * Gives the index width of an operand letter and reads exactly that many digits, throwing
 * ConversionError for anything else.
 */
#include "script/operand_index.h"

#include "script/conversion_error.h"

namespace qe {

int OperandIndexWidth(char letter) {
  switch (letter) {
    case 'T':
      return 4;
    case 'G':
      return 1;
    case 'V':
    case 'S':
    case 'P':
    case 'E':
    case 'F':
      return 3;
    default:
      return 0;
  }
}

int ParseOperandIndex(std::string_view text, size_t width) {
  std::string_view digits = text.substr(0, width);
  // substr stops at the text's end, so a short text shows up as too few digits.
  if (digits.empty() || digits.size() < width || digits.find('\0') != std::string_view::npos) {
    throw ConversionError(digits.substr(0, digits.find('\0')));
  }
  int n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') throw ConversionError(digits);
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace qe
