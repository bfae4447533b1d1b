// A 24-bit picture: rows top to bottom, each pixel blue, green, red, rows padded to a
// multiple of four bytes. Every off-screen frame of the engine is one of these.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/limits.h"
#include "gfx/zeroed_bytes.h"
#include "platform/result.h"

namespace qe {

// The largest picture the engine holds, whatever a file states or the engine asks for: no side
// longer than `side` pixels and no more than `bytes` bytes of pixel rows. Every picture size,
// row length and byte count computed from a file is checked against this before anything is
// allocated.
struct BitmapLimit {
  int64_t side;
  int64_t bytes;
};
inline constexpr BitmapLimit kBitmapLimit{kPictureMaxSide, kPictureMaxBytes};

// The checked geometry of a picture.
struct BitmapSize {
  int width = 0;
  int height = 0;
  int stride = 0;    // bytes per row: three per pixel, padded to a multiple of four
  size_t bytes = 0;  // stride * height
};

// What is wrong with a width x height picture, or nullptr when it may be created: both sides
// 1 to kBitmapLimit.side and its padded rows within kBitmapLimit.bytes. Any 64-bit inputs are
// safe.
constexpr const char* BitmapSizeProblem(int64_t width, int64_t height) {
  if (width < 1 || height < 1) return "a picture side is zero or negative";
  if (width > kBitmapLimit.side || height > kBitmapLimit.side) return "a picture side is too long";
  // Both sides are at most kBitmapLimit.side here, so the product fits easily in 64 bits.
  const int64_t stride = (width * 3 + 3) & ~int64_t{3};
  if (stride * height > kBitmapLimit.bytes) return "a picture is too large";
  return nullptr;
}

// The geometry of a width x height picture, or the reason it cannot be created.
Result<BitmapSize> CheckBitmapSize(int64_t width, int64_t height);

// The byte count of `rows` rows of `stride` bytes as a file states them (a row length of its
// own, a mask plane), or an error when either is negative or the product passes
// kBitmapLimit.bytes.
Result<size_t> CheckPixelBytes(int64_t stride, int64_t rows);

class Bitmap {
 public:
  // An empty bitmap: no pixels, no rows.
  Bitmap() = default;

  // Gives the bitmap the size and makes every pixel black. A size CheckBitmapSize refuses
  // leaves the bitmap empty and returns the reason.
  Status Resize(int64_t width, int64_t height);
  // Makes the bitmap empty and frees its pixels.
  void Clear();
  void Fill(uint8_t blue, uint8_t green, uint8_t red);

  bool empty() const { return pixels_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return stride_; }
  // Row y (stride() bytes), or nullptr for a row outside the picture.
  uint8_t* Row(int y) { return InRows(y) ? RowAt(y) : nullptr; }
  const uint8_t* Row(int y) const { return InRows(y) ? RowAt(y) : nullptr; }
  // The three bytes of pixel (x, y), or nullptr for a pixel outside the picture.
  uint8_t* Pixel(int x, int y) { return InColumns(x) && InRows(y) ? RowAt(y) + x * 3 : nullptr; }
  const uint8_t* Pixel(int x, int y) const {
    return InColumns(x) && InRows(y) ? RowAt(y) + x * 3 : nullptr;
  }
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }

 private:
  bool InRows(int y) const { return y >= 0 && y < height_; }
  bool InColumns(int x) const { return x >= 0 && x < width_; }
  uint8_t* RowAt(int y) { return pixels_.data() + static_cast<size_t>(y) * stride_; }
  const uint8_t* RowAt(int y) const { return pixels_.data() + static_cast<size_t>(y) * stride_; }

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  ZeroedBytes pixels_;
};

}  // namespace qe
