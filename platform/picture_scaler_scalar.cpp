// The scaler's reference loops: every faster form gives these bytes.
#include <algorithm>
#include <cstring>

#include "platform/picture_scaler_kernels.h"

namespace qe {

namespace {

constexpr uint32_t kWeightOne = 256;

void Across(const uint8_t* bgrRow, const ScalerColumns& columns, int first, int last, uint32_t* row,
            uint32_t* widened) {
  WidenScalerRow(bgrRow, columns, first * kScalerGroup, last * kScalerGroup, widened);
  ScaleAcrossScalar(widened, columns, first * kScalerGroup, last * kScalerGroup, row);
}

void Down(const uint8_t* upper, const uint8_t* lower, int weight, int from, int to, uint8_t* out) {
  const size_t at = static_cast<size_t>(from) * 4, bytes = static_cast<size_t>(to - from) * 4;
  if (weight == 0) {
    std::memcpy(out + at, upper + at, bytes);
  } else {
    BlendDownScalar(upper + at, lower + at, out + at, bytes, weight);
  }
}

void DownTwice(const uint8_t* upper, const uint8_t* lower, int weight, int weight2, int from,
               int to, uint8_t* out, uint8_t* out2) {
  Down(upper, lower, weight, from, to, out);
  Down(upper, lower, weight2, from, to, out2);
}

constexpr ScalerKernels kScalar{Across, Down, DownTwice, nullptr};

}  // namespace

void WidenScalerRow(const uint8_t* bgrRow, const ScalerColumns& columns, int from, int to,
                    uint32_t* widened) {
  if (from >= to) return;
  // Outputs read pixels index and index + 1, and the indices never fall along a row.
  const int first = std::clamp(columns.index[from], 0, kScalerSourceWidth - 1);
  const int last = std::clamp(columns.index[to - 1] + 1, first, kScalerSourceWidth - 1);
  for (int x = first; x <= last; ++x) {
    const uint8_t* p = bgrRow + x * 3;
    widened[x] = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16;
  }
  // For the outputs that blend the last pixel with nothing.
  if (last == kScalerSourceWidth - 1) {
    for (int x = kScalerSourceWidth; x < kScalerWidenedPixels; ++x) {
      widened[x] = widened[kScalerSourceWidth - 1];
    }
  }
}

// Red and blue in one multiply, green in another: no channel's sum reaches the next one.
void ScaleAcrossScalar(const uint32_t* widened, const ScalerColumns& columns, int from, int to,
                       uint32_t* out) {
  for (int i = from; i < to; ++i) {
    const uint32_t a = widened[columns.index[i]], b = widened[columns.index[i] + 1];
    const uint32_t wb = static_cast<uint32_t>(columns.weight[i]), wa = kWeightOne - wb;
    const uint32_t rb = (((a & 0xff00ff) * wa + (b & 0xff00ff) * wb + 0x800080) >> 8) & 0xff00ff;
    const uint32_t g = (((a & 0xff00) * wa + (b & 0xff00) * wb + 0x8000) >> 8) & 0xff00;
    out[i] = 0xff000000u | rb | g;
  }
}

void BlendDownScalar(const uint8_t* upper, const uint8_t* lower, uint8_t* out, size_t bytes,
                     int weight) {
  const uint16_t wb = static_cast<uint16_t>(weight), wa = static_cast<uint16_t>(kWeightOne - wb);
  for (size_t j = 0; j < bytes; ++j) {
    // At most 255 x 256 + 128: the sum fits 16 bits.
    out[j] = static_cast<uint8_t>(static_cast<uint16_t>(upper[j] * wa + lower[j] * wb + 128) >> 8);
  }
}

const ScalerKernels& ScalarScalerKernels() {
  return kScalar;
}

}  // namespace qe
