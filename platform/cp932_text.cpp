#include "platform/cp932_text.h"

#include <cstdint>
#include <cstring>

namespace qe {

size_t Cp932PrefixLength(std::string_view text, size_t max_bytes) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t width = IsCp932LeadByte(static_cast<unsigned char>(text[pos])) ? 2 : 1;
    if (pos + width > text.size()) width = text.size() - pos;
    if (pos + width > max_bytes) break;
    pos += width;
  }
  return pos;
}

std::string UpperSjis(std::string_view text) {
  std::string out(text);
  UpperSjisInPlace(out);
  return out;
}

void UpperSjisInPlace(std::string& out) {
  UpperSjisInPlace(out.data(), out.size());
}

void UpperSjisInPlace(char* out, size_t size) {
  // Eight ASCII bytes at a time: a byte with its top bit clear is never part of a two-byte
  // character, so a run of such bytes needs no lead-byte tracking. Per byte, adding 0x1f sets
  // the top bit from 'a' up, adding 0x05 from past 'z' up; no sum carries into the next byte.
  constexpr uint64_t kOnes = 0x0101010101010101u;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, out + i, 8);
    if (word & (kOnes * 0x80)) break;
    const uint64_t fromA = word + kOnes * (0x80 - 'a');
    const uint64_t pastZ = word + kOnes * (0x80 - 'z' - 1);
    word ^= ((fromA & ~pastZ) & (kOnes * 0x80)) >> 2;
    std::memcpy(out + i, &word, 8);
  }
  for (; i < size; ++i) {
    unsigned char b = static_cast<unsigned char>(out[i]);
    if (IsCp932LeadByte(b)) {
      ++i;  // the trail byte is part of the character, not a letter
    } else if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
}

bool StartsWithAsciiKeyword(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (upper(text[i]) != upper(prefix[i])) return false;
  }
  return true;
}

bool EqualsIgnoreCaseSjis(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Walk both texts character by character; a trail byte is compared as it is.
  auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  for (size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (upper(ca) != upper(cb)) return false;
    if (IsCp932LeadByte(ca) && i + 1 < a.size()) {
      ++i;
      if (a[i] != b[i]) return false;
    }
  }
  return true;
}

bool StartsWithIgnoreCaseSjis(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // Fold the whole text so a prefix that ends on a lead byte compares like the full text.
  return UpperSjis(text).compare(0, prefix.size(), UpperSjis(prefix)) == 0;
}

}  // namespace qe
