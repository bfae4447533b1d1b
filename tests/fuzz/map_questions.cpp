// Fuzz target: the map screen's "mapctrl" (the section name up to the first NUL, then the
// entry's NUL-ended lines). A section is read with both pictures named and every text within
// its length, or refused with a text that names the entry.
#include <cstdint>
#include <string_view>

#include "modes/title_screen/map_questions.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\0');
  const std::string_view name = input.substr(0, cut);
  const std::string_view entry = cut == std::string_view::npos ? "" : input.substr(cut + 1);
  const qe::Result<qe::MapQuestions> r = qe::ReadMapQuestions(entry, name);
  if (!r) {
    QE_FUZZ_CHECK(r.error().rfind("mapctrl", 0) == 0);
    return 0;
  }
  QE_FUZZ_CHECK(!r->background.empty() && r->background.size() <= qe::kMapTextMax);
  QE_FUZZ_CHECK(!r->strip.empty() && r->strip.size() <= qe::kMapTextMax);
  for (const std::string& label : r->labels) QE_FUZZ_CHECK(label.size() <= qe::kMapTextMax);
  return 0;
}
