// The scaler's AVX2 loops: a group of eight outputs picks its pairs out of eight source
// pixels loaded at once (or fetches them where the pairs lie further apart, as when the
// picture shrinks), then blends on 16-bit lanes. Same bytes as the scalar loops. This file
// alone is built for AVX2 and includes nothing but the intrinsics (see the kernels' header).
#include "platform/picture_scaler_kernels.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace qe {

namespace {

// upper * (256 - w) + lower * w + 128, over 256, on 16-bit lanes, is upper + ((lower - upper)
// * w + 128) / 256 rounded down, which the rounding high multiply gives from w * 128.
__m256i Blend16(__m256i upper, __m256i lower, __m256i w128) {
  return _mm256_add_epi16(upper, _mm256_mulhrs_epi16(_mm256_sub_epi16(lower, upper), w128));
}

// Four blue-green-red pixels (12 bytes from the start of each half) to 32-bit ones, the
// fourth byte 255: the blends keep it, so the outputs need no alpha of their own.
void Widen(const uint8_t* bgr, uint32_t* out) {
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                          1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  int x = 0;
  // Each step reads 16 bytes at pixel x + 4: the last four bytes stay inside the row.
  for (; (x + 8) * 3 + 4 <= kScalerSourceWidth * 3; x += 8) {
    const __m256i v = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(bgr + (x + 4) * 3),
                                          reinterpret_cast<const __m128i*>(bgr + x * 3));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        _mm256_or_si256(_mm256_shuffle_epi8(v, spread), alpha));
  }
  for (; x < kScalerSourceWidth; ++x) {
    const uint8_t* p = bgr + x * 3;
    out[x] = 0xff000000u | uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16;
  }
}

void Across(const uint32_t* source, const ScalerColumns& columns, int from, int to, uint32_t* out) {
  int i = from;
  const int head = (from + kScalerGroup - 1) / kScalerGroup * kScalerGroup;
  if (head > i) {
    ScalarScalerKernels().across(source, columns, i, head < to ? head : to, out);
    i = head;
  }
  const __m256i one = _mm256_set1_epi32(1);
  for (; i + kScalerGroup <= to; i += kScalerGroup) {
    const int g = i / kScalerGroup;
    const uint32_t* first = source + columns.groupFirst[g];
    const __m256i offsets =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns.offsets + size_t{8} * g));
    const __m256i next = _mm256_add_epi32(offsets, one);
    __m256i a, b;
    if (columns.groupNear[g]) {
      const __m256i near = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first));
      a = _mm256_permutevar8x32_epi32(near, offsets);
      b = _mm256_permutevar8x32_epi32(near, next);
    } else {
      a = _mm256_i32gather_epi32(reinterpret_cast<const int*>(first), offsets, 4);
      b = _mm256_i32gather_epi32(reinterpret_cast<const int*>(first), next, 4);
    }
    const __m256i* w = reinterpret_cast<const __m256i*>(columns.byteWeights + size_t{4} * i);
    const __m256i lo =
        Blend16(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(a)),
                _mm256_cvtepu8_epi16(_mm256_castsi256_si128(b)), _mm256_loadu_si256(w));
    const __m256i hi =
        Blend16(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(a, 1)),
                _mm256_cvtepu8_epi16(_mm256_extracti128_si256(b, 1)), _mm256_loadu_si256(w + 1));
    // The pack works within halves: outputs 0-1, 4-5, 2-3, 6-7, put back in order.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xd8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), packed);
  }
  if (i < to) ScalarScalerKernels().across(source, columns, i, to, out);
}

void Down(const uint8_t* upper, const uint8_t* lower, uint8_t* out, size_t bytes, int weight) {
  const __m256i w = _mm256_set1_epi16(static_cast<short>(weight * 128));
  const __m256i zero = _mm256_setzero_si256();
  size_t j = 0;
  for (; j + 32 <= bytes; j += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + j));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + j));
    const __m256i lo = Blend16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), w);
    const __m256i hi = Blend16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), w);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_packus_epi16(lo, hi));
  }
  Sse2ScalerKernels()->down(upper + j, lower + j, out + j, bytes - j, weight);
}

const ScalerKernels kAvx2{Widen, Across, Down};

}  // namespace

const ScalerKernels* Avx2ScalerKernels() {
  return &kAvx2;
}

}  // namespace qe

#else

namespace qe {
const ScalerKernels* Avx2ScalerKernels() {
  return nullptr;
}
}  // namespace qe

#endif
