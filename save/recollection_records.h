// The recollection record file ("kaiso.dat"): ten records of 50 list-line numbers (0 empty)
// and their names. It has no checksum.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/result.h"

namespace qe {

constexpr int kRecollectionRecords = 10;
constexpr int kRecollectionEntries = 50;
constexpr uint32_t kRecollectionNameBytes = 64;
constexpr uint32_t kRecollectionFileBytes =
    kRecollectionRecords * kRecollectionEntries * 4 + kRecollectionRecords * kRecollectionNameBytes;
static_assert(kRecollectionFileBytes == 2640);

struct RecollectionRecords {
  std::array<std::array<int32_t, kRecollectionEntries>, kRecollectionRecords> lines{};
  std::array<std::string, kRecollectionRecords> names;  // CP932, at most 63 bytes
};

std::vector<uint8_t> EncodeRecollectionRecords(const RecollectionRecords& records);
// A file of another size is an Error.
Result<RecollectionRecords> DecodeRecollectionRecords(std::span<const uint8_t> bytes);
// What a file of any size holds: of a longer file its first 2640 bytes; of a shorter one the
// list-line numbers wholly inside it and the names whose end (NUL) is inside it, the rest
// empty.
RecollectionRecords DecodeRecollectionRecordsHeld(std::span<const uint8_t> bytes);

}  // namespace qe
