// The SSE2 loops: 16 bytes a step (two steps a turn where the rows are long) with the
// products in 16-bit lanes, then one 8-byte step, then the reference loop for the last few
// bytes. Every result is a byte, so it is enough to know it modulo 256: the lanes work modulo
// 2^16, and the high byte of a lane is the quotient by 256 modulo 256 whatever the true value,
// so the results match the reference exactly.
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

// The bytes are worked in two halves without any shuffling: the even bytes in the low half of
// each 16-bit lane and the odd bytes (shifted down) likewise. The high byte of a lane's sum
// is the result: the even half shifts it down, the odd half keeps it where it is.
__m128i LowBytes() {
  return _mm_set1_epi16(0x00ff);
}
__m128i Even(__m128i v) {
  return _mm_and_si128(v, LowBytes());
}
__m128i Odd(__m128i v) {
  return _mm_srli_epi16(v, 8);
}
__m128i Join(__m128i evenSums, __m128i oddSums) {
  return _mm_or_si128(_mm_srli_epi16(evenSums, 8), _mm_andnot_si128(LowBytes(), oddSums));
}

// a x (255 - m) + b x m is 256 x a + ((b - a) x m - a), so the result is
// a + floor(((b - a) x m - a) / 256) modulo 256: the high byte of one product less a, taken
// modulo 2^16, added to a byte by byte.
__m128i MaskMix16(__m128i a, __m128i b, __m128i m) {
  const __m128i aEven = Even(a), aOdd = Odd(a);
  const __m128i even =
      _mm_sub_epi16(_mm_mullo_epi16(_mm_sub_epi16(Even(b), aEven), Even(m)), aEven);
  const __m128i odd = _mm_sub_epi16(_mm_mullo_epi16(_mm_sub_epi16(Odd(b), aOdd), Odd(m)), aOdd);
  return _mm_add_epi8(a, Join(even, odd));
}

// (p x w + q x (256 - w)) >> 8 is q + floor((p - q) x w / 256): the high byte of the product
// of the difference and w modulo 2^16, added to q byte by byte. w is 0 to 256.
__m128i Mix16(__m128i p, __m128i q, __m128i w) {
  const __m128i even = _mm_mullo_epi16(_mm_sub_epi16(Even(p), Even(q)), w);
  const __m128i odd = _mm_mullo_epi16(_mm_sub_epi16(Odd(p), Odd(q)), w);
  return _mm_add_epi8(q, Join(even, odd));
}

__m128i Scale16(__m128i src, __m128i v) {
  return Join(_mm_mullo_epi16(Even(src), v), _mm_mullo_epi16(Odd(src), v));
}

void Mix(const uint8_t* p, const uint8_t* q, uint8_t* out, size_t bytes, int w) {
  const __m128i weight = _mm_set1_epi16(static_cast<short>(w));
  size_t i = 0;
  // Two independent steps a turn keep both multipliers busy.
  for (; i + 32 <= bytes; i += 32) {
    const __m128i first = Mix16(Load16(p + i), Load16(q + i), weight);
    const __m128i second = Mix16(Load16(p + i + 16), Load16(q + i + 16), weight);
    Store16(out + i, first);
    Store16(out + i + 16, second);
  }
  for (; i + 16 <= bytes; i += 16) Store16(out + i, Mix16(Load16(p + i), Load16(q + i), weight));
  if (i + 8 <= bytes) {
    Store8(out + i, Mix16(Load8(p + i), Load8(q + i), weight));
    i += 8;
  }
  ScalarBlendKernels().mix(p + i, q + i, out + i, bytes - i, w);
}

void MaskMix(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out, size_t bytes) {
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32) {
    const __m128i first = MaskMix16(Load16(a + i), Load16(b + i), Load16(m + i));
    const __m128i second = MaskMix16(Load16(a + i + 16), Load16(b + i + 16), Load16(m + i + 16));
    Store16(out + i, first);
    Store16(out + i + 16, second);
  }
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
