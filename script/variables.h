// The variable store and the flag banks that scripts read and write.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/limits.h"
#include "script/bit_bank.h"

namespace qe {

// Story flags E and F: 1,024 bits each (scripts address 000-999).
using FlagBank = BitBank<128, 1024>;
// Story flags T: 10,000 bits.
using LongFlagBank = BitBank<1250, 10000>;
// CG-seen and recollection unlocks: 2,000 bits in a 256-byte block. The global data file keeps
// a 32-bit play counter in bytes 252-255 of the CG-seen block; those bytes travel with it.
using UnlockBank = BitBank<256, 2000>;
// Read marks: numbers 0-80,000 in a block of 10,240 bytes.
using ReadMarkBank = BitBank<10240, 80001>;

struct VariableState {
  // V000-V999, then 1000 entries reachable only indirectly, S000-S999, G0-G9.
  static constexpr int kStoreSize = 3010;
  static constexpr int kGeneralBase = 0;
  static constexpr int kGeneralCount = 1000;
  static constexpr int kSystemBase = 2000;
  static constexpr int kSystemCount = 1000;
  static constexpr int kGlobalBase = 3000;
  static constexpr int kGlobalCount = 10;
  // S0-S199 are the system variables that start-up clears and save slots keep.
  static constexpr int kSavedSystemCount = 200;
  static constexpr int kNameCount = 10;

  std::array<int32_t, kStoreSize> store{};
  FlagBank flagsE;
  FlagBank flagsF;
  LongFlagBank flagsT;
  UnlockBank cgSeen;
  UnlockBank recollection;
  ReadMarkBank readMarks;
  // Name variables (CP932); 0 and 1 are the player's surname and given name.
  std::array<std::string, kNameCount> names;

  // Any entry of the store by its index; outside the store reads 0 and ignores the write.
  static constexpr bool InStore(int64_t index) { return index >= 0 && index < kStoreSize; }
  int32_t Value(int64_t index) const { return InStore(index) ? store[index] : 0; }
  bool SetValue(int64_t index, int32_t value);

  // Fixed variables named by the engine's own code; a number outside the bank is a
  // programming error and throws std::out_of_range.
  int32_t& V(int n) { return store[Checked(kGeneralBase, kGeneralCount, n)]; }
  int32_t& S(int n) { return store[Checked(kSystemBase, kSystemCount, n)]; }
  int32_t& G(int n) { return store[Checked(kGlobalBase, kGlobalCount, n)]; }
  int32_t V(int n) const { return store[Checked(kGeneralBase, kGeneralCount, n)]; }
  int32_t S(int n) const { return store[Checked(kSystemBase, kSystemCount, n)]; }
  int32_t G(int n) const { return store[Checked(kGlobalBase, kGlobalCount, n)]; }

  // Name variable n; n outside 0-9 reads empty and ignores the write. A longer text is cut
  // to 63 bytes without splitting a two-byte character.
  std::string_view Name(int n) const;
  void SetName(int n, std::string_view cp932_text);

  // V0-V999 (start-up, `gameinit`, `rec`).
  void ClearGeneralVariables();
  // S0-S199 (start-up).
  void ClearSavedSystemVariables();

 private:
  static size_t Checked(int base, int count, int n);
};

}  // namespace qe
