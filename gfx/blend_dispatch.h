// Which loops the blend primitives run: chosen once at start-up from what the processor
// offers. Every path gives the same bytes, so the choice only changes the speed.
#pragma once

#include "gfx/blend_kernels.h"

namespace qe {

enum class BlendPath {
  kUnselected,  // before start-up chooses: the reference loops, and ScaleFrame does nothing
  kScalar,
  kSse2,
  kAvx2,
};

const char* BlendPathName(BlendPath path);

// Whether this build holds the path and this processor can run it.
bool BlendPathAvailable(BlendPath path);
// The fastest path this processor runs.
BlendPath BestBlendPath();
// Makes the primitives use `path`. A path that is not available is refused (false) and the
// current one stays.
bool SelectBlendPath(BlendPath path);
BlendPath SelectedBlendPath();

// The loops of an available path (the reference loops for kUnselected), or nullptr.
const BlendKernels* BlendKernelsFor(BlendPath path);
// The loops of the selected path.
const BlendKernels& ActiveBlendKernels();

}  // namespace qe
