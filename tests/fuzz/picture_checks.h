// Checks shared by the picture targets.
#pragma once
#include <cstdint>
#include <cstring>

#include "gfx/bitmap.h"
#include "tests/fuzz/fuzz_check.h"

namespace qe::fuzz {

// The fuzzer runs many inputs a second only on pictures of moderate size; a header that claims
// more than this is skipped (the size checks themselves are the bitmap's, tested on their own).
constexpr int64_t kMaxFuzzedPixels = int64_t{1} << 20;

// The encoder searches its matches thoroughly; only pictures up to this size go round the
// codec (decoded, encoded again, decoded back).
constexpr int64_t kMaxRoundTripPixels = 64 * 64;

// Whether two bitmaps hold the same picture, padding bytes aside.
inline bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.Row(y), b.Row(y), static_cast<size_t>(a.width()) * 3) != 0) return false;
  }
  return true;
}

// A small bitmap with a pattern that a refused picture must leave as it is.
inline Bitmap PatternBitmap() {
  Bitmap bitmap;
  QE_FUZZ_CHECK(bitmap.Resize(3, 2).ok());
  bitmap.Fill(0x12, 0x34, 0x56);
  return bitmap;
}

}  // namespace qe::fuzz
