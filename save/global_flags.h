// The persistent global data file ("save0.dat"): the flags that belong to the player rather
// than to one play (scene unlocks E, CG-seen, recollection unlocks, read marks) and their
// checksum. Flags only accumulate: the file and memory are merged by bitwise OR.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/result.h"
#include "script/variables.h"

namespace qe {

constexpr uint32_t kGlobalFlagsBlockBytes =
    FlagBank::kByteCount + 2 * UnlockBank::kByteCount + ReadMarkBank::kByteCount;
constexpr uint32_t kGlobalFlagsFileBytes = kGlobalFlagsBlockBytes + 4;
static_assert(kGlobalFlagsFileBytes == 10884);

// The checksum: CRC-32 over the reflected table of polynomial 0xEDB88320, without the final
// inversion, started from this value in every file and every run.
constexpr uint32_t kGlobalChecksumStart = 0x51454E47;
uint32_t GlobalChecksum(std::span<const uint8_t> bytes, uint32_t start = kGlobalChecksumStart);

struct GlobalFlags {
  FlagBank scenes;  // flag bank E
  UnlockBank cgSeen;
  UnlockBank recollection;
  ReadMarkBank readMarks;
};

// The counter kept in bytes 252-255 of the CG-seen block (sprite displays shown while not
// skipping).
constexpr size_t kPlayCounterOffset = 252;
uint32_t PlayCounter(const UnlockBank& cgSeen);
void SetPlayCounter(UnlockBank& cgSeen, uint32_t value);

// The whole file, the checksum last.
std::vector<uint8_t> EncodeGlobalFlags(const GlobalFlags& flags);
// A file of another size or with a checksum that does not match is an Error.
Result<GlobalFlags> DecodeGlobalFlags(std::span<const uint8_t> bytes);

// Merges the file's flags into memory by OR. The play counter: at start-up memory takes the
// merged value; afterwards memory keeps its own, which the file then takes.
void MergeGlobalFlags(GlobalFlags& memory, const GlobalFlags& file, bool startUp);

}  // namespace qe
