// The row loops under the blend primitives, one table per instruction set. Every table gives
// exactly the same bytes; only the speed differs. Counts are bytes unless named groups (8
// bytes each). `out` may be the same row as `a` (and, for maskMix, as `m`), but rows never
// overlap in any other way.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qe {

struct BlendKernels {
  // out = (p x w + q x (256 - w)) >> 8, w 0 to 256.
  void (*mix)(const uint8_t* p, const uint8_t* q, uint8_t* out, size_t bytes, int w);
  // out = (a x (255 - m) + b x m) >> 8.
  void (*maskMix)(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out, size_t bytes);
  // maskMix per group of 8 bytes, except that a group whose 8 mask bytes are all 0 gives a
  // unchanged.
  void (*maskSpan)(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out,
                   size_t groups);
  // out = (src x v) >> 8, v 0 to 255.
  void (*scale)(const uint8_t* src, uint8_t* out, size_t bytes, int v);
  // out = min(255, src + c) and max(0, src - c).
  void (*add)(const uint8_t* src, uint8_t* out, size_t bytes, uint8_t c);
  void (*subtract)(const uint8_t* src, uint8_t* out, size_t bytes, uint8_t c);
};

// The plain integer loops: the reference every other table matches.
const BlendKernels& ScalarBlendKernels();
// The 16-byte SSE2 loops, or nullptr where the build has no SSE2.
const BlendKernels* Sse2BlendKernels();
// The 32-byte AVX2 loops, or nullptr where the build has none. Call them only on a processor
// that reports AVX2.
const BlendKernels* Avx2BlendKernels();

}  // namespace qe
