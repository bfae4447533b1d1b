/*
 * Validates picture dimensions and manages a bitmap's pixel memory. Resize takes its geometry from
 * CheckBitmapSize, which narrows to int only after both sides and the padded byte total have
 * passed the limits. CheckPixelBytes applies the same byte limit to rows whose length need not
 * match a bitmap's own stride.
 */
#include "gfx/bitmap.h"

namespace qe {

Result<BitmapSize> CheckBitmapSize(int64_t width, int64_t height) {
  if (const char* problem = BitmapSizeProblem(width, height)) {
    return Error{std::string(problem) + " (" + std::to_string(width) + " x " +
                 std::to_string(height) + ")"};
  }
  BitmapSize size;
  size.width = static_cast<int>(width);
  size.height = static_cast<int>(height);
  // Adding 3 and clearing the low two bits rounds up to a multiple of four: width 5 gives 15 + 3 =
  // 18, then 16.
  size.stride = static_cast<int>((width * 3 + 3) & ~int64_t{3});
  size.bytes = static_cast<size_t>(size.stride) * static_cast<size_t>(size.height);
  return size;
}

Result<size_t> CheckPixelBytes(int64_t stride, int64_t rows) {
  if (stride < 0 || rows < 0) return Error{"a row length or row count is negative"};
  // Dividing instead of multiplying keeps any 64-bit pair from overflowing.
  if (stride != 0 && rows > kBitmapLimit.bytes / stride) {
    return Error{"picture rows are too large (" + std::to_string(rows) + " rows of " +
                 std::to_string(stride) + " bytes)"};
  }
  return static_cast<size_t>(stride * rows);
}

Status Bitmap::Resize(int64_t width, int64_t height) {
  const Result<BitmapSize> size = CheckBitmapSize(width, height);
  if (!size) {
    Clear();
    return Error{size.error()};
  }
  width_ = size->width;
  height_ = size->height;
  stride_ = size->stride;
  // Fresh zero bytes: a new block is black without writing it.
  pixels_ = ZeroedBytes(size->bytes);
  return Ok{};
}

void Bitmap::Clear() {
  width_ = height_ = stride_ = 0;
  pixels_ = ZeroedBytes();
}

void Bitmap::Fill(uint8_t blue, uint8_t green, uint8_t red) {
  // Only width_ pixels are written in each row, so the padding bytes keep their value.
  for (int y = 0; y < height_; ++y) {
    uint8_t* p = RowAt(y);
    for (int x = 0; x < width_; ++x, p += 3) {
      p[0] = blue;
      p[1] = green;
      p[2] = red;
    }
  }
}

}  // namespace qe
