#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/jpeg_image.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/jpeg_encode.h"

namespace qe {
namespace {

using testing::BlockPicture;
using testing::EncodeJpeg;

// A 1 x 1 packed picture of one colour: the header, then a flag byte of literal tokens and the
// pixel's three bytes.
std::string PackedPixel(uint8_t blue, uint8_t green, uint8_t red) {
  const char header[16] = {'Q', 'P', 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0};
  std::string bytes(header, sizeof header);
  bytes += {'\0', static_cast<char>(blue), static_cast<char>(green), static_cast<char>(red)};
  return bytes;
}

std::string AsString(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// A game whose picture archives hold:
//   qe_gjp.qrb  Photo (16 x 8 JPEG), Shared (16 x 8 JPEG), Broken (a cut JPEG)
//   qe_gra.qrb  Shared, Base, Layered (1 x 1 packed pictures of one colour each)
//   qe_gra2.qrb Layered, Second
//   qe_gra3.qrb Third
// and Top in all three packed-image archives.
class ImageLoadTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    jpeg_ = AsString(EncodeJpeg(BlockPicture(16, 8)));
    dir_.Write("source/gjp/Photo.jpg", jpeg_);
    dir_.Write("source/gjp/Shared.jpg", jpeg_);
    dir_.Write("source/gjp/Broken.jpg", jpeg_.substr(0, 40));
    dir_.Write("source/gra/Shared.qpi", PackedPixel(1, 1, 1));
    dir_.Write("source/gra/Base.qpi", PackedPixel(10, 20, 30));
    dir_.Write("source/gra/Layered.qpi", PackedPixel(11, 11, 11));
    dir_.Write("source/gra2/Layered.qpi", PackedPixel(22, 22, 22));
    dir_.Write("source/gra2/Second.qpi", PackedPixel(40, 50, 60));
    dir_.Write("source/gra3/Third.qpi", PackedPixel(70, 80, 90));
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string folder = slot == 1 ? "gra" : "gra" + std::to_string(slot);
      dir_.Write("source/" + folder + "/Top.qpi", PackedPixel(slot, slot, slot));
    }
    Start("text\n");
  }

  std::string jpeg_;
};

TEST_F(ImageLoadTest, ImageExistsSearchesEveryPictureArchiveInAnyLetterCase) {
  struct Case {
    const char* name;
    bool exists;
  };
  const Case cases[] = {
      {"PHOTO", true},  {"photo", true}, {"pHoTo", true},   {"base", true},
      {"Second", true}, {"THIRD", true}, {"Photo2", false}, {"Phot", false},
      {"", false},      {"main", false},  // a script, not a picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine().ImageExists(c.name), c.exists);
  }
}

TEST_F(ImageLoadTest, LoadsAJpegInAnyLetterCase) {
  for (const char* name : {"PHOTO", "photo", "PhOtO"}) {
    SCOPED_TRACE(name);
    Bitmap bitmap;
    ASSERT_TRUE(engine().LoadImage(name, bitmap));
    ASSERT_EQ(bitmap.width(), 16);
    ASSERT_EQ(bitmap.height(), 8);
    // The same pixels DecodeJpeg gives for the bytes that were packed.
    Bitmap direct;
    DecodeJpeg(std::span(reinterpret_cast<const uint8_t*>(jpeg_.data()), jpeg_.size()), direct);
    for (int y = 0; y < 8; ++y) {
      ASSERT_EQ(std::string(reinterpret_cast<const char*>(bitmap.Row(y)), 48),
                std::string(reinterpret_cast<const char*>(direct.Row(y)), 48));
    }
  }
}

TEST_F(ImageLoadTest, AJpegHidesAPackedPictureOfTheSameName) {
  Bitmap bitmap;
  ASSERT_TRUE(engine().LoadImage("shared", bitmap));
  EXPECT_EQ(bitmap.width(), 16);
  EXPECT_EQ(bitmap.height(), 8);
}

TEST_F(ImageLoadTest, LaterPackedArchivesHideEarlierOnes) {
  struct Case {
    const char* name;
    uint8_t blue, green, red;
  };
  const Case cases[] = {
      {"base", 10, 20, 30},     // only in the first
      {"LAYERED", 22, 22, 22},  // in the first and the second: the second's
      {"top", 3, 3, 3},         // in all three: the third's
      {"second", 40, 50, 60},  {"third", 70, 80, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.Resize(5, 5));
    ASSERT_TRUE(engine().LoadImage(c.name, bitmap));
    ASSERT_EQ(bitmap.width(), 1);
    ASSERT_EQ(bitmap.height(), 1);
    EXPECT_EQ(bitmap.Pixel(0, 0)[0], c.blue);
    EXPECT_EQ(bitmap.Pixel(0, 0)[1], c.green);
    EXPECT_EQ(bitmap.Pixel(0, 0)[2], c.red);
  }
}

TEST_F(ImageLoadTest, AMissingNameLeavesTheBitmapAsItWas) {
  Bitmap bitmap;
  ASSERT_TRUE(bitmap.Resize(7, 3));
  bitmap.Fill(5, 6, 7);
  const uint8_t* pixels = bitmap.data();
  EXPECT_FALSE(engine().LoadImage("nowhere", bitmap));
  EXPECT_EQ(bitmap.width(), 7);
  EXPECT_EQ(bitmap.height(), 3);
  EXPECT_EQ(bitmap.data(), pixels);
  EXPECT_EQ(bitmap.Pixel(6, 2)[0], 5);
  EXPECT_EQ(bitmap.Pixel(6, 2)[2], 7);
}

TEST_F(ImageLoadTest, ARejectedJpegThrowsNamingThePicture) {
  Bitmap bitmap;
  try {
    engine().LoadImage("broken", bitmap);
    FAIL() << "loaded";
  } catch (const JpegError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("BROKEN: JPEG picture: ", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace qe
