/*
 * Turns the four flag blocks into one checksummed file image and back, and merges the flags of
 * such a file into those in memory. Encoding and decoding walk the blocks through the same
 * visitor, so both use one order. The play counter lies inside the CG-seen block and is saved with
 * it, but the merge has to treat it apart from the flags.
 */
#include "save/global_flags.h"

#include <algorithm>
#include <array>

#include "save/file_bytes.h"

namespace qe {

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

template <size_t N>
void OrInto(std::array<uint8_t, N>& into, const std::array<uint8_t, N>& from) {
  for (size_t i = 0; i < N; ++i) into[i] = static_cast<uint8_t>(into[i] | from[i]);
}

// The four blocks in file order.
template <typename Flags, typename Visit>
void ForEachBlock(Flags& f, Visit visit) {
  visit(f.scenes.bytes);
  visit(f.cgSeen.bytes);
  visit(f.recollection.bytes);
  visit(f.readMarks.bytes);
}

}  // namespace

// With no final inversion, a result can be passed as the start value to continue over the next
// bytes.
uint32_t GlobalChecksum(std::span<const uint8_t> bytes, uint32_t start) {
  uint32_t crc = start;
  for (uint8_t b : bytes) crc = (crc >> 8) ^ kCrcTable[(crc ^ b) & 0xFF];
  return crc;
}

// Byte offset 252 becomes index 63, since GetInteger counts in fours.
uint32_t PlayCounter(const UnlockBank& cgSeen) {
  return static_cast<uint32_t>(GetInteger(cgSeen.bytes, kPlayCounterOffset / 4));
}

void SetPlayCounter(UnlockBank& cgSeen, uint32_t value) {
  PutInteger(cgSeen.bytes, kPlayCounterOffset / 4, static_cast<int32_t>(value));
}

std::vector<uint8_t> EncodeGlobalFlags(const GlobalFlags& flags) {
  std::vector<uint8_t> file;
  file.reserve(kGlobalFlagsFileBytes);
  ForEachBlock(flags,
               [&](const auto& block) { file.insert(file.end(), block.begin(), block.end()); });
  // Taken before the file grows by the last four bytes, so the sum covers only the blocks.
  const uint32_t sum = GlobalChecksum(file);
  file.resize(kGlobalFlagsFileBytes);
  PutInteger(std::span(file).subspan(kGlobalFlagsBlockBytes), 0, static_cast<int32_t>(sum));
  return file;
}

Result<GlobalFlags> DecodeGlobalFlags(std::span<const uint8_t> bytes) {
  // The size is checked first because the subspan, first and copy steps below need all those bytes
  // to exist.
  if (bytes.size() != kGlobalFlagsFileBytes) {
    return Error{"the file is " + std::to_string(bytes.size()) + " bytes, not " +
                 std::to_string(kGlobalFlagsFileBytes)};
  }
  const uint32_t stored =
      static_cast<uint32_t>(GetInteger(bytes.subspan(kGlobalFlagsBlockBytes), 0));
  if (GlobalChecksum(bytes.first(kGlobalFlagsBlockBytes)) != stored) {
    return Error{"the checksum does not match"};
  }
  GlobalFlags flags;
  size_t at = 0;
  ForEachBlock(flags, [&](auto& block) {
    std::copy_n(bytes.begin() + at, block.size(), block.begin());
    at += block.size();
  });
  return flags;
}

void MergeGlobalFlags(GlobalFlags& memory, const GlobalFlags& file, bool startUp) {
  // The OR below also mixes the counter's bits, 4 and 3 becoming 7, so memory's own value is saved
  // here and put back unless this is start-up.
  const uint32_t own = PlayCounter(memory.cgSeen);
  OrInto(memory.scenes.bytes, file.scenes.bytes);
  OrInto(memory.cgSeen.bytes, file.cgSeen.bytes);
  OrInto(memory.recollection.bytes, file.recollection.bytes);
  OrInto(memory.readMarks.bytes, file.readMarks.bytes);
  if (!startUp) SetPlayCounter(memory.cgSeen, own);
}

}  // namespace qe
