// The reference loops: one byte at a time, straight from the formulas.
#include <cstring>

#include "gfx/blend_kernels.h"

namespace qe {

namespace {

// The weights add up to 256, so w = 256 gives p exactly and w = 0 gives q. With p = 200, q = 100,
// w = 64: (12800 + 19200) >> 8 = 125.
void Mix(const uint8_t* p, const uint8_t* q, uint8_t* out, size_t bytes, int w) {
  const unsigned wp = static_cast<unsigned>(w);
  const unsigned wq = 256u - wp;
  for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>((p[i] * wp + q[i] * wq) >> 8);
}

// These weights add up to 255 but the shift divides by 256, so a zero mask still darkens: a = 200
// gives 51000 >> 8 = 199.
void MaskMix(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) {
    const unsigned mask = m[i];
    out[i] = static_cast<uint8_t>((a[i] * (255u - mask) + b[i] * mask) >> 8);
  }
}

void MaskSpan(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out, size_t groups) {
  for (size_t g = 0; g < groups; ++g, a += 8, b += 8, m += 8, out += 8) {
    uint64_t mask;
    std::memcpy(&mask, m, 8);
    // One nonzero mask byte sends the whole group through MaskMix, including its zero-mask bytes;
    // only an all-zero group escapes the darkening.
    if (mask != 0) {
      MaskMix(a, b, m, out, 8);
    } else if (out != a) {
      std::memcpy(out, a, 8);
    }
  }
}

void Scale(const uint8_t* src, uint8_t* out, size_t bytes, int v) {
  const unsigned factor = static_cast<unsigned>(v);
  for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>((src[i] * factor) >> 8);
}

void Add(const uint8_t* src, uint8_t* out, size_t bytes, uint8_t c) {
  for (size_t i = 0; i < bytes; ++i) {
    const unsigned sum = src[i] + unsigned{c};
    out[i] = static_cast<uint8_t>(sum > 255 ? 255 : sum);
  }
}

void Subtract(const uint8_t* src, uint8_t* out, size_t bytes, uint8_t c) {
  for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(src[i] > c ? src[i] - c : 0);
}

// Filled by position, so the order must follow the fields of BlendKernels. Add and Subtract share
// a signature, and swapping them would still compile.
constexpr BlendKernels kScalar{Mix, MaskMix, MaskSpan, Scale, Add, Subtract};

}  // namespace

const BlendKernels& ScalarBlendKernels() {
  return kScalar;
}

}  // namespace qe
