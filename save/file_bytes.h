// Little-endian integers and byte blocks in the files of saved data.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace qe {

// The index counts 4-byte integers, not bytes, and is not checked: the span must hold at least
// (index + 1) * 4 bytes. -2 is stored as FE FF FF FF.
inline void PutInteger(std::span<uint8_t> out, size_t index, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  uint8_t* p = out.data() + index * 4;
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

// Each byte is widened to unsigned first, because a byte promoted to int and shifted by 24 could
// reach the sign bit.
inline int32_t GetInteger(std::span<const uint8_t> in, size_t index) {
  const uint8_t* p = in.data() + index * 4;
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                              uint32_t{p[3]} << 24);
}

// Stops at the shorter side: a 10-byte span takes two integers and its last two bytes stay
// untouched.
template <size_t N>
void PutIntegers(std::span<uint8_t> out, const std::array<int32_t, N>& values) {
  for (size_t i = 0; i < N && (i + 1) * 4 <= out.size(); ++i) PutInteger(out, i, values[i]);
}

// Array elements without four whole input bytes keep their earlier values.
template <size_t N>
void GetIntegers(std::span<const uint8_t> in, std::array<int32_t, N>& values) {
  for (size_t i = 0; i < N && (i + 1) * 4 <= in.size(); ++i) values[i] = GetInteger(in, i);
}

template <size_t N>
void GetBytes(std::span<const uint8_t> in, std::array<uint8_t, N>& bytes) {
  std::copy_n(in.begin(), std::min(N, in.size()), bytes.begin());
}

}  // namespace qe
