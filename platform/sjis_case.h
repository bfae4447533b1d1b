// Case-insensitive handling of CP932 names (scripts, labels, keys): ASCII letters are folded
// to upper case, while the second byte of a double-byte character is left alone, since it can
// lie in the range of ASCII letters ("ツ" is 0x83 0x63).
#pragma once
#include <string>
#include <string_view>

namespace qe {

// True for a byte that starts a double-byte CP932 character.
constexpr bool IsSjisLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Upper-cases the ASCII letters of a CP932 text.
std::string UpperSjis(std::string_view text);
// Compares two CP932 texts ignoring the case of ASCII letters.
bool EqualsIgnoreCaseSjis(std::string_view a, std::string_view b);
// Whether `text` begins with `prefix`, ignoring the case of ASCII letters.
bool StartsWithIgnoreCaseSjis(std::string_view text, std::string_view prefix);
// The longest leading part of `text` of at most `max_bytes` bytes that does not cut a
// double-byte character in two.
std::string_view TruncateSjis(std::string_view text, size_t max_bytes);

}  // namespace qe
