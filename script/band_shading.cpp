/*
 * Derives row weights that mirror around the middle of a band, and scales pixel bytes by one set
 * of them.
 */
#include "script/band_shading.h"

#include "script/system_box_state.h"

namespace qe {

namespace {

constexpr int kEdgeRows = 16;
constexpr int kNoticeEdgeRows = 8;

// The factor (out of 256) of row `row` of the box band.
int BoxRowFactor(int row) {
  const int r = row < kBoxRows / 2 ? row : kBoxRows - 1 - row;
  // A byte of 200 becomes 199 at r = 0 (factor 255), 58 at r = 15 (factor 75) and 49 in the
  // middle.
  return r < kEdgeRows ? 255 - 12 * r : 63;
}

}  // namespace

void DarkenConfirmationBand(std::span<uint8_t> band, size_t stride) {
  // The exact size keeps each row's subspan inside the band.
  if (stride == 0 || band.size() != stride * kBoxRows) return;
  for (int row = 0; row < kBoxRows; ++row) {
    const int factor = BoxRowFactor(row);
    for (uint8_t& v : band.subspan(static_cast<size_t>(row) * stride, stride)) {
      v = static_cast<uint8_t>(v * factor / 256);
    }
  }
}

int NoticeRowWeight(int row) {
  if (row < 0 || row >= kNoticeRows) return 0;
  const int r = row < kNoticeRows / 2 ? row : kNoticeRows - 1 - row;
  // r = 7 gives 140, one step below the level 160.
  return r < kNoticeEdgeRows ? 20 * r : 160;
}

}  // namespace qe
