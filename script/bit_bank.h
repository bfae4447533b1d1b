// A fixed bank of single-bit flags stored the way the save files hold them: flag n is bit
// (n mod 8) of byte (n div 8). Numbers outside the addressable range read as 0 and ignore writes.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qe {

template <size_t kBytes, int kAddressable>
struct BitBank {
  static_assert(kAddressable > 0 && static_cast<size_t>(kAddressable) <= kBytes * 8);
  static constexpr size_t kByteCount = kBytes;
  static constexpr int kBitCount = kAddressable;

  std::array<uint8_t, kBytes> bytes{};

  static constexpr bool InRange(int n) { return n >= 0 && n < kAddressable; }

  bool Test(int n) const { return InRange(n) && ((bytes[n >> 3] >> (n & 7)) & 1) != 0; }
  void Set(int n) {
    if (InRange(n)) bytes[n >> 3] = static_cast<uint8_t>(bytes[n >> 3] | (1u << (n & 7)));
  }
  void Clear(int n) {
    if (InRange(n)) bytes[n >> 3] = static_cast<uint8_t>(bytes[n >> 3] & ~(1u << (n & 7)));
  }
  void Assign(int n, bool on) { on ? Set(n) : Clear(n); }
  void ClearAll() { bytes.fill(0); }

  // The numbers of the set flags in ascending order (developer views, state dumps).
  std::vector<int> SetBits() const {
    std::vector<int> numbers;
    for (int n = 0; n < kAddressable; ++n) {
      if (Test(n)) numbers.push_back(n);
    }
    return numbers;
  }
};

}  // namespace qe
