// Names of scripts, pictures and sounds compare after upper-casing their ASCII letters. The
// second byte of a double-byte CP932 character is left alone, so two different characters
// never become equal.
#pragma once
#include <string>
#include <string_view>

namespace qe {

// True for a byte that starts a double-byte CP932 character.
constexpr bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

std::string UpperCaseName(std::string_view cp932);
void UpperCaseNameInPlace(std::string& cp932);

}  // namespace qe
