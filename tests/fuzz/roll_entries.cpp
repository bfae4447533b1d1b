// Fuzz target: the staff roll "sroll" and the end roll "endroll" (the first byte picks which,
// the rest is the entry's NUL-ended lines). An entry is read within its limits or refused with
// a text that names it.
#include <cstdint>
#include <string_view>

#include "modes/credits/roll_entries.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view entry(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    const qe::Result<qe::EndRollText> r = qe::ReadEndRoll(entry);
    if (!r) {
      QE_FUZZ_CHECK(r.error().rfind("endroll", 0) == 0);
      return 0;
    }
    QE_FUZZ_CHECK(r->period >= qe::kEndRollPeriodMin && r->period <= qe::kEndRollPeriodMax);
    QE_FUZZ_CHECK(r->markerRows.size() >= 2);
    QE_FUZZ_CHECK(r->lines.size() <= qe::kRollLinesMax);
  } else {
    const qe::Result<qe::StaffRollText> r = qe::ReadStaffRoll(entry);
    if (!r) {
      QE_FUZZ_CHECK(r.error().rfind("sroll", 0) == 0);
      return 0;
    }
    QE_FUZZ_CHECK(r->lines.size() <= qe::kRollLinesMax);
    for (const std::string& line : r->lines) QE_FUZZ_CHECK(line != "}");
  }
  return 0;
}
