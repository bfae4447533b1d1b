// What the processor this program runs on offers to the hand-written vector loops (the blend
// primitives, the picture scaler), so each picks its fastest form once.
#pragma once

namespace qe {

// Whether the processor runs AVX2 and the operating system saves its 256-bit registers.
bool ProcessorHasAvx2();

}  // namespace qe
