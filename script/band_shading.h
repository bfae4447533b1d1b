// The shading of the confirmation box's band and the notice band's colour weights: fixed
// integer formulas over the bands' rows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace qe {

// Darkens a band of kBoxRows rows of `stride` bytes in place: the 16 rows at each edge fade
// from almost the picture to a quarter of it, v x (255 - 12 r) / 256 with r the distance from
// the edge; the middle rows keep v x 63 / 256. A band of another size is left as it is.
void DarkenConfirmationBand(std::span<uint8_t> band, size_t stride);

// The weight (out of 256) the notice colour gets in row `row` of the notice band: 20 per row
// from the edges over the first and last 8 rows, 160 between; 0 outside the band.
int NoticeRowWeight(int row);

}  // namespace qe
