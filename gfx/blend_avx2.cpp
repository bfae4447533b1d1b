// The AVX2 loops: 32 bytes a step, the rest handed to the SSE2 loops. This file alone is
// built for AVX2, so it includes nothing but the intrinsics: an inline library function
// built here could be picked by the linker for the whole program and run on a processor
// without AVX2.
#include "gfx/blend_kernels.h"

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

// The even and odd bytes are worked in the halves of 16-bit lanes as in the SSE2 loops.
__m256i Even(__m256i v) {
  return _mm256_and_si256(v, _mm256_set1_epi16(0x00ff));
}
__m256i Odd(__m256i v) {
  return _mm256_srli_epi16(v, 8);
}
__m256i Join(__m256i evenSums, __m256i oddSums) {
  return _mm256_or_si256(_mm256_srli_epi16(evenSums, 8),
                         _mm256_andnot_si256(_mm256_set1_epi16(0x00ff), oddSums));
}

__m256i MaskSums(__m256i a, __m256i b, __m256i m) {
  return _mm256_add_epi16(_mm256_sub_epi16(_mm256_slli_epi16(a, 8), a),
                          _mm256_mullo_epi16(_mm256_sub_epi16(b, a), m));
}

__m256i Mix32(__m256i p, __m256i q, __m256i w2) {
  const __m256i even = _mm256_add_epi16(
      Even(q), _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(Even(p), Even(q)), 7), w2));
  const __m256i odd = _mm256_add_epi16(
      Odd(q), _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(Odd(p), Odd(q)), 7), w2));
  return _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
}

__m256i MaskMix32(__m256i a, __m256i b, __m256i m) {
  return Join(MaskSums(Even(a), Even(b), Even(m)), MaskSums(Odd(a), Odd(b), Odd(m)));
}

__m256i Scale32(__m256i src, __m256i v) {
  return Join(_mm256_mullo_epi16(Even(src), v), _mm256_mullo_epi16(Odd(src), v));
}

void Mix(const uint8_t* p, const uint8_t* q, uint8_t* out, size_t bytes, int w) {
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(w * 2));
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) Store32(out + i, Mix32(Load32(p + i), Load32(q + i), weight));
  Sse2BlendKernels()->mix(p + i, q + i, out + i, bytes - i, w);
}

void MaskMix(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out, size_t bytes) {
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    Store32(out + i, MaskMix32(Load32(a + i), Load32(b + i), Load32(m + i)));
  }
  Sse2BlendKernels()->maskMix(a + i, b + i, m + i, out + i, bytes - i);
}

void MaskSpan(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out, size_t groups) {
  const __m256i zero = _mm256_setzero_si256();
  const bool inPlace = out == a;
  size_t g = 0;
  for (; g + 4 <= groups; g += 4) {
    const size_t i = g * 8;
    const __m256i mask = Load32(m + i);
    if (_mm256_testz_si256(mask, mask)) {
      if (!inPlace) Store32(out + i, Load32(a + i));
      continue;
    }
    const __m256i source = Load32(a + i);
    __m256i blended = MaskMix32(source, Load32(b + i), mask);
    // All ones in the 64-bit lane of every group whose mask is entirely 0.
    const __m256i keep = _mm256_cmpeq_epi64(mask, zero);
    blended = _mm256_blendv_epi8(blended, source, keep);
    Store32(out + i, blended);
  }
  if (g == groups) return;
  const size_t i = g * 8;
  Sse2BlendKernels()->maskSpan(a + i, b + i, m + i, out + i, groups - g);
}

// MaskMix32 with b's halves worked out once for many rows.
__m256i MaskMixHalves32(__m256i a, __m256i bEven, __m256i bOdd, __m256i m) {
  return Join(MaskSums(Even(a), bEven, Even(m)), MaskSums(Odd(a), bOdd, Odd(m)));
}

// MaskMix32 with b = 0: (a x (255 - m)) >> 8, one product per half.
__m256i Darken32(__m256i a, __m256i m) {
  const __m256i inverse = _mm256_xor_si256(m, _mm256_set1_epi8(-1));  // 255 - m
  return Join(_mm256_mullo_epi16(Even(a), Even(inverse)), _mm256_mullo_epi16(Odd(a), Odd(inverse)));
}

// One 32-byte step of an in-place span: untouched when the mask is all 0, and the groups whose
// mask is all 0 kept.
template <typename Blend>
void MaskStep32(uint8_t* dest, const uint8_t* mask, Blend blend) {
  const __m256i m = Load32(mask);
  if (_mm256_testz_si256(m, m)) return;
  const __m256i source = Load32(dest);
  const __m256i keep = _mm256_cmpeq_epi64(m, _mm256_setzero_si256());
  Store32(dest, _mm256_blendv_epi8(blend(source, m), source, keep));
}

// Column by column, so that each 32 bytes of the colour are split once for all the rows; every
// byte is its own sum, so the order gives the same bytes. A black colour (the shadow of a
// glyph) needs one product instead of two.
void MaskRows(uint8_t* dest, size_t destStride, const uint8_t* colour, const uint8_t* mask,
              size_t maskStride, size_t groups, size_t rows) {
  const size_t steps = groups / 4;
  bool black = true;
  for (size_t k = 0; k < steps && black; ++k) {
    const __m256i c = Load32(colour + k * 32);
    black = _mm256_testz_si256(c, c);
  }
  for (size_t k = 0; k < steps; ++k) {
    const size_t at = k * 32;
    if (black) {
      for (size_t r = 0; r < rows; ++r) {
        MaskStep32(dest + r * destStride + at, mask + r * maskStride + at, Darken32);
      }
      continue;
    }
    const __m256i c = Load32(colour + at);
    const __m256i cEven = Even(c), cOdd = Odd(c);
    for (size_t r = 0; r < rows; ++r) {
      MaskStep32(dest + r * destStride + at, mask + r * maskStride + at,
                 [&](__m256i a, __m256i m) { return MaskMixHalves32(a, cEven, cOdd, m); });
    }
  }
  if (steps * 4 == groups) return;
  const size_t at = steps * 32;
  for (size_t r = 0; r < rows; ++r) {
    uint8_t* d = dest + r * destStride + at;
    Sse2BlendKernels()->maskSpan(d, colour + at, mask + r * maskStride + at, d, groups - steps * 4);
  }
}

void Scale(const uint8_t* src, uint8_t* out, size_t bytes, int v) {
  const __m256i factor = _mm256_set1_epi16(static_cast<short>(v));
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) Store32(out + i, Scale32(Load32(src + i), factor));
  Sse2BlendKernels()->scale(src + i, out + i, bytes - i, v);
}

void Add(const uint8_t* src, uint8_t* out, size_t bytes, uint8_t c) {
  const __m256i constant = _mm256_set1_epi8(static_cast<char>(c));
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) Store32(out + i, _mm256_adds_epu8(Load32(src + i), constant));
  Sse2BlendKernels()->add(src + i, out + i, bytes - i, c);
}

void Subtract(const uint8_t* src, uint8_t* out, size_t bytes, uint8_t c) {
  const __m256i constant = _mm256_set1_epi8(static_cast<char>(c));
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) Store32(out + i, _mm256_subs_epu8(Load32(src + i), constant));
  Sse2BlendKernels()->subtract(src + i, out + i, bytes - i, c);
}

constexpr BlendKernels kAvx2{Mix, MaskMix, MaskSpan, MaskRows, Scale, Add, Subtract};

}  // namespace

const BlendKernels* Avx2BlendKernels() {
  return &kAvx2;
}

}  // namespace qe

#else

namespace qe {
const BlendKernels* Avx2BlendKernels() {
  return nullptr;
}
}  // namespace qe

#endif
