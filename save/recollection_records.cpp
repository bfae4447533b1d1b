/*
 * Lays the records out as one run of list-line numbers followed by one run of fixed-size name
 * fields, and reads them back. The strict decoder tests the size and then hands over to the
 * tolerant one, so the layout is read in one place. The names go through PutFieldText and
 * FieldText, which the save file uses too.
 */
#include "save/recollection_records.h"

#include <algorithm>

#include "save/file_bytes.h"
#include "save/save_file.h"

namespace qe {

namespace {

// 10 * 50 * 4 = 2000, the byte where the name fields begin.
constexpr uint32_t kLinesBytes = kRecollectionRecords * kRecollectionEntries * 4;

}  // namespace

std::vector<uint8_t> EncodeRecollectionRecords(const RecollectionRecords& records) {
  std::vector<uint8_t> file(kRecollectionFileBytes);
  for (int r = 0; r < kRecollectionRecords; ++r) {
    for (int e = 0; e < kRecollectionEntries; ++e) {
      PutInteger(file, r * kRecollectionEntries + e, records.lines[r][e]);
    }
    PutFieldText(
        std::span(file).subspan(kLinesBytes + r * kRecollectionNameBytes, kRecollectionNameBytes),
        records.names[r]);
  }
  return file;
}

Result<RecollectionRecords> DecodeRecollectionRecords(std::span<const uint8_t> bytes) {
  if (bytes.size() != kRecollectionFileBytes) {
    return Error{"the file is " + std::to_string(bytes.size()) + " bytes, not " +
                 std::to_string(kRecollectionFileBytes)};
  }
  return DecodeRecollectionRecordsHeld(bytes);
}

RecollectionRecords DecodeRecollectionRecordsHeld(std::span<const uint8_t> bytes) {
  if (bytes.size() > kRecollectionFileBytes) bytes = bytes.first(kRecollectionFileBytes);
  RecollectionRecords records;
  for (int r = 0; r < kRecollectionRecords; ++r) {
    for (int e = 0; e < kRecollectionEntries; ++e) {
      const size_t index = static_cast<size_t>(r * kRecollectionEntries + e);
      // A number is taken when its last byte is inside: index 105 (record 2, entry 5) needs 424
      // bytes.
      if ((index + 1) * 4 <= bytes.size()) records.lines[r][e] = GetInteger(bytes, index);
    }
    const size_t start = kLinesBytes + static_cast<size_t>(r) * kRecollectionNameBytes;
    // Past this test bytes.size() - start cannot wrap. With 2100 bytes, name 1 starts at 2064 and
    // has 36 bytes left; name 2 would start at 2128 and is skipped.
    if (start >= bytes.size()) continue;
    const std::span<const uint8_t> field =
        bytes.subspan(start, std::min<size_t>(kRecollectionNameBytes, bytes.size() - start));
    // A name cut off by the end of the file is not one the player gave.
    if (field.size() == kRecollectionNameBytes ||
        std::find(field.begin(), field.end(), 0) != field.end()) {
      records.names[r] = FieldText(field);
    }
  }
  return records;
}

}  // namespace qe
