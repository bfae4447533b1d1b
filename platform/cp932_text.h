// Character-level handling of CP932 text: where two-byte characters begin, cutting a text
// without splitting one, and comparing names (scripts, labels, keys) ignoring the case of
// ASCII letters. The second byte of a two-byte character is never treated as a letter, since
// it can lie in the range of ASCII letters ("ツ" is 0x83 0x63).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qe {

// True for a byte that starts a two-byte CP932 character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Length of the longest prefix of `text` of at most `max_bytes` bytes that ends on a
// character boundary. A lead byte at the very end of `text` counts as a character of its own.
size_t Cp932PrefixLength(std::string_view text, size_t max_bytes);
inline std::string_view TruncateSjis(std::string_view text, size_t max_bytes) {
  return text.substr(0, Cp932PrefixLength(text, max_bytes));
}

// Upper-cases the ASCII letters of a CP932 text.
std::string UpperSjis(std::string_view text);
void UpperSjisInPlace(std::string& text);
// The same over `size` bytes at `text`.
void UpperSjisInPlace(char* text, size_t size);
// Compares two CP932 texts ignoring the case of ASCII letters.
bool EqualsIgnoreCaseSjis(std::string_view a, std::string_view b);
// Whether `text` begins with `prefix`, ignoring the case of ASCII letters.
bool StartsWithIgnoreCaseSjis(std::string_view text, std::string_view prefix);
// The same for an ASCII `prefix` (a keyword or tag name), without copying: no byte of a
// two-byte character can equal an ASCII letter's other case, so bytes compare one by one.
bool StartsWithAsciiKeyword(std::string_view text, std::string_view prefix);

}  // namespace qe
