// Byte-level helpers for CP932 text: where characters begin and end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qe {

// Lead bytes of the two-byte characters.
constexpr bool IsCp932LeadByte(char c) {
  const auto b = static_cast<uint8_t>(c);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The longest prefix of at most max_bytes that does not end inside a two-byte character.
size_t Cp932PrefixLength(std::string_view text, size_t max_bytes);

}  // namespace qe
