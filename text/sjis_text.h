// Character boundaries in CP932 text: which bytes start a two-byte character, and cutting a
// text to a byte budget without splitting a character.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qe {

// True for a CP932 lead byte (0x81-0x9F, 0xE0-0xFC): it and the next byte form one character.
inline bool IsCp932LeadByte(uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Length in bytes of the longest prefix of `text` that holds at most `max_bytes` bytes and
// ends on a character boundary. A lead byte at the very end of `text` counts as a character
// of its own, so the prefix never reaches past `text`.
size_t Cp932PrefixLength(std::string_view text, size_t max_bytes);

}  // namespace qe
