// The scaler's AVX2 loops. Across, a group of eight outputs is shuffled straight out of the
// blue-green-red row, each output's bytes widened to 16 bits, blended and packed back; down,
// two cached rows are blended on 16-bit lanes. Same bytes as the scalar loops. This file
// alone is built for AVX2 and includes nothing but the intrinsics and the C library (see the
// kernels' header).
#include "platform/picture_scaler_kernels.h"

#if defined(__AVX2__)
#include <immintrin.h>

#include <cstring>

namespace qe {

namespace {

// upper * (256 - w) + lower * w + 128, over 256, is upper + ((lower - upper) * w + 128) / 256
// rounded down, which the rounding high multiply gives from w * 128.
__m256i Blend16(__m256i upper, __m256i lower, __m256i w128) {
  return _mm256_add_epi16(upper, _mm256_mulhrs_epi16(_mm256_sub_epi16(lower, upper), w128));
}

__m256i Load(const void* p) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

// One output worked alone, as the scalar loops do (the last pixel stands in for the one past
// it, which only weight 0 reads).
uint32_t AcrossOne(const uint8_t* bgrRow, const ScalerColumns& columns, int i) {
  const int index = columns.index[i];
  const int next = index + 1 < kScalerSourceWidth ? index + 1 : index;
  const uint8_t* a = bgrRow + index * 3;
  const uint8_t* b = bgrRow + next * 3;
  const int wb = columns.weight[i], wa = 256 - wb;
  uint32_t pixel = 0xff000000u;
  for (int c = 0; c < 3; ++c) {
    pixel |= static_cast<uint32_t>((a[c] * wa + b[c] * wb + 128) >> 8) << (8 * c);
  }
  return pixel;
}

// A group whose pixels lie too far apart for the shuffles, worked output by output.
__attribute__((noinline)) void AcrossGroupAlone(const uint8_t* bgrRow, const ScalerColumns& columns,
                                                int g, uint32_t* out) {
  for (int k = 0; k < kScalerGroup; ++k) out[k] = AcrossOne(bgrRow, columns, g * kScalerGroup + k);
}

// The pair of outputs each 128-bit half of `pick` works, blended.
__m256i AcrossPairs(const uint8_t* bgrRow, const int32_t* start, const uint8_t* shuffles,
                    __m256i weights) {
  const __m256i bytes = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(bgrRow + start[1]),
                                            reinterpret_cast<const __m128i*>(bgrRow + start[0]));
  const __m256i pick = Load(shuffles);
  // The next pixel's bytes lie 3 on (a zeroing index stays one).
  const __m256i next = _mm256_add_epi8(pick, _mm256_set1_epi8(3));
  return Blend16(_mm256_shuffle_epi8(bytes, pick), _mm256_shuffle_epi8(bytes, next), weights);
}

// The group's eight weights (in both halves) spread over the lanes of each vector's outputs.
__m256i PairWeights(__m256i eight, int v) {
  const __m256i spread[2] = {
      _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3,  //
                       8, 9, 8, 9, 8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11),
      _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7,  //
                       12, 13, 12, 13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15)};
  return _mm256_shuffle_epi8(eight, spread[v]);
}

void Across(const uint8_t* bgrRow, const ScalerColumns& columns, int first, int last, uint32_t* row,
            uint32_t*) {
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const int32_t* start = columns.pairStart;
  const uint8_t* shuffles = columns.pairShuffles;
  const uint16_t* weights = columns.pairWeights;
  const uint8_t* fit = columns.pairsFit;
  for (int g = first; g < last; ++g) {
    uint32_t* out = row + size_t{kScalerGroup} * g;
    if (!fit[g]) {
      AcrossGroupAlone(bgrRow, columns, g, out);
      continue;
    }
    const size_t at = static_cast<size_t>(g);
    const __m256i eight = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + at * kScalerGroup)));
    const __m256i first4 =
        AcrossPairs(bgrRow, start + at * 4, shuffles + at * 64, PairWeights(eight, 0));
    const __m256i second4 =
        AcrossPairs(bgrRow, start + at * 4 + 2, shuffles + at * 64 + 32, PairWeights(eight, 1));
    // Pairs (0,1), (4,5) and (2,3), (6,7) pack into outputs 0-3 and 4-7.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_or_si256(_mm256_packus_epi16(first4, second4), alpha));
  }
}

void Down(const uint8_t* upper, const uint8_t* lower, int weight, int from, int to, uint8_t* out) {
  const size_t at = static_cast<size_t>(from) * 4, bytes = static_cast<size_t>(to - from) * 4;
  upper += at;
  lower += at;
  out += at;
  if (weight == 0) {
    std::memcpy(out, upper, bytes);
    return;
  }
  const __m256i w = _mm256_set1_epi16(static_cast<short>(weight * 128));
  const __m256i zero = _mm256_setzero_si256();
  size_t j = 0;
  for (; j + 32 <= bytes; j += 32) {
    const __m256i a = Load(upper + j), b = Load(lower + j);
    const __m256i lo = Blend16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), w);
    const __m256i hi = Blend16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), w);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_packus_epi16(lo, hi));
  }
  BlendDownScalar(upper + j, lower + j, out + j, bytes - j, weight);
}

// The lower row less the upper one is worked once for both.
void DownTwice(const uint8_t* upper, const uint8_t* lower, int weight, int weight2, int from,
               int to, uint8_t* out, uint8_t* out2) {
  const size_t at = static_cast<size_t>(from) * 4, bytes = static_cast<size_t>(to - from) * 4;
  upper += at;
  lower += at;
  out += at;
  out2 += at;
  const __m256i w = _mm256_set1_epi16(static_cast<short>(weight * 128));
  const __m256i w2 = _mm256_set1_epi16(static_cast<short>(weight2 * 128));
  const __m256i zero = _mm256_setzero_si256();
  size_t j = 0;
  for (; j + 32 <= bytes; j += 32) {
    const __m256i a = Load(upper + j), b = Load(lower + j);
    const __m256i aLo = _mm256_unpacklo_epi8(a, zero), aHi = _mm256_unpackhi_epi8(a, zero);
    const __m256i dLo = _mm256_sub_epi16(_mm256_unpacklo_epi8(b, zero), aLo);
    const __m256i dHi = _mm256_sub_epi16(_mm256_unpackhi_epi8(b, zero), aHi);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j),
                        _mm256_packus_epi16(_mm256_add_epi16(aLo, _mm256_mulhrs_epi16(dLo, w)),
                                            _mm256_add_epi16(aHi, _mm256_mulhrs_epi16(dHi, w))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out2 + j),
                        _mm256_packus_epi16(_mm256_add_epi16(aLo, _mm256_mulhrs_epi16(dLo, w2)),
                                            _mm256_add_epi16(aHi, _mm256_mulhrs_epi16(dHi, w2))));
  }
  BlendDownScalar(upper + j, lower + j, out + j, bytes - j, weight);
  BlendDownScalar(upper + j, lower + j, out2 + j, bytes - j, weight2);
}

constexpr ScalerKernels kAvx2{Across, Down, DownTwice};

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
