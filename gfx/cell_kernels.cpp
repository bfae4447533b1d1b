#include "gfx/cell_kernels.h"

#include "gfx/blend_dispatch.h"

namespace qe {

uint16_t CellGroupBits(const uint8_t* rowWeights) {
  uint16_t bits = 0;
  for (int b = 0; b < kCellRowBytes; ++b) {
    if (rowWeights[b / 3] != 0) bits = static_cast<uint16_t>(bits | 1u << (b / 8));
  }
  return bits;
}

const CellKernels& ActiveCellKernels() {
  const CellKernels* kernels = nullptr;
  switch (SelectedBlendPath()) {
    case BlendPath::kUnselected:
    case BlendPath::kScalar:
      break;
    case BlendPath::kSse2:
      kernels = Sse2CellKernels();
      break;
    case BlendPath::kAvx2:
      kernels = Avx2CellKernels();
      break;
  }
  return kernels ? *kernels : ScalarCellKernels();
}

}  // namespace qe
