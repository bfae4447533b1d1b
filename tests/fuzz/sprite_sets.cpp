// Fuzz target: the composite-sprite definitions ("_sprset"), any bytes as its NUL-ended lines,
// read the way start-up reads them and looked up by every name they define.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/sprite_sets.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view entry(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> list;
  for (size_t pos = 0; pos < entry.size();) {
    const size_t end = std::min(entry.find('\0', pos), entry.size());
    if (!qe::AddSpriteSetLine(list, entry.substr(pos, end - pos))) break;
    pos = end + 1;
  }
  size_t looked = 0;
  for (const std::string& line : list) {
    QE_FUZZ_CHECK(!line.empty());
    if (line[0] != ':' || ++looked > 32) continue;
    for (const qe::CompositePart& part : qe::FindCompositeParts(list, line.substr(1))) {
      QE_FUZZ_CHECK(part.dx >= -100000 && part.dx <= 100000);
      QE_FUZZ_CHECK(part.dy >= -100000 && part.dy <= 100000);
      QE_FUZZ_CHECK(part.offset || (part.dx == 0 && part.dy == 0));
    }
    QE_FUZZ_CHECK(qe::FindCompositeParts(list, line.substr(1)).size() <=
                  static_cast<size_t>(qe::kCompositeMaxParts));
  }
  return 0;
}
