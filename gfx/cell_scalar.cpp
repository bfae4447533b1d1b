// The reference cell loops: one byte at a time.
#include <cstring>

#include "gfx/cell_kernels.h"

namespace qe {

namespace {

void BlendRows(uint8_t* dest, size_t destStride, const uint8_t* colour, const uint8_t* weights,
               size_t rows, int firstStep, int endStep) {
  constexpr int kGroup = 8;
  for (size_t r = 0; r < rows; ++r, dest += destStride, weights += kCellPixels) {
    for (int g = firstStep * kCellStepBytes; g < endStep * kCellStepBytes; g += kGroup) {
      bool empty = true;
      // Groups do not line up with pixels: bytes 8 to 15 take the weights of pixels 2 to 5, and
      // pixel 2 also has bytes in the group before.
      for (int b = g; b < g + kGroup; ++b) empty = empty && weights[b / 3] == 0;
      // Weight 0 is not neutral in the formula: a byte of 200 would become (200 x 255) >> 8 = 199,
      // so blending an empty group would darken the frame.
      if (empty) continue;
      for (int b = g; b < g + kGroup; ++b) {
        const unsigned w = weights[b / 3];
        dest[b] = static_cast<uint8_t>((dest[b] * (255u - w) + colour[b] * w) >> 8);
      }
    }
  }
}

void CopyRows(uint8_t* dest, size_t destStride, const uint8_t* src, size_t srcStride, size_t rows) {
  for (size_t r = 0; r < rows; ++r, dest += destStride, src += srcStride) {
    std::memcpy(dest, src, kCellRowBytes);
  }
}

constexpr CellKernels kScalar{BlendRows, CopyRows};

}  // namespace

const CellKernels& ScalarCellKernels() {
  return kScalar;
}

}  // namespace qe
