// The references of the blend benchmarks: every byte of two (or three) frames read and one
// written, nothing else, 16 bytes a step (the compiler's plain vectors, no arithmetic to speak
// of) so that they run at the speed of the memory rather than of a byte loop.
#pragma once
#include <cstdint>
#include <cstring>

#include "gfx/bitmap.h"

namespace qe::bench {

using Word = uint8_t __attribute__((vector_size(16)));

inline Word Load(const uint8_t* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

inline void PlainLoop(const Bitmap& a, const Bitmap& b, Bitmap& out) {
  const int bytes = out.width() * 3;
  for (int y = 0; y < out.height(); ++y) {
    const uint8_t* ra = a.Row(y);
    const uint8_t* rb = b.Row(y);
    uint8_t* ro = out.Row(y);
    for (int i = 0; i + 16 <= bytes; i += 16) {
      const Word w = Load(ra + i) | Load(rb + i);
      std::memcpy(ro + i, &w, sizeof w);
    }
  }
}

inline void PlainLoop3(const Bitmap& a, const Bitmap& b, const Bitmap& m, Bitmap& out) {
  const int bytes = out.width() * 3;
  for (int y = 0; y < out.height(); ++y) {
    const uint8_t* ra = a.Row(y);
    const uint8_t* rb = b.Row(y);
    const uint8_t* rm = m.Row(y);
    uint8_t* ro = out.Row(y);
    for (int i = 0; i + 16 <= bytes; i += 16) {
      const Word w = Load(ra + i) | Load(rb + i) | Load(rm + i);
      std::memcpy(ro + i, &w, sizeof w);
    }
  }
}

}  // namespace qe::bench
