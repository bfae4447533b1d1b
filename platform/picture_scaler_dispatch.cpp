// Which of the scaler's loops this build holds and this processor runs.
#include "platform/picture_scaler_kernels.h"
#include "platform/window.h"

namespace qe {

static_assert(kScalerSourceWidth == kSceneWidth);

namespace {

bool ProcessorHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
  // Also checks that the operating system saves the 256-bit registers.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace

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
      return ProcessorHasAvx2() ? Avx2ScalerKernels() : nullptr;
  }
  return nullptr;
}

ScalerPath BestScalerPath() {
  for (ScalerPath path : {ScalerPath::kAvx2, ScalerPath::kSse2}) {
    if (ScalerKernelsFor(path)) return path;
  }
  return ScalerPath::kScalar;
}

}  // namespace qe
