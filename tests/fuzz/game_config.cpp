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

using qe::GameConfig;

struct NumberKey {
  std::string_view key;
  std::span<const int32_t> (*values)(const GameConfig&);
};

#define QE_ONE(k)                                                             \
  {                                                                           \
#k, [](const GameConfig& c) { return std::span<const int32_t>(&c.k, 1); } \
  }
#define QE_MANY(k)                                                        \
  {                                                                       \
#k, [](const GameConfig& c) { return std::span<const int32_t>(c.k); } \
  }
// clang-format off
constexpr NumberKey kNumberKeys[] = {
    QE_ONE(TXW_OFS_X), QE_ONE(TXW_OFS_Y), QE_ONE(TXW_SIZE_X), QE_ONE(TXW_SIZE_Y),
    QE_ONE(TXW_COLOR_R), QE_ONE(TXW_COLOR_G), QE_ONE(TXW_COLOR_B), QE_ONE(TXW_ALPHA),
    QE_ONE(TXW_ALPHA2), QE_ONE(FONT_SIZE), QE_ONE(SELECT_Y_POS), QE_ONE(SELECT_Y_PITCH),
    QE_ONE(SELECT_EXPAND), QE_ONE(CLICK_WAIT_OFS_X), QE_ONE(CLICK_WAIT_OFS_Y),
    QE_ONE(CLICK_WAIT_SIZE_X), QE_ONE(CLICK_WAIT_SIZE_Y), QE_ONE(CLICK_WAIT_PAT),
    QE_ONE(CLICK_WAIT_TIMING), QE_ONE(NP_OFS_X), QE_ONE(NP_OFS_Y), QE_ONE(NP_SZ_X),
    QE_ONE(NP_SZ_Y), QE_ONE(TX_OFS_X), QE_ONE(TX_OFS_Y), QE_ONE(TX_PITCH_X), QE_ONE(TX_PITCH_Y),
    QE_ONE(MOJI_MAX_X), QE_ONE(MOJI_MAX_Y), QE_ONE(TX2_OFS_X), QE_ONE(TX2_OFS_Y),
    QE_ONE(TX2_PITCH_X), QE_ONE(TX2_PITCH_Y), QE_ONE(MOJI_MAX2_X), QE_ONE(MOJI_MAX2_Y),
    QE_ONE(QED_GRA), QE_ONE(QED_WAV), QE_ONE(QED_OGG), QE_ONE(QED_SE), QE_ONE(QED_GJP),
    QE_ONE(QED_ANIM), QE_ONE(VOLUME1), QE_ONE(VOLUME2), QE_ONE(VOLUME3), QE_ONE(VOLUME4),
    QE_ONE(TACHI_TYPE),
    QE_MANY(CFG_WM_WIN), QE_MANY(CFG_WM_FULL), QE_MANY(CFG_GM_NORMAL), QE_MANY(CFG_GM_FAST),
    QE_MANY(CFG_TM_NORMAL), QE_MANY(CFG_TM_FAST), QE_MANY(CFG_MS_STOP), QE_MANY(CFG_MS_NONE),
    QE_MANY(CFG_MW_SCENE), QE_MANY(CFG_MW_LOG), QE_MANY(CFG_CLOSE), QE_MANY(CFG_DETAIL),
    QE_MANY(CFG_DEFAULT), QE_MANY(CFG_VOL_CVTEST), QE_MANY(CFG_VOL_DEFAULT), QE_MANY(CFG_AUTO),
    QE_MANY(CFG_VOL_BAR), QE_MANY(CFG_VOL1), QE_MANY(CFG_VOL2), QE_MANY(CFG_VOL3),
    QE_MANY(CFG_VOL4), QE_MANY(CFG_RIGHT_CLICK), QE_MANY(CFG_HSE), QE_MANY(CFG_SOUND),
    QE_MANY(CFG_SHASEL_SIZE), QE_MANY(CFG_SHASEL1), QE_MANY(CFG_SHASEL2), QE_MANY(CFG_SHASEL3),
};
// clang-format on
#undef QE_ONE
#undef QE_MANY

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
  GameConfig config;
  try {
    config = qe::ReadGameConfig(block);
  } catch (const qe::ConfigError& error) {
    QE_FUZZ_CHECK(error.lineNumber() >= 1 && !error.key().empty());
    return 0;
  }
  for (const NumberKey& number : kNumberKeys) {
    const std::span<const qe::ConfigRange> ranges = qe::ConfigKeyRanges(number.key);
    const std::span<const int32_t> values = number.values(config);
    QE_FUZZ_CHECK(ranges.size() == values.size());
    for (size_t i = 0; i < values.size(); ++i) {
      QE_FUZZ_CHECK(values[i] >= ranges[i].min && values[i] <= ranges[i].max);
    }
  }
  for (const qe::SpeakerName& name : config.NAME) {
    QE_FUZZ_CHECK(name.colour >= 0 && name.colour <= qe::kWhite);
  }
  CheckLayout(qe::PageLayoutFromConfig(config));
  return 0;
}
