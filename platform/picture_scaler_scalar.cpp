// The scaler's reference loops: every faster form gives these bytes.
#include "platform/picture_scaler_kernels.h"

#include "platform/window.h"

namespace qe {

namespace {

constexpr uint32_t kWeightOne = 256;

void Widen(const uint8_t* bgr, uint32_t* out) {
  for (int x = 0; x < kSceneWidth; ++x) {
    const uint8_t* p = bgr + x * 3;
    out[x] = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16;
  }
}

// Red and blue in one multiply, green in another: no channel's sum reaches the next one.
void Across(const uint32_t* source, const ScalerColumns& columns, int from, int to, uint32_t* out) {
  for (int i = from; i < to; ++i) {
    const uint32_t a = source[columns.index[i]], b = source[columns.index[i] + 1];
    const uint32_t wb = static_cast<uint32_t>(columns.weight[i]), wa = kWeightOne - wb;
    const uint32_t rb = (((a & 0xff00ff) * wa + (b & 0xff00ff) * wb + 0x800080) >> 8) & 0xff00ff;
    const uint32_t g = (((a & 0xff00) * wa + (b & 0xff00) * wb + 0x8000) >> 8) & 0xff00;
    out[i] = 0xff000000u | rb | g;
  }
}

void Down(const uint8_t* upper, const uint8_t* lower, uint8_t* out, size_t bytes, int weight) {
  const uint16_t wb = static_cast<uint16_t>(weight), wa = static_cast<uint16_t>(kWeightOne - wb);
  for (size_t j = 0; j < bytes; ++j) {
    // At most 255 x 256 + 128: the sum fits 16 bits.
    out[j] = static_cast<uint8_t>(static_cast<uint16_t>(upper[j] * wa + lower[j] * wb + 128) >> 8);
  }
}

constexpr ScalerKernels kScalar{Widen, Across, Down};

}  // namespace

const ScalerKernels& ScalarScalerKernels() {
  return kScalar;
}

}  // namespace qe
