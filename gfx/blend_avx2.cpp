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

// Unpacking and packing both work within each 128-bit lane, so the bytes come back in order.
__m256i Mix32(__m256i p, __m256i q, __m256i wp, __m256i wq) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), wp),
                                _mm256_mullo_epi16(_mm256_unpacklo_epi8(q, zero), wq));
  __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), wp),
                                _mm256_mullo_epi16(_mm256_unpackhi_epi8(q, zero), wq));
  return _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8));
}

__m256i MaskMix32(__m256i a, __m256i b, __m256i m) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i inverse = _mm256_xor_si256(m, _mm256_set1_epi8(-1));
  __m256i lo = _mm256_add_epi16(
      _mm256_mullo_epi16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(inverse, zero)),
      _mm256_mullo_epi16(_mm256_unpacklo_epi8(b, zero), _mm256_unpacklo_epi8(m, zero)));
  __m256i hi = _mm256_add_epi16(
      _mm256_mullo_epi16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(inverse, zero)),
      _mm256_mullo_epi16(_mm256_unpackhi_epi8(b, zero), _mm256_unpackhi_epi8(m, zero)));
  return _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8));
}

void Mix(const uint8_t* p, const uint8_t* q, uint8_t* out, size_t bytes, int w) {
  const __m256i wp = _mm256_set1_epi16(static_cast<short>(w));
  const __m256i wq = _mm256_set1_epi16(static_cast<short>(256 - w));
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) Store32(out + i, Mix32(Load32(p + i), Load32(q + i), wp, wq));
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
  const size_t i = g * 8;
  Sse2BlendKernels()->maskSpan(a + i, b + i, m + i, out + i, groups - g);
}

void Scale(const uint8_t* src, uint8_t* out, size_t bytes, int v) {
  const __m256i factor = _mm256_set1_epi16(static_cast<short>(v));
  const __m256i zero = _mm256_setzero_si256();
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    const __m256i s = Load32(src + i);
    __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), factor);
    __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), factor);
    Store32(out + i, _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8)));
  }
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

constexpr BlendKernels kAvx2{Mix, MaskMix, MaskSpan, Scale, Add, Subtract};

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
