// The shading of the confirmation band and the notice band's colour weights.
#include "script/band_shading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window.h"
#include "script/system_box_state.h"
#include "tests/support/baseline.h"

namespace qe {
namespace {

constexpr size_t kStride = kSceneStride;

std::vector<uint8_t> FlatBand(uint8_t v) {
  return std::vector<uint8_t>(kStride * kBoxRows, v);
}

TEST(BandShading, TheEdgesFadeTowardsTheDarkMiddleAlikeFromBothSides) {
  std::vector<uint8_t> band = FlatBand(200);
  DarkenConfirmationBand(band, kStride);
  struct Row {
    int row;
    uint8_t value;
  };
  // 200 x (255 - 12 r) / 256 at distance r from the nearer edge, 200 x 63 / 256 between.
  const Row rows[] = {{0, 199}, {1, 189}, {15, 58},  {16, 49}, {43, 49},
                      {71, 49}, {72, 58}, {86, 189}, {87, 199}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    const uint8_t* p = band.data() + static_cast<size_t>(r.row) * kStride;
    EXPECT_EQ(p[0], r.value);
    EXPECT_EQ(p[kStride - 1], r.value);
  }
}

TEST(BandShading, ABandOfAnotherSizeIsLeftAlone) {
  for (size_t rows : {size_t{kBoxRows - 1}, size_t{kBoxRows + 1}}) {
    std::vector<uint8_t> band(kStride * rows, 200);
    DarkenConfirmationBand(band, kStride);
    EXPECT_EQ(band, std::vector<uint8_t>(kStride * rows, 200)) << rows;
  }
  std::vector<uint8_t> band = FlatBand(200);
  DarkenConfirmationBand(band, 0);
  EXPECT_EQ(band, FlatBand(200));
}

TEST(BandShading, NoticeWeightsRiseOverEightRowsFromEachEdge) {
  struct Row {
    int row;
    int weight;
  };
  const Row rows[] = {{-1, 0},   {0, 0},    {1, 20},  {7, 140}, {8, 160}, {25, 160},
                      {43, 160}, {44, 140}, {50, 20}, {51, 0},  {52, 0}};
  for (const Row& r : rows) EXPECT_EQ(NoticeRowWeight(r.row), r.weight) << r.row;
}

// The shaded band of a patterned scene strip, byte for byte against the stored picture
// (rebaseline on purpose only: QE_REBASELINE=1, then look at the new file).
TEST(BandShading, TheShadedBandMatchesItsStoredPicture) {
  std::vector<uint8_t> band(kStride * kBoxRows);
  for (int y = 0; y < kBoxRows; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      uint8_t* p = band.data() + static_cast<size_t>(y) * kStride + 3 * x;
      p[0] = static_cast<uint8_t>(255 - 30 * (x / 100));
      p[1] = static_cast<uint8_t>(120 + 60 * ((x / 50) % 2));
      p[2] = static_cast<uint8_t>(90 + 40 * (y / 30));
    }
  }
  DarkenConfirmationBand(band, kStride);
  const std::string file =
      std::string(QE_SOURCE_DIR) + "/tests/gfx/baselines/confirmation_band.png";
  EXPECT_TRUE(testing::MatchesBaseline(file, band.data(), kSceneWidth, kBoxRows, kStride));
}

}  // namespace
}  // namespace qe
