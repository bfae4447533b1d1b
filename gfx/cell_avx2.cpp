// The AVX2 cell loops: 32 bytes a step. The weights of a step's 32 bytes belong to at most 11
// neighbouring pixels, so 16 weights loaded into both lanes and shuffled give one weight per
// byte. This file alone is built for AVX2, so it includes nothing but the intrinsics (an inline
// library function built here could be picked by the linker for the whole program).
#include "gfx/cell_kernels.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace qe {

namespace {

__m256i Load32(const uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
void Store32(uint8_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// Step k's 16 weights start at pixel kFirstPixel[k] (the last step's end at the row's end, so
// that no load passes the row); byte j of the step takes pixel (32k + j) / 3.
constexpr int kFirstPixel[kCellSteps] = {0, 10, 16};
struct Shuffles {
  alignas(32) uint8_t bytes[kCellSteps][kCellStepBytes];
};
constexpr Shuffles MakeShuffles() {
  Shuffles s{};
  for (int k = 0; k < kCellSteps; ++k) {
    for (int j = 0; j < kCellStepBytes; ++j) {
      s.bytes[k][j] = static_cast<uint8_t>((k * kCellStepBytes + j) / 3 - kFirstPixel[k]);
    }
  }
  return s;
}
constexpr Shuffles kShuffles = MakeShuffles();

__m256i StepWeights(const uint8_t* weights, int k, __m256i shuffle) {
  const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + kFirstPixel[k]));
  return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(w), shuffle);
}

__m256i Even(__m256i v) {
  return _mm256_and_si256(v, _mm256_set1_epi16(0x00ff));
}
__m256i Odd(__m256i v) {
  return _mm256_srli_epi16(v, 8);
}

// The rows of one step: the groups whose weights are all 0 kept, a step with no weight at all
// not even read. A black colour (the shadow) has no colour term and a shorter form.
template <bool kBlack>
void StepRows(uint8_t* dest, size_t destStride, const uint8_t* colour, const uint8_t* weights,
              size_t rows, int k) {
  const __m256i shuffle = Load32(kShuffles.bytes[k]);
  const __m256i bias = _mm256_set1_epi8(static_cast<char>(0x80));
  // The colour less 128, as signed bytes.
  const __m256i c = _mm256_xor_si256(Load32(colour + k * kCellStepBytes), bias);
  dest += k * kCellStepBytes;
  for (size_t r = 0; r < rows; ++r, dest += destStride, weights += kCellPixels) {
    const __m256i w = StepWeights(weights, k, shuffle);
    if (_mm256_testz_si256(w, w)) continue;
    const __m256i a = Load32(dest);
    __m256i blended;
    if constexpr (kBlack) {
      // (a x (255 - w)) >> 8 as the high half of (a << 8) x (255 - w), a in the high byte of
      // each 16-bit lane: the result lands in the low byte.
      const __m256i inverse = _mm256_xor_si256(w, _mm256_set1_epi8(-1));  // 255 - w
      const __m256i even = _mm256_mulhi_epu16(_mm256_slli_epi16(a, 8), Even(inverse));
      const __m256i odd =
          _mm256_mulhi_epu16(_mm256_andnot_si256(_mm256_set1_epi16(0x00ff), a), Odd(inverse));
      blended = _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
    } else {
      // (255 - w) x (a - 128) + w x (c - 128) pairs up unsigned weights with signed bytes for
      // one multiply-add per 16-bit lane: the true sum less 128 x 255, which lies within
      // -32 640 to 32 385, so the lane holds it unsaturated; adding 32 640 back gives the sum.
      const __m256i inverse = _mm256_xor_si256(w, _mm256_set1_epi8(-1));  // 255 - w
      const __m256i signedA = _mm256_xor_si256(a, bias);
      const __m256i unbias = _mm256_set1_epi16(128 * 255);
      const __m256i low = _mm256_add_epi16(
          _mm256_maddubs_epi16(_mm256_unpacklo_epi8(inverse, w), _mm256_unpacklo_epi8(signedA, c)),
          unbias);
      const __m256i high = _mm256_add_epi16(
          _mm256_maddubs_epi16(_mm256_unpackhi_epi8(inverse, w), _mm256_unpackhi_epi8(signedA, c)),
          unbias);
      blended = _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
    }
    const __m256i keep = _mm256_cmpeq_epi64(w, _mm256_setzero_si256());
    Store32(dest, _mm256_blendv_epi8(blended, a, keep));
  }
}

void BlendRows(uint8_t* dest, size_t destStride, const uint8_t* colour, const uint8_t* weights,
               size_t rows, int firstStep, int endStep) {
  bool black = true;
  for (int k = firstStep; k < endStep && black; ++k) {
    const __m256i c = Load32(colour + k * kCellStepBytes);
    black = _mm256_testz_si256(c, c);
  }
  // Step by step, so that each step's colour and shuffle are set up once for all the rows;
  // every byte is its own sum, so the order gives the same bytes.
  for (int k = firstStep; k < endStep; ++k) {
    if (black) {
      StepRows<true>(dest, destStride, colour, weights, rows, k);
    } else {
      StepRows<false>(dest, destStride, colour, weights, rows, k);
    }
  }
}

__m128i Load16(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
void Store16(uint8_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Each row's middle 64 bytes are stored on 32-byte boundaries of the destination and the ends
// around them overlap it: a store that straddles two cache lines costs about two, and three
// unaligned 32-byte stores straddle one or two.
void CopyRows(uint8_t* dest, size_t destStride, const uint8_t* src, size_t srcStride, size_t rows) {
  for (size_t r = 0; r < rows; ++r, dest += destStride, src += srcStride) {
    const size_t o = (32 - (reinterpret_cast<uintptr_t>(dest) & 31)) & 31;
    if (o == 0) {
      const __m256i a = Load32(src), b = Load32(src + 32), c = Load32(src + 64);
      Store32(dest, a);
      Store32(dest + 32, b);
      Store32(dest + 64, c);
    } else if (o <= 16) {
      const __m128i head = Load16(src);
      const __m256i a = Load32(src + o), b = Load32(src + o + 32), tail = Load32(src + 64);
      Store16(dest, head);
      Store32(dest + o, a);
      Store32(dest + o + 32, b);
      Store32(dest + 64, tail);
    } else {
      const __m256i head = Load32(src), a = Load32(src + o), b = Load32(src + o + 32);
      const __m128i tail = Load16(src + 80);
      Store32(dest, head);
      Store32(dest + o, a);
      Store32(dest + o + 32, b);
      Store16(dest + 80, tail);
    }
  }
}

constexpr CellKernels kAvx2{BlendRows, CopyRows};

}  // namespace

const CellKernels* Avx2CellKernels() {
  return &kAvx2;
}

}  // namespace qe

#else

namespace qe {
const CellKernels* Avx2CellKernels() {
  return nullptr;
}
}  // namespace qe

#endif
