// Which of the scaler's loops this build holds and this processor runs.
#include "platform/picture_scaler_kernels.h"
#include "platform/processor_features.h"
#include "platform/window.h"

namespace qe {

// The kernels' header repeats the scene's width as its own constant; if the two ever differ, the
// build stops here.
static_assert(kScalerSourceWidth == kSceneWidth);

const char* ScalerPathName(ScalerPath path) {
  switch (path) {
    case ScalerPath::kScalar:
      return "scalar";
    case ScalerPath::kSse2:
      return "SSE2";
    case ScalerPath::kAvx2:
      return "AVX2";
  }
  return "?";
}

const ScalerKernels* ScalerKernelsFor(ScalerPath path) {
  switch (path) {
    case ScalerPath::kScalar:
      return &ScalarScalerKernels();
    case ScalerPath::kSse2:
      return Sse2ScalerKernels();
    case ScalerPath::kAvx2:
      // Being built in is not enough: AVX2 instructions fault on a processor that lacks them.
      return ProcessorHasAvx2() ? Avx2ScalerKernels() : nullptr;
  }
  return nullptr;
}

ScalerPath BestScalerPath() {
  // Fastest first, so order decides; scalar loops, never null, need no test.
  for (ScalerPath path : {ScalerPath::kAvx2, ScalerPath::kSse2}) {
    if (ScalerKernelsFor(path)) return path;
  }
  return ScalerPath::kScalar;
}

}  // namespace qe
