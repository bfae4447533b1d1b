// The scaler's AVX2 loops. Across, a group of eight outputs is shuffled straight out of the
// blue-green-red row, both pixels' bytes of each output channel into one 16-bit lane, blended
// and packed back; down,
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

// The 16 bytes of each pair of a vector: the first pair's in the low half.
__m256i PairBytes(const uint8_t* bgrRow, int32_t start, int32_t start2) {
  return _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(bgrRow + start2),
                             reinterpret_cast<const __m128i*>(bgrRow + start));
}

// The pairs of outputs a vector works: one shuffle puts both pixels' bytes of each channel in
// a 16-bit lane (the first pixel's low), whose halves give the first byte and the difference.
__m256i BlendPairs(__m256i bytes, __m256i shuffle, __m256i weights) {
  const __m256i both = _mm256_shuffle_epi8(bytes, shuffle);
  const __m256i first = _mm256_and_si256(both, _mm256_set1_epi16(0x00ff));
  const __m256i difference = _mm256_sub_epi16(_mm256_srli_epi16(both, 8), first);
  return _mm256_add_epi16(first, _mm256_mulhrs_epi16(difference, weights));
}

// kRows source rows scaled across together: each group's columns are read once for all.
template <int kRows>
void AcrossRows(const uint8_t* const* bgrRows, const ScalerColumns& columns, int first, int last,
                uint32_t* const* rows) {
  const int32_t* start = columns.pairStart;
  const uint8_t* shuffles = columns.pairShuffles;
  const uint16_t* weights = columns.pairWeights;
  const uint8_t* fit = columns.pairsFit;
  int g = first;
  while (g < last) {
    // A run of groups worked by vectors, then the one that is not (the vector registers are
    // not kept across its call).
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    for (; g < last && fit[g]; ++g) {
      const size_t at = static_cast<size_t>(g);
      const __m256i shuffle0 = Load(shuffles + at * 64), shuffle1 = Load(shuffles + at * 64 + 32);
      const __m256i weights0 = Load(weights + at * 32), weights1 = Load(weights + at * 32 + 16);
      // Read once for all rows (a store to a row cannot change them, which the compiler does
      // not know).
      const int32_t s0 = start[at * 4], s1 = start[at * 4 + 1];
      const int32_t s2 = start[at * 4 + 2], s3 = start[at * 4 + 3];
      for (int k = 0; k < kRows; ++k) {
        const __m256i first4 = BlendPairs(PairBytes(bgrRows[k], s0, s1), shuffle0, weights0);
        const __m256i second4 = BlendPairs(PairBytes(bgrRows[k], s2, s3), shuffle1, weights1);
        // Pairs (0,1), (4,5) and (2,3), (6,7) pack into outputs 0-3 and 4-7.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(rows[k] + size_t{kScalerGroup} * at),
                            _mm256_or_si256(_mm256_packus_epi16(first4, second4), alpha));
      }
    }
    if (g < last) {
      for (int k = 0; k < kRows; ++k) {
        AcrossGroupAlone(bgrRows[k], columns, g,
                         rows[k] + size_t{kScalerGroup} * static_cast<size_t>(g));
      }
      ++g;
    }
  }
}

void Across(const uint8_t* bgrRow, const ScalerColumns& columns, int first, int last, uint32_t* row,
            uint32_t*) {
  AcrossRows<1>(&bgrRow, columns, first, last, &row);
}

void AcrossTwo(const uint8_t* bgrRow, const uint8_t* bgrRow2, const ScalerColumns& columns,
               int first, int last, uint32_t* row, uint32_t* row2, uint32_t*) {
  const uint8_t* const sources[2] = {bgrRow, bgrRow2};
  uint32_t* const rows[2] = {row, row2};
  AcrossRows<2>(sources, columns, first, last, rows);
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

constexpr ScalerKernels kAvx2{Across, Down, DownTwice, AcrossTwo};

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
