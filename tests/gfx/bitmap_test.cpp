// Picture sizes are checked against the one picture limit before anything is allocated, and
// the row and pixel accessors never point outside the pixels.
#include "gfx/bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace qe {
namespace {

constexpr int64_t kSide = kBitmapLimit.side;
// The extreme values below feed the checks with sides whose products no longer fit 32 or 64 bits.
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();

// A width whose padded row is exactly 2^14 bytes: with 2^14 rows it fills the byte limit.
constexpr int64_t kFullRowWidth = 5461;
// 5461 x 3 = 16383 bytes, padded to 16384. If either limit changes, this stops the build before
// the boundary cases below can quietly miss the boundary.
static_assert(((kFullRowWidth * 3 + 3) & ~3) * kSide == kBitmapLimit.bytes);

// Covers both limits from each side: a side may be too long although the bytes are few, and two
// allowed sides may still need too many bytes together, as the longest side squared does.
TEST(CheckBitmapSize, AcceptsSizesInsideTheLimitAndRefusesTheRest) {
  struct Case {
    const char* what;
    int64_t width, height;
    bool ok;
    // Row bytes rounded up to a multiple of 4: a width of 5 needs 15 bytes and gets 16, while 800
    // needs 2400 and gets no padding.
    int stride;  // when ok
  } const cases[] = {
      {"one pixel", 1, 1, true, 4},
      {"the scene", 800, 600, true, 2400},
      {"row padding", 5, 2, true, 16},
      {"longest side, one row", kSide, 1, true, int(kSide * 3)},
      {"longest side, one column", 1, kSide, true, 4},
      {"exactly the byte limit", kFullRowWidth, kSide, true, 16384},
      {"one pixel wider than the byte limit", kFullRowWidth + 1, kSide, false, 0},
      {"longest side squared", kSide, kSide, false, 0},
      {"one past the side, wide", kSide + 1, 1, false, 0},
      {"one past the side, tall", 1, kSide + 1, false, 0},
      {"zero width", 0, 600, false, 0},
      {"zero height", 800, 0, false, 0},
      {"negative width", -1, 600, false, 0},
      {"negative height", 800, -600, false, 0},
      {"width * 3 passes 32 bits", kI32Max / 2, 1, false, 0},
      {"largest 32-bit sides", kI32Max, kI32Max, false, 0},
      {"past 32 bits", int64_t{1} << 32, 1, false, 0},
      {"largest 64-bit sides", kI64Max, kI64Max, false, 0},
      {"smallest 64-bit sides", kI64Min, kI64Min, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result<BitmapSize> size = CheckBitmapSize(c.width, c.height);
    // Has to come before the fields are read, since a refused size holds an error and no value.
    ASSERT_EQ(size.ok(), c.ok) << size.error();
    // The two checks must agree: BitmapSizeProblem returns null exactly for the sizes that
    // CheckBitmapSize accepts.
    EXPECT_EQ(BitmapSizeProblem(c.width, c.height) == nullptr, c.ok);
    if (!c.ok) {
      EXPECT_FALSE(size.error().empty());
      continue;
    }
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(size->height, c.height);
    EXPECT_EQ(size->stride, c.stride);
    // The byte count includes the padding, so 5 x 2 takes 32 bytes and not 30.
    EXPECT_EQ(size->bytes, size_t(c.stride) * size_t(c.height));
    EXPECT_LE(int64_t(size->bytes), kBitmapLimit.bytes);
  }
}

// Unlike a picture size, a zero is accepted here and gives 0 bytes, even beside the largest row
// count. The overflow cases matter because a wrapped product looks harmless: 65536 x 65536 is 0 in
// 32 bits, and the largest 64-bit value squared wraps to 1.
TEST(CheckPixelBytes, StatedRowLengthsAreCheckedWithoutOverflow) {
  struct Case {
    const char* what;
    int64_t stride, rows;
    bool ok;
    size_t bytes;  // when ok
  } const cases[] = {
      {"scene rows", 2400, 600, true, 1440000},
      {"nothing", 0, 0, true, 0},
      {"no bytes per row", 0, kI64Max, true, 0},
      {"exactly the limit", 1 << 14, 1 << 14, true, size_t(kBitmapLimit.bytes)},
      {"one row past the limit", 1 << 14, (1 << 14) + 1, false, 0},
      {"one byte per row past the limit", kBitmapLimit.bytes + 1, 1, false, 0},
      {"product passes 32 bits", 65536, 65536, false, 0},
      {"product passes 64 bits", kI64Max, kI64Max, false, 0},
      {"negative stride", -4, 10, false, 0},
      {"negative rows", 4, -10, false, 0},
      {"smallest 64-bit", kI64Min, kI64Min, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result<size_t> bytes = CheckPixelBytes(c.stride, c.rows);
    // Stops before a refused result is dereferenced.
    ASSERT_EQ(bytes.ok(), c.ok) << bytes.error();
    if (c.ok) {
      EXPECT_EQ(*bytes, c.bytes);
    }
  }
}

// A failed Resize does not keep the old picture: size, stride and pointers all go back to those of
// an empty bitmap.
TEST(Bitmap, ARefusedSizeLeavesTheBitmapEmpty) {
  const std::pair<int64_t, int64_t> refused[] = {
      {0, 10}, {10, 0}, {-5, 10}, {kSide + 1, 1}, {kSide, kSide}, {kI32Max, kI32Max}, {kI64Max, 2}};
  for (auto [width, height] : refused) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    Bitmap bitmap;
    // The bitmap holds a valid picture first, so the checks below prove that the refused call
    // cleared it.
    ASSERT_TRUE(bitmap.Resize(8, 4).ok());
    const Status status = bitmap.Resize(width, height);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(bitmap.empty());
    EXPECT_EQ(bitmap.width(), 0);
    EXPECT_EQ(bitmap.height(), 0);
    EXPECT_EQ(bitmap.stride(), 0);
    EXPECT_EQ(bitmap.Row(0), nullptr);
    EXPECT_EQ(bitmap.Pixel(0, 0), nullptr);
    bitmap.Fill(1, 2, 3);  // filling an empty bitmap touches nothing
  }
}

TEST(Bitmap, ResizeMakesABlackPictureWithPaddedRows) {
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.Resize(5, 3).ok());
  EXPECT_EQ(bitmap.stride(), 16);
  EXPECT_FALSE(bitmap.empty());
  // Leaves colour in the pixels, so the zeros found after the second Resize to the same size
  // cannot be left over from the first.
  bitmap.Fill(1, 2, 3);
  ASSERT_TRUE(bitmap.Resize(5, 3).ok());  // a new size starts black again
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(bitmap.Pixel(x, y)[0], 0);
  }
  bitmap.Clear();
  EXPECT_TRUE(bitmap.empty());
  EXPECT_EQ(bitmap.Row(0), nullptr);
}

TEST(Bitmap, RowsAndPixelsOutsideThePictureAreNull) {
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.Resize(5, 3).ok());
  bitmap.Fill(10, 20, 30);
  const Bitmap& view = bitmap;
  // x = 5 is the telling case: its offset 15 still lies inside the 16-byte row, in the padding,
  // yet Pixel must refuse it because it is no pixel.
  struct Case {
    int x, y;
    bool inside;
  } const cases[] = {
      {0, 0, true},
      {4, 2, true},
      {5, 0, false},
      {0, 3, false},
      {-1, 0, false},
      {0, -1, false},
      {std::numeric_limits<int>::max(), 0, false},
      {0, std::numeric_limits<int>::min(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(view.Pixel(c.x, c.y) != nullptr, c.inside);
    if (c.inside) {
      EXPECT_EQ(view.Pixel(c.x, c.y), view.Row(c.y) + c.x * 3);
      // Fill takes the bytes in the order they are stored, so its third argument lands in byte 2.
      EXPECT_EQ(view.Pixel(c.x, c.y)[2], 30);
    }
  }
  EXPECT_EQ(view.Row(0), view.data());
  // Rows are one stride apart, padding included: 2 x 16 = 32.
  EXPECT_EQ(view.Row(2), view.data() + 32);
  EXPECT_EQ(view.Row(3), nullptr);
  EXPECT_EQ(view.Row(-1), nullptr);
  // The padding bytes after the last pixel of a row are left alone by Fill.
  EXPECT_EQ(view.Row(0)[15], 0);
}

}  // namespace
}  // namespace qe
