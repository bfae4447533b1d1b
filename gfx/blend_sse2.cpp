// The SSE2 loops: 16 bytes a step with the products in 16-bit lanes, then one 8-byte step,
// then the reference loop for the last few bytes. Every sum of two products is at most
// 65 280, so the 16-bit lanes hold it exactly and the results match the reference.
#include "gfx/blend_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace qe {

namespace {

__m128i Load16(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
__m128i Load8(const uint8_t* p) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}
void Store16(uint8_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
void Store8(uint8_t* p, __m128i v) {
  _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v);
}

// (p x wp + q x wq) >> 8 per byte, the weights in every 16-bit lane.
__m128i Mix16(__m128i p, __m128i q, __m128i wp, __m128i wq) {
  const __m128i zero = _mm_setzero_si128();
  __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), wp),
                             _mm_mullo_epi16(_mm_unpacklo_epi8(q, zero), wq));
  __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), wp),
                             _mm_mullo_epi16(_mm_unpackhi_epi8(q, zero), wq));
  return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}

// (a x (255 - m) + b x m) >> 8 per byte.
__m128i MaskMix16(__m128i a, __m128i b, __m128i m) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i inverse = _mm_xor_si128(m, _mm_set1_epi8(-1));
  __m128i lo =
      _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(inverse, zero)),
                    _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(m, zero)));
  __m128i hi =
      _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(inverse, zero)),
                    _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(m, zero)));
  return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}

__m128i Scale16(__m128i src, __m128i v) {
  const __m128i zero = _mm_setzero_si128();
  __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), v);
  __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), v);
  return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}

void Mix(const uint8_t* p, const uint8_t* q, uint8_t* out, size_t bytes, int w) {
  const __m128i wp = _mm_set1_epi16(static_cast<short>(w));
  const __m128i wq = _mm_set1_epi16(static_cast<short>(256 - w));
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16) Store16(out + i, Mix16(Load16(p + i), Load16(q + i), wp, wq));
  if (i + 8 <= bytes) {
    Store8(out + i, Mix16(Load8(p + i), Load8(q + i), wp, wq));
    i += 8;
  }
  ScalarBlendKernels().mix(p + i, q + i, out + i, bytes - i, w);
}

void MaskMix(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out, size_t bytes) {
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16) {
    Store16(out + i, MaskMix16(Load16(a + i), Load16(b + i), Load16(m + i)));
  }
  if (i + 8 <= bytes) {
    Store8(out + i, MaskMix16(Load8(a + i), Load8(b + i), Load8(m + i)));
    i += 8;
  }
  ScalarBlendKernels().maskMix(a + i, b + i, m + i, out + i, bytes - i);
}

void MaskSpan(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out, size_t groups) {
  const __m128i zero = _mm_setzero_si128();
  const bool inPlace = out == a;
  const size_t bytes = groups * 8;
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16) {
    const __m128i mask = Load16(m + i);
    // One bit per mask byte that is 0; a group is skipped when its 8 bits are all set.
    const int zeroBytes = _mm_movemask_epi8(_mm_cmpeq_epi8(mask, zero));
    if (zeroBytes == 0xFFFF) {
      if (!inPlace) Store16(out + i, Load16(a + i));
      continue;
    }
    const __m128i source = Load16(a + i);
    __m128i blended = MaskMix16(source, Load16(b + i), mask);
    const bool keepLow = (zeroBytes & 0xFF) == 0xFF;
    const bool keepHigh = (zeroBytes >> 8) == 0xFF;
    if (keepLow || keepHigh) {
      const __m128i keep = _mm_set_epi64x(keepHigh ? -1 : 0, keepLow ? -1 : 0);
      blended = _mm_or_si128(_mm_and_si128(keep, source), _mm_andnot_si128(keep, blended));
    }
    Store16(out + i, blended);
  }
  if (i < bytes) {
    const __m128i mask = Load8(m + i);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(mask, zero)) != 0xFFFF) {
      Store8(out + i, MaskMix16(Load8(a + i), Load8(b + i), mask));
    } else if (!inPlace) {
      Store8(out + i, Load8(a + i));
    }
  }
}

void Scale(const uint8_t* src, uint8_t* out, size_t bytes, int v) {
  const __m128i factor = _mm_set1_epi16(static_cast<short>(v));
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16) Store16(out + i, Scale16(Load16(src + i), factor));
  if (i + 8 <= bytes) {
    Store8(out + i, Scale16(Load8(src + i), factor));
    i += 8;
  }
  ScalarBlendKernels().scale(src + i, out + i, bytes - i, v);
}

void Add(const uint8_t* src, uint8_t* out, size_t bytes, uint8_t c) {
  const __m128i constant = _mm_set1_epi8(static_cast<char>(c));
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16) Store16(out + i, _mm_adds_epu8(Load16(src + i), constant));
  if (i + 8 <= bytes) {
    Store8(out + i, _mm_adds_epu8(Load8(src + i), constant));
    i += 8;
  }
  ScalarBlendKernels().add(src + i, out + i, bytes - i, c);
}

void Subtract(const uint8_t* src, uint8_t* out, size_t bytes, uint8_t c) {
  const __m128i constant = _mm_set1_epi8(static_cast<char>(c));
  size_t i = 0;
  for (; i + 16 <= bytes; i += 16) Store16(out + i, _mm_subs_epu8(Load16(src + i), constant));
  if (i + 8 <= bytes) {
    Store8(out + i, _mm_subs_epu8(Load8(src + i), constant));
    i += 8;
  }
  ScalarBlendKernels().subtract(src + i, out + i, bytes - i, c);
}

constexpr BlendKernels kSse2{Mix, MaskMix, MaskSpan, Scale, Add, Subtract};

}  // namespace

const BlendKernels* Sse2BlendKernels() {
  return &kSse2;
}

}  // namespace qe

#else

namespace qe {
const BlendKernels* Sse2BlendKernels() {
  return nullptr;
}
}  // namespace qe

#endif
