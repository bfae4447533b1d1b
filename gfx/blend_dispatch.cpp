/*
 * Maps each blend path to its table of row loops and holds the selected pair in two process-wide
 * atomics. SelectBlendPath looks the path up and stores both values; ActiveBlendKernels then costs
 * one load per call.
 */
#include "gfx/blend_dispatch.h"

#include <atomic>

#include "platform/processor_features.h"

namespace qe {

namespace {

// Set once by start-up (and by tests forcing a path); read by every primitive. Relaxed
// ordering is enough: a path is a table of constant functions.
std::atomic<BlendPath> selected{BlendPath::kUnselected};
// Starts at the reference table and is only replaced by a non-null one, so ActiveBlendKernels can
// dereference it unchecked.
std::atomic<const BlendKernels*> active{&ScalarBlendKernels()};

}  // namespace

const char* BlendPathName(BlendPath path) {
  switch (path) {
    case BlendPath::kUnselected:
      return "unselected";
    case BlendPath::kScalar:
      return "scalar";
    case BlendPath::kSse2:
      return "SSE2";
    case BlendPath::kAvx2:
      return "AVX2";
  }
  return "?";
}

const BlendKernels* BlendKernelsFor(BlendPath path) {
  switch (path) {
    case BlendPath::kUnselected:
    case BlendPath::kScalar:
      return &ScalarBlendKernels();
    case BlendPath::kSse2:
      return Sse2BlendKernels();
    case BlendPath::kAvx2:
      // Both conditions are needed: the processor must report AVX2, and the build may still return
      // nullptr for the table.
      return ProcessorHasAvx2() ? Avx2BlendKernels() : nullptr;
  }
  return nullptr;
}

bool BlendPathAvailable(BlendPath path) {
  return BlendKernelsFor(path) != nullptr;
}

BlendPath BestBlendPath() {
  // Ordered fastest first, because the first available path wins.
  for (BlendPath path : {BlendPath::kAvx2, BlendPath::kSse2}) {
    if (BlendPathAvailable(path)) return path;
  }
  return BlendPath::kScalar;
}

bool SelectBlendPath(BlendPath path) {
  const BlendKernels* kernels = BlendKernelsFor(path);
  if (!kernels) return false;
  active.store(kernels, std::memory_order_relaxed);
  selected.store(path, std::memory_order_relaxed);
  return true;
}

BlendPath SelectedBlendPath() {
  return selected.load(std::memory_order_relaxed);
}

const BlendKernels& ActiveBlendKernels() {
  return *active.load(std::memory_order_relaxed);
}

}  // namespace qe
