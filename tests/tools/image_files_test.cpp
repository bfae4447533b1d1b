// PNG and BMP files read to exact blue-green-red pixels, top row first; files whose sizes,
// offsets or formats do not hold are refused with the reason before anything large is made.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/tools/image_test_files.h"
#include "tools/lib/bmp_reader.h"
#include "tools/lib/image_codec_input.h"
#include "tools/lib/png_reader.h"

namespace qe {
namespace {

using namespace std::string_literals;
using testing::Bmp;
using testing::Le;
using testing::Png;

// BMP and PNG files are built in memory, read through ReadBmp or ReadPictureFile, and checked
// either for exact pixels or for a part of the refusal message. Each test is a table of cases run
// by one loop, with Bytes and Pixels converting between strings and the readers' types. Bytes only
// points into its string, so the string has to outlive the read. The refusal cases break one thing
// at a time, so the message shows which check caught it.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

std::string Pixels(const BgrPicture& p) {
  return std::string(p.pixels.begin(), p.pixels.end());
}

TEST(ReadBmp, ReadsEachLayoutTopRowFirst) {
  // Le writes the low byte first, as does a 32-bit pixel: in abcX the mask 0x00FF0000 picks the
  // third byte, c. These masks therefore describe blue, green, red order, and the bytes need no
  // swapping.
  const std::string masks = Le(0x00FF0000, 4) + Le(0x0000FF00, 4) + Le(0x000000FF, 4);
  // Three entries of four bytes, the last of each dropped. In the palette case the second stored
  // row is the top one; its indices 0, 1, 2 give 10 20 30, 40 50 60, 70 80 90.
  const std::string palette = "\x10\x20\x30\0\x40\x50\x60\0\x70\x80\x90\0"s;
  // Stored rows are padded to a multiple of four bytes: three 24-bit pixels take 9 bytes and 3
  // dots. A negative height marks top row first, and the picture is still reported with height 2.
  struct Case {
    const char* what;
    std::string file;
    int width, height;
    std::string pixels;
  } const cases[] = {
      {"24-bit, bottom row first, rows padded", Bmp(3, 2, 24, "ghijklmno...abcdefghi..."), 3, 2,
       "abcdefghighijklmno"},
      {"24-bit, top row first", Bmp(1, -2, 24, "abc.def."), 1, 2, "abcdef"},
      {"32-bit, fourth byte dropped", Bmp(2, 1, 32, "abcXdefY"), 2, 1, "abcdef"},
      {"32-bit with the usual channel masks", Bmp(2, 1, 32, "abcXdefY", masks, 3), 2, 1, "abcdef"},
      {"8-bit palette", Bmp(3, 2, 8, "\x02\x02\x02\0\0\x01\x02\0"s, palette, 0, 3), 3, 2,
       "\x10\x20\x30\x40\x50\x60\x70\x80\x90"
       "\x70\x80\x90\x70\x80\x90\x70\x80\x90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result<BgrPicture> read = ReadBmp(Bytes(c.file));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->width, c.width);
    EXPECT_EQ(read->height, c.height);
    EXPECT_EQ(Pixels(*read), c.pixels);
  }
}

TEST(ReadBmp, RefusesWhatItCannotReadWithTheReason) {
  const std::string good = Bmp(2, 2, 24, std::string(16, 'x'));
  std::string hugeHeader = good;
  // Byte 14 is the low byte of the header length, which goes from 40 to 127 in a file of 70 bytes.
  hugeHeader[14] = '\x7F';
  std::string pixelsOffsetPast = good;
  // Byte 13 is the top byte of the pixel offset, so 54 grows by 0x10000000.
  pixelsOffsetPast[13] = '\x10';
  // The oversized files carry no pixels, yet must fail with "too long" and not "past the end", so
  // the size is judged first. The most negative height has no positive counterpart in 32 bits.
  struct Case {
    const char* what;
    std::string file;
    const char* error;
  } const cases[] = {
      {"cut inside the header", good.substr(0, 40), "not a BMP"},
      {"pixels cut short", good.substr(0, good.size() - 1), "past the end"},
      {"pixel offset past the file", pixelsOffsetPast, "past the end"},
      {"header longer than the file", hugeHeader, "header of"},
      {"16 bits", Bmp(2, 2, 16, std::string(16, 'x')), "16-bit"},
      {"run-length compressed", Bmp(2, 2, 8, std::string(8, 'x'), std::string(1024, '\0'), 1),
       "compressed"},
      {"other channel masks",
       Bmp(1, 1, 32, "abcd", Le(0xFF, 4) + Le(0xFF00, 4) + Le(0xFF0000, 4), 3), "channel masks"},
      {"zero width", Bmp(0, 2, 24, ""), "zero"},
      {"side past the limit", Bmp(20000, 1, 24, ""), "too long"},
      {"most negative height", Bmp(1, INT32_MIN, 24, ""), "too long"},
      {"palette past the file", Bmp(1, 1, 8, "\0\0\0\0"s, "\1\2\3\0"s, 0, 200), "palette"},
      {"colour past the palette", Bmp(1, 1, 8, "\x05\0\0\0"s, "\1\2\3\0"s, 0, 1), "colour 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result<BgrPicture> read = ReadBmp(Bytes(c.file));
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
  }
}

TEST(ReadPng, GivesBlueGreenRedPixels) {
  // Red and blue change places (01 02 03 becomes 03 02 01), a grey value fills all three channels,
  // and a pixel with zero alpha turns black whatever its colour.
  struct Case {
    const char* what;
    std::string file;
    std::string pixels;
  } const cases[] = {
      {"RGB", Png(2, 2, PNG_FORMAT_RGB, "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C"),
       "\x03\x02\x01\x06\x05\x04\x09\x08\x07\x0C\x0B\x0A"},
      {"grey", Png(3, 1, PNG_FORMAT_GRAY, "\x00\x80\xFF"s),
       "\x00\x00\x00\x80\x80\x80\xFF\xFF\xFF"s},
      {"transparent pixels over black",
       Png(2, 1, PNG_FORMAT_BGRA, "\x11\x22\x33\xFF\x44\x55\x66\x00"), "\x11\x22\x33\0\0\0"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Going through ReadPictureFile also tests that the PNG is recognised by its content.
    Result<BgrPicture> read = ReadPictureFile(Bytes(c.file));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(Pixels(*read), c.pixels);
  }
}

TEST(ReadPictureFile, RefusesDamagedAndOtherFiles) {
  // A PNG ends with a 12-byte end chunk, so cutting 20 bytes also damages the chunk before it.
  const std::string png = Png(4, 4, PNG_FORMAT_RGB, std::string(48, 'p'));
  // The JPEG stub must be recognised and refused as a JPEG, not as an unknown file. The empty file
  // has no opening bytes to look at and must still get the ordinary message.
  struct Case {
    const char* what;
    std::string file;
    const char* error;
  } const cases[] = {
      {"PNG cut short", png.substr(0, png.size() - 20), "PNG"},
      {"PNG wider than a picture may be", Png(16385, 1, PNG_FORMAT_GRAY, std::string(16385, 'g')),
       "too long"},
      {"JPEG", "\xFF\xD8\xFF\xE0 rest"s, "JPEG"},
      {"neither", "GIF89a", "not a PNG or BMP"},
      {"empty", "", "not a PNG or BMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result<BgrPicture> read = ReadPictureFile(Bytes(c.file));
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
  }
}

}  // namespace
}  // namespace qe
