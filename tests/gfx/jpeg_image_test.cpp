#include "gfx/jpeg_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tests/support/jpeg_encode.h"

namespace qe {
namespace {

using testing::BlockColour;
using testing::BlockPicture;
using testing::EncodeJpeg;
using testing::JpegOptions;

constexpr int kTolerance = 10;

// Checks the centre pixel of every 8 x 8 block that lies wholly inside the picture.
void ExpectBlockColours(const Bitmap& bitmap, bool grey) {
  for (int by = 0; by * 8 + 8 <= bitmap.height(); ++by) {
    for (int bx = 0; bx * 8 + 8 <= bitmap.width(); ++bx) {
      uint8_t want[3];
      BlockColour(bx, by, want);
      if (grey) want[0] = want[2] = want[1];
      const uint8_t* got = bitmap.Pixel(bx * 8 + 4, by * 8 + 4);
      for (int c = 0; c < 3; ++c) {
        ASSERT_LE(std::abs(got[c] - want[c]), kTolerance)
            << "block " << bx << "," << by << " channel " << c;
      }
    }
  }
}

TEST(DecodeJpeg, GivesThePictureInBlueGreenRedRows) {
  struct Case {
    const char* name;
    int width, height;
    JpegOptions options;
  };
  const Case cases[] = {
      {"one pixel", 1, 1, {}},          {"rows not a multiple of four bytes", 37, 21, {}},
      {"whole blocks", 48, 32, {}},     {"progressive", 45, 40, {.progressive = true}},
      {"grey", 33, 17, {.grey = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap picture = BlockPicture(c.width, c.height);
    Bitmap bitmap;
    DecodeJpeg(EncodeJpeg(picture, c.options), bitmap);
    ASSERT_EQ(bitmap.width(), c.width);
    ASSERT_EQ(bitmap.height(), c.height);
    ExpectBlockColours(bitmap, c.options.grey);
    if (c.width < 8) {
      // Smaller than a block: the one pixel still has block (0, 0)'s colour.
      uint8_t want[3];
      BlockColour(0, 0, want);
      for (int ch = 0; ch < 3; ++ch)
        EXPECT_LE(std::abs(bitmap.Pixel(0, 0)[ch] - want[ch]), kTolerance);
    }
  }
}

TEST(DecodeJpeg, ResizesTheBitmapOnlyWhenItsSizeDiffers) {
  const std::vector<uint8_t> jpeg = EncodeJpeg(BlockPicture(40, 24));
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.Resize(40, 24));
  bitmap.Fill(1, 2, 3);
  const uint8_t* pixels = bitmap.data();
  DecodeJpeg(jpeg, bitmap);
  EXPECT_EQ(bitmap.data(), pixels);
  ExpectBlockColours(bitmap, false);

  // A bitmap of another size, larger or smaller, takes the picture's size.
  for (const auto& [w, h] : {std::pair{64, 64}, std::pair{10, 30}}) {
    ASSERT_TRUE(bitmap.Resize(w, h));
    DecodeJpeg(jpeg, bitmap);
    EXPECT_EQ(bitmap.width(), 40);
    EXPECT_EQ(bitmap.height(), 24);
    ExpectBlockColours(bitmap, false);
  }
}

// The offset of the `nth` (from 0) marker 0xFF `code` in a JPEG stream. Scan data stuffs every
// 0xFF data byte with 0x00, so a marker code never appears inside it.
size_t MarkerAt(const std::vector<uint8_t>& jpeg, uint8_t code, int nth = 0) {
  for (size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == code && nth-- == 0) return i;
  }
  ADD_FAILURE() << "no marker " << int{code};
  return 0;
}

constexpr uint8_t kSof0 = 0xC0, kDht = 0xC4, kSos = 0xDA;

// A JPEG whose frame header states another size: fields after the marker are length (2),
// precision (1), height (2), width (2).
std::vector<uint8_t> WithStatedSize(std::vector<uint8_t> jpeg, int width, int height) {
  const size_t sof = MarkerAt(jpeg, kSof0);
  jpeg[sof + 5] = static_cast<uint8_t>(height >> 8);
  jpeg[sof + 6] = static_cast<uint8_t>(height);
  jpeg[sof + 7] = static_cast<uint8_t>(width >> 8);
  jpeg[sof + 8] = static_cast<uint8_t>(width);
  return jpeg;
}

TEST(DecodeJpeg, DamagedPicturesThrowOrDecodeToTheirStatedSize) {
  const Bitmap picture = BlockPicture(48, 40);
  const std::vector<uint8_t> base = EncodeJpeg(picture);
  const std::vector<uint8_t> prog = EncodeJpeg(picture, {.progressive = true});
  const auto cut = [](std::vector<uint8_t> jpeg, size_t size) {
    jpeg.resize(size);
    return jpeg;
  };
  const auto set = [](std::vector<uint8_t> jpeg, size_t at, uint8_t value) {
    jpeg[at] = value;
    return jpeg;
  };
  const auto append = [](std::vector<uint8_t> jpeg, std::vector<uint8_t> more) {
    jpeg.insert(jpeg.end(), more.begin(), more.end());
    return jpeg;
  };
  const size_t sos = MarkerAt(base, kSos);
  const size_t sosEnd = sos + 2 + (base[sos + 2] << 8 | base[sos + 3]);
  // The second scan of the progressive picture; its spectral start is the byte before the
  // last three of its header (Ss, Se, Ah/Al).
  const size_t scan2 = MarkerAt(prog, kSos, 1);
  const size_t scan2Ss = scan2 + 2 + (prog[scan2 + 2] << 8 | prog[scan2 + 3]) - 3;

  enum Outcome { kThrows, kDecodes };
  struct Case {
    const char* name;
    std::vector<uint8_t> jpeg;
    Outcome outcome;
    // The bitmap's size afterwards; it starts as 3 x 2, which a refused header leaves alone.
    int width = 3, height = 2;
  };
  const std::vector<Case> cases = {
      {"no bytes", {}, kThrows},
      {"only the start marker", cut(base, 2), kThrows},
      {"not a JPEG", set(base, 0, 0x89), kThrows},
      {"cut inside the frame header", cut(base, MarkerAt(base, kSof0) + 6), kThrows},
      {"cut before the scan", cut(base, sos), kThrows},
      {"cut right after the scan header", cut(base, sosEnd), kDecodes, 48, 40},
      {"cut halfway through the scan", cut(base, (sosEnd + base.size()) / 2), kDecodes, 48, 40},
      {"end marker missing", cut(base, base.size() - 2), kDecodes, 48, 40},
      {"scan data garbled", set(set(base, sosEnd + 5, 0x13), sosEnd + 9, 0xFF), kDecodes, 48, 40},
      {"width zero", WithStatedSize(base, 0, 40), kThrows},
      {"side past the bitmap limit", WithStatedSize(base, 20000, 8), kThrows},
      {"pixels past the bitmap limit", WithStatedSize(base, 16000, 16000), kThrows},
      {"stated larger than its data", WithStatedSize(base, 200, 100), kDecodes, 200, 100},
      {"Huffman table class garbled", set(base, MarkerAt(base, kDht) + 4, 0x7F), kThrows},
      {"frame with nine components", set(base, MarkerAt(base, kSof0) + 9, 9), kThrows},
      {"progressive scan with a bad band", set(prog, scan2Ss, 70), kThrows, 48, 40},
      {"progressive picture cut in its first scan", cut(prog, MarkerAt(prog, kSos) + 20), kDecodes,
       48, 40},
      {"bytes after the end marker", append(base, {0xFF, 0xC0, 0x00, 0x01, 0x42}), kDecodes, 48,
       40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.Resize(3, 2));
    if (c.outcome == kThrows) {
      try {
        DecodeJpeg(c.jpeg, bitmap);
        ADD_FAILURE() << "decoded";
      } catch (const JpegError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("JPEG picture: ", 0), 0u) << e.what();
      }
    } else {
      ASSERT_NO_THROW(DecodeJpeg(c.jpeg, bitmap));
    }
    EXPECT_EQ(bitmap.width(), c.width);
    EXPECT_EQ(bitmap.height(), c.height);
  }
}

TEST(DecodeJpeg, RefusesAPictureOfTooManyScans) {
  Bitmap bitmap;
  try {
    DecodeJpeg(EncodeJpeg(BlockPicture(16, 16), {.everyBitItsOwnScan = true}), bitmap);
    FAIL() << "decoded";
  } catch (const JpegError& e) {
    EXPECT_EQ(std::string(e.what()),
              "JPEG picture: more than " + std::to_string(kJpegMaxScans) + " scans");
  }
}

// Every cut of a small picture, and many pictures with a few bytes changed at random (a fixed
// seed): each either decodes or throws JpegError, and nothing reads or writes out of bounds
// (the sanitizers watch).
TEST(DecodeJpeg, SurvivesEveryCutAndRandomDamage) {
  for (const bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    const std::vector<uint8_t> jpeg =
        EncodeJpeg(BlockPicture(24, 17), {.progressive = progressive});
    const auto decodeOrThrow = [](const std::vector<uint8_t>& bytes) {
      Bitmap bitmap;
      try {
        DecodeJpeg(bytes, bitmap);
      } catch (const JpegError&) {
        return;
      }
      EXPECT_FALSE(bitmap.empty());
    };
    for (size_t size = 0; size < jpeg.size(); ++size) {
      decodeOrThrow(std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + size));
    }
    std::mt19937 random(progressive ? 7 : 11);
    for (int round = 0; round < 400; ++round) {
      std::vector<uint8_t> damaged = jpeg;
      const int changes = 1 + round % 4;
      for (int i = 0; i < changes; ++i) {
        damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
      }
      decodeOrThrow(damaged);
    }
  }
}

}  // namespace
}  // namespace qe
