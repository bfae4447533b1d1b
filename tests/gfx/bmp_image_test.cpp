// The plain picture reader: the pixel layouts it reads, and the files it refuses before
// allocating anything.
#include "gfx/bmp_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qe {
namespace {

// Stores v lowest byte first, the order BMP header fields use: Put32(b, 14, 40) writes 40, 0, 0, 0
// at offsets 14 to 17. Nothing here grows the vector, so those four bytes must exist already.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// A 3 x 2 picture whose pixel (x, y) is (10x + y, 100 + y, 200 - x) in blue, green, red; an
// 8-bit one indexes a palette whose entry i is that colour of pixel (i % 3, i / 3).
std::vector<uint8_t> File(int bits, bool topDown, int32_t width = 3, int32_t height = 2) {
  const int paletteEntries = bits == 8 ? 6 : 0;
  const size_t headerEnd = 14 + 40 + paletteEntries * 4;
  // The buffer and its pixels stay 3 x 2 whatever width and height say. Those two reach only the
  // header, so a case can claim 16000 x 16000 with a 78-byte file.
  const int w = 3, h = 2;
  // Rows are padded to a multiple of four bytes: at 24 bits (72 + 31) / 32 * 4 = 12 bytes hold
  // nine of pixels, at 8 bits (24 + 31) / 32 * 4 = 4 hold three.
  const size_t rowBytes = (w * bits + 31) / 32 * 4;
  std::vector<uint8_t> b(headerEnd + rowBytes * h, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, static_cast<uint32_t>(headerEnd));
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(width));
  // A negative height marks rows stored top first.
  Put32(b, 22, static_cast<uint32_t>(topDown ? -height : height));
  Put16(b, 26, 1);
  Put16(b, 28, static_cast<uint16_t>(bits));
  Put32(b, 46, static_cast<uint32_t>(paletteEntries));
  for (int i = 0; i < paletteEntries; ++i) {
    const int x = i % 3, y = i / 3;
    b[54 + i * 4] = static_cast<uint8_t>(10 * x + y);
    b[54 + i * 4 + 1] = static_cast<uint8_t>(100 + y);
    b[54 + i * 4 + 2] = static_cast<uint8_t>(200 - x);
  }
  for (int y = 0; y < h; ++y) {
    // Bottom-up files store the last picture row first, so y = 0 lands in file row 1.
    const int fileRow = topDown ? y : h - 1 - y;
    uint8_t* row = b.data() + headerEnd + fileRow * rowBytes;
    for (int x = 0; x < w; ++x) {
      if (bits == 8) {
        row[x] = static_cast<uint8_t>(y * 3 + x);
      } else {
        // At 32 bits the fourth byte of each pixel keeps the 0 the buffer was filled with.
        uint8_t* p = row + x * (bits / 8);
        p[0] = static_cast<uint8_t>(10 * x + y);
        p[1] = static_cast<uint8_t>(100 + y);
        p[2] = static_cast<uint8_t>(200 - x);
      }
    }
  }
  return b;
}

TEST(BmpImage, ReadsEveryPixelLayoutTheRightWayUp) {
  struct Case {
    const char* name;
    int bits;
    bool topDown;
  };
  for (const Case& c : {Case{"24-bit bottom-up", 24, false}, Case{"24-bit top-down", 24, true},
                        Case{"8-bit bottom-up", 8, false}, Case{"8-bit top-down", 8, true},
                        Case{"32-bit bottom-up", 32, false}}) {
    SCOPED_TRACE(c.name);
    Result<Bitmap> picture = DecodeBmp(File(c.bits, c.topDown));
    // Ends the test before a failed result could be dereferenced below.
    ASSERT_TRUE(picture) << picture.error();
    ASSERT_EQ(picture->width(), 3);
    ASSERT_EQ(picture->height(), 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        const uint8_t* p = picture->Pixel(x, y);
        EXPECT_EQ(p[0], 10 * x + y) << x << "," << y;
        EXPECT_EQ(p[1], 100 + y) << x << "," << y;
        EXPECT_EQ(p[2], 200 - x) << x << "," << y;
      }
    }
  }
}

TEST(BmpImage, RefusesDamagedAndOversizedFiles) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  auto truncated = File(24, false);
  // Leaves 77 of the 78 bytes, while the size field at offset 2 still says 78.
  truncated.pop_back();
  cases.push_back({"last row cut short", truncated});
  auto badMagic = File(24, false);
  badMagic[0] = 'X';
  cases.push_back({"no BM", badMagic});
  auto badHeader = File(24, false);
  Put32(badHeader, 14, 7);
  cases.push_back({"unknown header size", badHeader});
  auto compressed = File(24, false);
  Put32(compressed, 30, 1);
  cases.push_back({"compressed", compressed});
  auto farPixels = File(24, false);
  // Added in 32 bits, this offset and the 24 bytes of pixels wrap round to 8, so a bounds check on
  // such a sum would let the file through.
  Put32(farPixels, 10, 0xFFFFFFF0u);
  cases.push_back({"pixels past the end", farPixels});
  cases.push_back({"side past the limit", File(24, false, 100000, 2)});
  cases.push_back({"too many pixels", File(24, false, 16000, 16000)});
  cases.push_back({"zero width", File(24, false, 0, 2)});
  auto headerOnly = File(24, false);
  // Twenty bytes hold the 14-byte file header, the next header's size field and half of the width.
  headerOnly.resize(20);
  cases.push_back({"header only", headerOnly});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<Bitmap> picture = DecodeBmp(c.bytes);
    EXPECT_FALSE(picture);
  }
}

}  // namespace
}  // namespace qe
