// Fuzz target: the player's save files — a slot file, "save0.dat" and "kaiso.dat". The first
// input byte picks the file. Whatever a reader accepts, its writer writes again, and reading
// that back gives the same bytes once more: nothing the reader took is lost on the next save.
// A "kaiso.dat" of any size gives the records it holds: written whole and read back, they are
// the same records.
#include <cstdint>
#include <span>
#include <vector>

#include "save/global_flags.h"
#include "save/recollection_records.h"
#include "save/save_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

template <typename Decode, typename Encode>
void RoundTrip(std::span<const uint8_t> bytes, Decode decode, Encode encode) {
  auto first = decode(bytes);
  if (!first) return;
  const std::vector<uint8_t> written = encode(*first);
  auto second = decode(std::span<const uint8_t>(written));
  QE_FUZZ_CHECK(second.ok());
  QE_FUZZ_CHECK(encode(*second) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      RoundTrip(
          bytes, [](std::span<const uint8_t> b) { return qe::DecodeSaveFile(b); },
          [](const qe::SaveData& d) { return qe::EncodeSaveFile(d); });
      break;
    case 1:
      RoundTrip(
          bytes, [](std::span<const uint8_t> b) { return qe::DecodeGlobalFlags(b); },
          [](const qe::GlobalFlags& f) { return qe::EncodeGlobalFlags(f); });
      break;
    default: {
      RoundTrip(
          bytes, [](std::span<const uint8_t> b) { return qe::DecodeRecollectionRecords(b); },
          [](const qe::RecollectionRecords& r) { return qe::EncodeRecollectionRecords(r); });
      const qe::RecollectionRecords held = qe::DecodeRecollectionRecordsHeld(bytes);
      const std::vector<uint8_t> written = qe::EncodeRecollectionRecords(held);
      auto again = qe::DecodeRecollectionRecords(std::span<const uint8_t>(written));
      QE_FUZZ_CHECK(again.ok());
      QE_FUZZ_CHECK(again->lines == held.lines && again->names == held.names);
      break;
    }
  }
  return 0;
}
