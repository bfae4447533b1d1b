// The scaler's SSE2 loops: the blends on 16-bit lanes, the source pixels fetched one by one
// (SSE2 has no byte shuffle). Same bytes as the scalar loops.
#include "platform/picture_scaler_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstring>

namespace qe {

namespace {

// upper * (256 - w) + lower * w + 128, over 256, on 16-bit lanes: upper * 256 + (lower -
// upper) * w + 128 is the same sum, which lies in [0, 65408], so wrapping 16-bit arithmetic
// gives it exactly.
__m128i Blend16(__m128i upper, __m128i lower, __m128i w) {
  const __m128i sum =
      _mm_add_epi16(_mm_slli_epi16(upper, 8), _mm_mullo_epi16(_mm_sub_epi16(lower, upper), w));
  // The shift is logical because a sum can pass 32767, which an arithmetic shift would take for a
  // negative number. With upper 200, lower 100 and w 128 the sum is 51200 - 12800 + 128 = 38528,
  // and 38528 >> 8 is 150.
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// first and last count groups of kScalerGroup columns. The loop stores four pixels at a time, so
// the range has to cover a multiple of four columns, or the last store runs past it.
void Across(const uint8_t* bgrRow, const ScalerColumns& columns, int first, int last, uint32_t* row,
            uint32_t* widened) {
  WidenScalerRow(bgrRow, columns, first * kScalerGroup, last * kScalerGroup, widened);
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
  for (int i = first * kScalerGroup; i < last * kScalerGroup; i += 4) {
    const int32_t* x = columns.index + i;
    // _mm_set_epi32 takes its highest lane first, so x[3] leads and the pixel for column i lands
    // in the lowest lane, which the store writes first.
    const __m128i a =
        _mm_set_epi32(static_cast<int>(widened[x[3]]), static_cast<int>(widened[x[2]]),
                      static_cast<int>(widened[x[1]]), static_cast<int>(widened[x[0]]));
    const __m128i b =
        _mm_set_epi32(static_cast<int>(widened[x[3] + 1]), static_cast<int>(widened[x[2] + 1]),
                      static_cast<int>(widened[x[1] + 1]), static_cast<int>(widened[x[0] + 1]));
    // Each pixel has four 16-bit weights, one per channel, so four pixels need two loads. The
    // shift by 7 brings the stored weights down to Blend16's scale, where 256 means all lower.
    const __m128i* w = reinterpret_cast<const __m128i*>(columns.byteWeights + size_t{4} * i);
    const __m128i lo = Blend16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero),
                               _mm_srli_epi16(_mm_loadu_si128(w), 7));
    const __m128i hi = Blend16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero),
                               _mm_srli_epi16(_mm_loadu_si128(w + 1), 7));
    // Or-ing in alpha makes the pixel opaque whatever the blend left in its top byte.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                     _mm_or_si128(_mm_packus_epi16(lo, hi), alpha));
  }
}

void Down(const uint8_t* upper, const uint8_t* lower, int weight, int from, int to, uint8_t* out) {
  const size_t at = static_cast<size_t>(from) * 4, bytes = static_cast<size_t>(to - from) * 4;
  upper += at;
  lower += at;
  out += at;
  // Weight 0 gives upper back exactly, as (upper * 256 + 128) >> 8 is upper, so a copy is enough
  // and lower is not read.
  if (weight == 0) {
    std::memcpy(out, upper, bytes);
    return;
  }
  const __m128i w = _mm_set1_epi16(static_cast<short>(weight));
  const __m128i zero = _mm_setzero_si128();
  size_t j = 0;
  for (; j + 16 <= bytes; j += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + j));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + j));
    const __m128i lo = Blend16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), w);
    const __m128i hi = Blend16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), w);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), _mm_packus_epi16(lo, hi));
  }
  // The bytes that do not fill a vector: columns 0 to 7 are 28 bytes, 16 blended above and 12
  // here.
  BlendDownScalar(upper + j, lower + j, out + j, bytes - j, weight);
}

// The second pass reads both source rows again, so out must not overlap either of them.
void DownTwice(const uint8_t* upper, const uint8_t* lower, int weight, int weight2, int from,
               int to, uint8_t* out, uint8_t* out2) {
  Down(upper, lower, weight, from, to, out);
  Down(upper, lower, weight2, from, to, out2);
}

constexpr ScalerKernels kSse2{Across, Down, DownTwice, nullptr};

}  // namespace

const ScalerKernels* Sse2ScalerKernels() {
  return &kSse2;
}

}  // namespace qe

#else

namespace qe {
// A build without SSE2 gets null, so the caller has to test the result before using it.
const ScalerKernels* Sse2ScalerKernels() {
  return nullptr;
}
}  // namespace qe

#endif
