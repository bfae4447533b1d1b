#include "save/recollection_records.h"

#include "save/file_bytes.h"
#include "save/save_file.h"

namespace qe {

namespace {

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
  RecollectionRecords records;
  for (int r = 0; r < kRecollectionRecords; ++r) {
    for (int e = 0; e < kRecollectionEntries; ++e) {
      records.lines[r][e] = GetInteger(bytes, r * kRecollectionEntries + e);
    }
    records.names[r] =
        FieldText(bytes.subspan(kLinesBytes + r * kRecollectionNameBytes, kRecollectionNameBytes));
  }
  return records;
}

}  // namespace qe
