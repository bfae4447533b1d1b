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

// a x (255 - m) + b x m in one byte multiply-add: 255 - m and m interleaved as the unsigned
// factors, a - 128 and b - 128 (`aSigned`, `bSigned`: the bytes with their top bit flipped)
// as the signed ones. The lane then holds the sum less 128 x 255, within -32 640 to 32 385,
// so it never saturates; adding 32 640 back gives the sum (at most 65 025) as an unsigned
// lane, and its high byte (at most 254) packs exactly.
__m256i MaskMixSigned32(__m256i aSigned, __m256i bSigned, __m256i m) {
  const __m256i inverse = _mm256_xor_si256(m, _mm256_set1_epi8(-1));  // 255 - m
  const __m256i bias = _mm256_set1_epi16(128 * 255);
  const __m256i low = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(inverse, m),
                                           _mm256_unpacklo_epi8(aSigned, bSigned));
  const __m256i high = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(inverse, m),
                                            _mm256_unpackhi_epi8(aSigned, bSigned));
  return _mm256_packus_epi16(_mm256_srli_epi16(_mm256_add_epi16(low, bias), 8),
                             _mm256_srli_epi16(_mm256_add_epi16(high, bias), 8));
}

__m256i Signed(__m256i v) {
  return _mm256_xor_si256(v, _mm256_set1_epi8(-128));
}

__m256i MaskMix32(__m256i a, __m256i b, __m256i m) {
  return MaskMixSigned32(Signed(a), Signed(b), m);
}

// q + floor((p - q) x w / 256) modulo 256 in 16-bit lanes, as in the SSE2 loops.
__m256i Mix32(__m256i p, __m256i q, __m256i w) {
  const __m256i even = _mm256_mullo_epi16(_mm256_sub_epi16(Even(p), Even(q)), w);
  const __m256i odd = _mm256_mullo_epi16(_mm256_sub_epi16(Odd(p), Odd(q)), w);
  return _mm256_add_epi8(q, Join(even, odd));
}

// floor((x - y) x v / 256) for v 1 to 127, and -v for the other: the bytes of x and y
// interleaved and multiplied by v and -v in one step, whose sums (at most 255 x 127 either
// way) fit a 16-bit lane; the quotients (-128 to 126) fit a signed byte, so the pack is
// exact. `weights` holds v and -v in every 16-bit lane.
__m256i WeightedDifference32(__m256i x, __m256i y, __m256i weights) {
  const __m256i low = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(x, y), weights);
  const __m256i high = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(x, y), weights);
  return _mm256_packs_epi16(_mm256_srai_epi16(low, 8), _mm256_srai_epi16(high, 8));
}

__m256i Scale32(__m256i src, __m256i v) {
  return Join(_mm256_mullo_epi16(Even(src), v), _mm256_mullo_epi16(Odd(src), v));
}

// The bytes a row loop first hands to the SSE2 loops so that its 32-byte steps write on
// 32-byte boundaries (at most `limit`). The rows of a picture allocated on its own mostly
// start 16 bytes past one, and 32-byte steps there cross a cache line every other time in
// every row they read and write; rows that share the output's offset are aligned with it.
size_t BytesToBoundary(const uint8_t* out, size_t limit) {
  const size_t bytes = (32 - (reinterpret_cast<uintptr_t>(out) & 31)) & 31;
  return bytes < limit ? bytes : limit;
}

// Below 128 the result is q + floor((p - q) x w / 256), above it p + floor((q - p) x
// (256 - w) / 256): either weight fits a signed byte, so one byte multiply-add gives the
// difference. 0, 128 and 256 take the 16-bit lanes.
void Mix(const uint8_t* p, const uint8_t* q, uint8_t* out, size_t bytes, int w) {
  size_t i = BytesToBoundary(out, bytes);
  Sse2BlendKernels()->mix(p, q, out, i, w);
  if (w > 0 && w < 256 && w != 128) {
    const bool low = w < 128;
    const int v = low ? w : 256 - w;
    const __m256i weights = _mm256_set1_epi16(static_cast<short>((v & 0xff) | ((-v & 0xff) << 8)));
    const uint8_t* x = low ? p : q;
    const uint8_t* y = low ? q : p;
    for (; i + 32 <= bytes; i += 32) {
      const __m256i base = Load32(y + i);
      Store32(out + i, _mm256_add_epi8(base, WeightedDifference32(Load32(x + i), base, weights)));
    }
  } else {
    const __m256i weight = _mm256_set1_epi16(static_cast<short>(w));
    for (; i + 32 <= bytes; i += 32) Store32(out + i, Mix32(Load32(p + i), Load32(q + i), weight));
  }
  Sse2BlendKernels()->mix(p + i, q + i, out + i, bytes - i, w);
}

void MaskMix(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out, size_t bytes) {
  size_t i = BytesToBoundary(out, bytes);
  Sse2BlendKernels()->maskMix(a, b, m, out, i);
  // Two independent steps a turn keep more multiply-adds in flight.
  for (; i + 64 <= bytes; i += 64) {
    const __m256i first = MaskMix32(Load32(a + i), Load32(b + i), Load32(m + i));
    const __m256i second = MaskMix32(Load32(a + i + 32), Load32(b + i + 32), Load32(m + i + 32));
    Store32(out + i, first);
    Store32(out + i + 32, second);
  }
  for (; i + 32 <= bytes; i += 32) {
    Store32(out + i, MaskMix32(Load32(a + i), Load32(b + i), Load32(m + i)));
  }
  Sse2BlendKernels()->maskMix(a + i, b + i, m + i, out + i, bytes - i);
}

// Asks for the cache line `ahead` bytes past p. A hint only: it never faults, so it may
// point past the row.
void Prefetch(const uint8_t* p, size_t ahead) {
  _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(p) + ahead), _MM_HINT_T0);
}

// How far ahead a span asks for its picture and mask: about the next row of an 800-pixel
// picture. An overlay's picture holds its image and mask side by side in each row, so each
// of the two is read in pieces of half a row, which the processor's own prefetching follows
// poorly when the picture is not in the cache (nearer distances gain less).
constexpr size_t kSpanAhead = 4096;

void MaskSpan(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out, size_t groups) {
  const __m256i zero = _mm256_setzero_si256();
  const bool inPlace = out == a;
  // Whole groups only: the boundary is reached in groups when the output starts on 8 bytes.
  const size_t head = BytesToBoundary(out, groups * 8);
  size_t g = head % 8 == 0 ? head / 8 : 0;
  Sse2BlendKernels()->maskSpan(a, b, m, out, g);
  for (; g + 4 <= groups; g += 4) {
    const size_t i = g * 8;
    if ((i & 32) == 0) {  // once a 64-byte line
      Prefetch(b + i, kSpanAhead);
      Prefetch(m + i, kSpanAhead);
    }
    const __m256i mask = Load32(m + i);
    // All ones in the 64-bit lane of every group whose mask is entirely 0. Its byte signs
    // tell whether the whole step is kept, more cheaply than a separate test of the mask.
    const __m256i keep = _mm256_cmpeq_epi64(mask, zero);
    if (_mm256_movemask_epi8(keep) == -1) {
      if (!inPlace) Store32(out + i, Load32(a + i));
      continue;
    }
    const __m256i source = Load32(a + i);
    Store32(out + i, _mm256_blendv_epi8(MaskMix32(source, Load32(b + i), mask), source, keep));
  }
  if (g == groups) return;
  const size_t i = g * 8;
  Sse2BlendKernels()->maskSpan(a + i, b + i, m + i, out + i, groups - g);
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
