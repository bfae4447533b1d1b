// Fuzz target: a script source (CP932 or UTF-8) as the developer's editor reads it from the
// author's disk, the source settings that say which, and the history block the edit log reads
// back from it. Accepted lines hold no NUL and no line break; the lines join and split back
// unchanged; the block is kept at the end after a save.
#include <cstdint>
#include <string>

#include "devtools/edit_history.h"
#include "devtools/script_source_text.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the source's encoding, as "qe-source.ini" would.
  const bool utf8 = size > 0 && (data[0] & 1) != 0;
  (void)qe::SourceSettingsSayUtf8(bytes);
  qe::Result<std::vector<std::string>> lines = qe::ReadSourceLines(bytes, utf8);
  if (!lines) return 0;
  for (const std::string& line : *lines) {
    QE_FUZZ_CHECK(line.find('\0') == std::string::npos);
    QE_FUZZ_CHECK(line.find('\n') == std::string::npos);
  }
  qe::Result<std::vector<std::string>> again =
      qe::ReadSourceLines(qe::SourceFileBytes(*lines, utf8), utf8);
  QE_FUZZ_CHECK(again && *again == *lines);

  const std::vector<int32_t> map = qe::LineMapOf(*lines);
  QE_FUZZ_CHECK(map.size() <= qe::kLineMapLines);
  for (size_t i = 1; i < map.size(); ++i) QE_FUZZ_CHECK(map[i] > map[i - 1]);
  QE_FUZZ_CHECK(qe::PositionTenLinesBefore(map, static_cast<int32_t>(size)) >= 0);

  const std::vector<std::string> old = qe::HistoryEntriesIn(*lines, qe::kHistoryEntriesKept);
  QE_FUZZ_CHECK(old.size() <= qe::kHistoryEntriesKept);
  std::vector<std::string> entries = {";new"};
  entries.insert(entries.end(), old.begin(), old.end());
  const std::vector<std::string> saved = qe::WithHistoryBlock(*lines, entries);
  QE_FUZZ_CHECK(saved.back() == qe::HistoryEndMarker());
  QE_FUZZ_CHECK(qe::HistoryEntriesIn(saved, 100).size() >= 1);
  return 0;
}
