/*
 * Maps the selected blend path to its table of cell loops, with the scalar table standing in where
 * the build lacks that instruction set.
 */
#include "gfx/cell_kernels.h"

#include "gfx/blend_dispatch.h"

namespace qe {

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
