// The SSE2 cell loops: a row's weights spread to one per byte, then 16 bytes a step with the
// products in 16-bit lanes. Every sum of two products is at most 65 025, so a 16-bit lane
// holds it exactly and the results match the reference.
#include <cstring>

#include "gfx/cell_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace qe {

namespace {

__m128i Load16(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
void Store16(uint8_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// The even bytes in the low half of each 16-bit lane, the odd bytes (shifted down) likewise;
// the high byte of each lane's sum is the result.
__m128i Even(__m128i v) {
  return _mm_and_si128(v, _mm_set1_epi16(0x00ff));
}
__m128i Odd(__m128i v) {
  return _mm_srli_epi16(v, 8);
}
// a x (255 - w) + c x w as (a << 8) - a + (c - a) x w, modulo 2^16 (the true sum fits).
__m128i Sums(__m128i a, __m128i c, __m128i w) {
  return _mm_add_epi16(_mm_sub_epi16(_mm_slli_epi16(a, 8), a),
                       _mm_mullo_epi16(_mm_sub_epi16(c, a), w));
}
__m128i Blend16(__m128i a, __m128i c, __m128i w) {
  return _mm_or_si128(_mm_srli_epi16(Sums(Even(a), Even(c), Even(w)), 8),
                      _mm_andnot_si128(_mm_set1_epi16(0x00ff), Sums(Odd(a), Odd(c), Odd(w))));
}

void BlendRows(uint8_t* dest, size_t destStride, const uint8_t* colour, const uint8_t* weights,
               size_t rows, int firstStep, int endStep) {
  const __m128i zero = _mm_setzero_si128();
  // Room for the last pixel's four-byte store.
  uint8_t spread[kCellRowBytes + 1];
  for (size_t r = 0; r < rows; ++r, dest += destStride, weights += kCellPixels) {
    for (int i = 0; i < kCellPixels; ++i) {
      const uint32_t w = weights[i] * 0x010101u;
      std::memcpy(spread + 3 * i, &w, 4);
    }
    for (int b = firstStep * kCellStepBytes; b < endStep * kCellStepBytes; b += 16) {
      const __m128i w = Load16(spread + b);
      // All ones over each group of 8 bytes whose weights are all 0.
      const __m128i zeroWords = _mm_cmpeq_epi32(w, zero);
      const __m128i keep =
          _mm_and_si128(zeroWords, _mm_shuffle_epi32(zeroWords, _MM_SHUFFLE(2, 3, 0, 1)));
      const __m128i a = Load16(dest + b);
      const __m128i blended = Blend16(a, Load16(colour + b), w);
      Store16(dest + b, _mm_or_si128(_mm_and_si128(keep, a), _mm_andnot_si128(keep, blended)));
    }
  }
}

void CopyRows(uint8_t* dest, size_t destStride, const uint8_t* src, size_t srcStride, size_t rows) {
  for (size_t r = 0; r < rows; ++r, dest += destStride, src += srcStride) {
    std::memcpy(dest, src, kCellRowBytes);
  }
}

constexpr CellKernels kSse2{BlendRows, CopyRows};

}  // namespace

const CellKernels* Sse2CellKernels() {
  return &kSse2;
}

}  // namespace qe

#else

namespace qe {
const CellKernels* Sse2CellKernels() {
  return nullptr;
}
}  // namespace qe

#endif
