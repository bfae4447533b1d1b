// The fixed-width decimal indexes that follow a variable or flag letter in script text.
#pragma once
#include <cstddef>
#include <string_view>

namespace qe {

// Index width after an operand or bank letter: 4 for T, 1 for G, 3 for V S P E F; 0 for others.
int OperandIndexWidth(char letter);

// The number in the first `width` bytes of `text`. Throws ConversionError when the text is
// shorter or those bytes are not all digits (an empty width is not a number either).
int ParseOperandIndex(std::string_view text, size_t width);

}  // namespace qe
