// Every packed picture the encoder writes decodes with the engine's decoder to exactly the
// pixels it was given, whichever stages it uses, and the encoder keeps the smallest file.
#include "tools/lib/image_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "data/memory_byte_source.h"
#include "gfx/bitmap.h"
#include "gfx/jpeg_image.h"
#include "gfx/packed_image.h"
#include "tests/support/jpeg_encode.h"
#include "tools/lib/image_codec_input.h"

namespace qe {
namespace {

// Pictures made from small formulas and seeded noise are encoded with chosen stage flags, decoded
// with DecodePackedImage and compared byte for byte. Samples() supplies the pictures and Decoded()
// turns a file back into rows, so the tests compare plain vectors. A last test takes a JPEG
// through ReadPictureFile and PackPictureFile and holds both to DecodeJpeg's result. The assertion
// stops the build if the encoder's stage bits stop matching the decoder's, since a file would then
// be read with the wrong stages.
static_assert(kRunLengthStage == kPackedImageRunLength &&
              kDifferenceStage == kPackedImageDifferences);

// The pixels are width * height * 3 bytes, top row first with nothing between rows; what names the
// sample when a check fails.
struct Sample {
  std::string what;
  int width, height;
  std::vector<uint8_t> pixels;
};

// The cast keeps the low eight bits, so formulas may run past 255: in the horizontal gradient, x =
// 86 with c = 2 gives 258, stored as 2.
Sample Make(std::string what, int width, int height, auto pixel) {
  Sample s{std::move(what), width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < 3; ++c) s.pixels.push_back(static_cast<uint8_t>(pixel(x, y, c)));
    }
  }
  return s;
}

// The size test takes the flat picture as entry 1, so that entry must keep its place in the list.
std::vector<Sample> Samples() {
  // The fixed seed gives the same bytes on each run, so a failing sample can be reproduced.
  std::mt19937 random(1234);
  std::vector<uint8_t> noise(64 * 48 * 3);
  for (auto& b : noise) b = static_cast<uint8_t>(random());
  std::vector<Sample> samples = {
      Make("one pixel", 1, 1, [](int, int, int c) { return 10 * c + 1; }),
      Make("flat colour, long runs", 300, 200, [](int, int, int c) { return 0x20 + c; }),
      Make("grey, one byte repeated", 97, 13, [](int, int, int) { return 0x80; }),
      Make("horizontal gradient", 256, 9, [](int x, int, int c) { return x * (c + 1); }),
      Make("vertical gradient, odd width", 31, 77, [](int, int y, int c) { return y * 3 + c; }),
      Make("noise", 64, 48, [&](int x, int y, int c) { return noise[(y * 64 + x) * 3 + c]; }),
      Make("stripes 1024 and more bytes apart", 700, 40,
           [&](int x, int y, int c) { return y % 7 < 3 ? noise[(x % 500) * 3 + c] : x ^ c; }),
      Make("tiles of noise", 123, 57,
           [&](int x, int y, int c) { return noise[((y % 5) * 64 + (x % 11)) * 3 + c]; }),
      Make("one column", 1, 333, [](int, int y, int c) { return (y / 4) * (c + 2); }),
  };
  // Noise with copies of itself at every distance the match forms reach.
  Sample mixed{"noise copied at many distances", 200, 100, {}};
  // Each stretch of 37 bytes uses one distance. Bytes 37 to 73 are stretch 1 and repeat what lies
  // 2 bytes back; stretches whose number divides by three are fresh noise. Byte 370 asks for 16384
  // back, before the start, so the i >= d test makes it noise too.
  for (int i = 0; i < 200 * 100 * 3; ++i) {
    const int back[] = {1, 2, 3, 17, 32, 33, 500, 1024, 1025, 9000, 16384, 16385};
    const int d = back[(i / 37) % 12];
    mixed.pixels.push_back(i >= d && (i / 37) % 3 != 0 ? mixed.pixels[i - d]
                                                       : static_cast<uint8_t>(random()));
  }
  samples.push_back(std::move(mixed));
  return samples;
}

// A file that does not decode gives an empty vector, so the caller's comparison fails as well. The
// checks are EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value.
std::vector<uint8_t> Decoded(const std::string& file, int width, int height) {
  MemoryByteSource source(file);
  Bitmap bitmap;
  Result<PackedImageDecode> decoded = DecodePackedImage(source, 0, bitmap);
  EXPECT_TRUE(decoded) << decoded.error();
  if (!decoded) return {};
  EXPECT_TRUE(decoded->complete) << decoded->stop;
  EXPECT_EQ(bitmap.width(), width);
  EXPECT_EQ(bitmap.height(), height);
  std::vector<uint8_t> out;
  for (int y = 0; y < bitmap.height(); ++y) {
    // Only width * 3 bytes of a row are pixels; anything after them is left out so the result
    // lines up with Sample::pixels.
    out.insert(out.end(), bitmap.Row(y), bitmap.Row(y) + bitmap.width() * 3);
  }
  return out;
}

TEST(EncodePackedImage, EveryStageCombinationDecodesToTheSamePixels) {
  for (const Sample& s : Samples()) {
    // The four values are all settings of the two top bits: neither, each alone, and both.
    for (uint8_t flags : {0x00, 0x40, 0x80, 0xC0}) {
      SCOPED_TRACE(s.what + ", flags " + std::to_string(flags));
      Result<std::string> file = EncodePackedImageWith(s.pixels, s.width, s.height, flags);
      ASSERT_TRUE(file) << file.error();
      // The third byte of the file holds the flags. Checking it shows the requested stages were
      // used, which equal pixels alone would not.
      EXPECT_EQ(static_cast<uint8_t>((*file)[2]), flags);
      EXPECT_EQ(Decoded(*file, s.width, s.height), s.pixels);
    }
  }
}

TEST(EncodePackedImage, KeepsTheSmallestCombinationAndCompresses) {
  for (const Sample& s : Samples()) {
    SCOPED_TRACE(s.what);
    Result<std::string> best = EncodePackedImage(s.pixels, s.width, s.height);
    ASSERT_TRUE(best) << best.error();
    EXPECT_EQ(Decoded(*best, s.width, s.height), s.pixels);
    for (uint8_t flags : {0x00, 0x40, 0x80, 0xC0}) {
      EXPECT_LE(best->size(), EncodePackedImageWith(s.pixels, s.width, s.height, flags)->size());
    }
    // Incompressible pixels grow by little more than the flag bits of their literal runs.
    EXPECT_LE(best->size(), s.pixels.size() * 105 / 100 + 32);
  }
  // The flat sample holds 300 * 200 * 3 = 180,000 bytes.
  const Sample flat = Samples()[1];
  EXPECT_LT(EncodePackedImage(flat.pixels, flat.width, flat.height)->size(), 200u);
}

TEST(EncodePackedImage, AScreenOfOneColourTakesLongMatchesAndRuns) {
  // The three channels differ (0x31, 0x62, 0x93), so the bytes repeat with a period of three, not
  // one.
  const Sample screen = Make("screen", 800, 600, [](int, int, int c) { return 0x31 * (c + 1); });
  for (uint8_t flags : {0x00, 0x40}) {
    SCOPED_TRACE(flags);
    Result<std::string> file = EncodePackedImageWith(screen.pixels, 800, 600, flags);
    ASSERT_TRUE(file) << file.error();
    // 1,440,000 bytes in 4096-byte matches of three bytes each (or far fewer runs).
    EXPECT_LT(file->size(), 1200u);
    EXPECT_EQ(Decoded(*file, 800, 600), screen.pixels);
  }
}

TEST(EncodePackedImage, RefusesSizesTheEngineCannotHold) {
  // bytes sets the length of the pixel buffer apart from the size, so the last case can offer 3
  // bytes where 2 x 1 needs 6. error is a part of the expected message.
  struct Case {
    const char* what;
    int width, height;
    size_t bytes;
    const char* error;
  } const cases[] = {
      {"zero width", 0, 1, 0, "zero"},
      {"side past the limit", 16385, 1, 16385 * 3, "too long"},
      {"pixels short of the size", 2, 1, 3, "do not fill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> pixels(c.bytes);
    Result<std::string> file = EncodePackedImage(pixels, c.width, c.height);
    ASSERT_FALSE(file);
    EXPECT_NE(file.error().find(c.error), std::string::npos) << file.error();
  }
  // The tool and the engine each have their own size check. Only whether they report a problem is
  // compared, so the wording may differ, but a size one accepts and the other refuses fails here.
  for (int64_t width : {int64_t{1}, int64_t{800}, int64_t{5461}, int64_t{5462}, int64_t{16384}}) {
    for (int64_t height : {int64_t{-1}, int64_t{0}, int64_t{1}, int64_t{16384}, int64_t{16385}}) {
      EXPECT_EQ(PictureSizeProblem(width, height) == nullptr,
                BitmapSizeProblem(width, height) == nullptr)
          << width << " x " << height;
    }
  }
}

}  // namespace
}  // namespace qe

namespace qe {
namespace {

// A JPEG file packs to the pixels the engine's own JPEG decoder gives.
TEST(ReadPictureFile, AJpegFileGivesTheEnginesDecodedPixels) {
  const Bitmap picture = testing::BlockPicture(19, 10);  // rows of 57 bytes: no padding
  const std::vector<uint8_t> jpeg = testing::EncodeJpeg(picture);
  Bitmap expected;
  // JPEG loses detail, so the expected pixels are the engine's decoded ones and not those of
  // picture.
  DecodeJpeg(jpeg, expected);
  Result<BgrPicture> read = ReadPictureFile(jpeg);
  ASSERT_TRUE(read) << read.error();
  // These stop the test on a wrong size, because the loop below reads ten rows of 57 bytes from
  // the pixels.
  ASSERT_EQ(read->width, 19);
  ASSERT_EQ(read->height, 10);
  for (int y = 0; y < 10; ++y) {
    SCOPED_TRACE(y);
    EXPECT_EQ(std::memcmp(read->pixels.data() + y * 57, expected.Row(y), 57), 0);
  }
  Result<std::string> packed = PackPictureFile(jpeg);
  ASSERT_TRUE(packed) << packed.error();
  MemoryByteSource source(std::move(*packed));
  Bitmap decoded;
  ASSERT_TRUE(DecodePackedImage(source, 0, decoded));
  for (int y = 0; y < 10; ++y) EXPECT_EQ(std::memcmp(decoded.Row(y), expected.Row(y), 57), 0);
}

}  // namespace
}  // namespace qe
