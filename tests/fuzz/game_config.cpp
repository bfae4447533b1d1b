// Fuzz target: the configuration block ("_config" in the script archive) as start-up reads it:
// NUL-ended KEY:value lines. A block either fails with the error that names its line, or every
// number it set lies in its key's range and the text layout built from it stays in bounds.
#include <cstdint>
#include <span>
#include <string_view>

#include "data/config_error.h"
#include "data/game_config.h"
#include "tests/fuzz/fuzz_check.h"
#include "text/page_layout.h"
#include "text/page_layout_from_config.h"

namespace {

void CheckLayout(const qe::PageLayout& layout) {
  for (const bool novel : {false, true}) {
    const int wrap = qe::WrapColumn(layout, novel);
    QE_FUZZ_CHECK(wrap >= 0 && wrap <= qe::kWrapColumnLimit);
    for (int line = 0; line <= 20; ++line) {
      for (int column = 0; column <= wrap + 4 && column <= 100; ++column) {
        const qe::ScreenPoint at = qe::CellPosition(layout, novel, line, column);
        QE_FUZZ_CHECK(at.x >= -qe::kCellCoordinateLimit && at.x <= qe::kCellCoordinateLimit);
        QE_FUZZ_CHECK(at.y >= -qe::kCellCoordinateLimit && at.y <= qe::kCellCoordinateLimit);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view block(reinterpret_cast<const char*>(data), size);
  qe::GameConfig config;
  try {
    config = qe::ReadGameConfig(block);
  } catch (const qe::ConfigError& error) {
    QE_FUZZ_CHECK(error.lineNumber() >= 1 && !error.key().empty());
    return 0;
  }
  qe::ForEachConfigNumber(config, [](std::string_view key, std::span<const int32_t> values) {
    const std::span<const qe::ConfigRange> ranges = qe::ConfigKeyRanges(key);
    QE_FUZZ_CHECK(ranges.size() == values.size());
    for (size_t i = 0; i < values.size(); ++i) {
      QE_FUZZ_CHECK(values[i] >= ranges[i].min && values[i] <= ranges[i].max);
    }
  });
  for (const qe::SpeakerName& name : config.NAME) {
    QE_FUZZ_CHECK(name.colour >= 0 && name.colour <= qe::kWhite);
  }
  CheckLayout(qe::PageLayoutFromConfig(config));
  return 0;
}
