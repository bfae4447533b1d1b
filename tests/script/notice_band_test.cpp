// The notice band on an engine with the virtual clock: its fades, its hold, and the view
// given back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/cp932.h"
#include "script/band_shading.h"
#include "script/system_box_state.h"
#include "tests/support/engine_fixture.h"

namespace qe {
namespace {

class NoticeBandTest : public testing::EngineFixture {
 protected:
  struct Picture {
    int64_t atMs;
    int blue;  // at a band pixel no text reaches
    int menuLock;
  };
  static constexpr int kRow = 20;  // a row of the band's full weight
  static constexpr int kX = 10;

  int BandBlue() const { return window_.surface()[(kNoticeTop + kRow) * kSceneStride + 3 * kX]; }
};

TEST_F(NoticeBandTest, FadesInHoldsForItsTimeAndFadesOutToTheViewItCovered) {
  Start({{"main", "+\n"}, {"_config", "FONT_NAME:IPAGothic\nEND\n"}});
  Run(2);
  uint8_t* surface = window_.Surface();
  for (int i = 0; i < kSceneStride * kSceneHeight; ++i) surface[i] = static_cast<uint8_t>(i % 251);
  // A black pixel where the band is looked at, so every step of the fades shows in it.
  std::fill_n(surface + (kNoticeTop + kRow) * kSceneStride + 3 * kX, 3, uint8_t{0});
  const std::vector<uint8_t> before(surface, surface + kSceneStride * kSceneHeight);
  const int scene = 0;
  // The band colour blended over the scene byte with the row's weight.
  const int w = NoticeRowWeight(kRow);
  const int full = (scene * (256 - w) + 128 * w) >> 8;

  std::vector<Picture> pictures;
  onPicture_ = [&](int64_t) {
    pictures.push_back({clock_.NowMs(), BandBlue(), engine().run.menuLock});
  };
  const int64_t start = clock_.NowMs();
  engine().ShowNotice(Sjis("セーブしました"), 500);

  // Sixteen fade-in pictures every 20 ms from weight 0, the band, sixteen fade-out pictures
  // from weight 240, and the view given back.
  ASSERT_EQ(pictures.size(), 34u);
  EXPECT_EQ(pictures[0].atMs, start);
  EXPECT_EQ(pictures[0].blue, scene);
  for (int i = 1; i < 16; ++i) {
    EXPECT_EQ(pictures[i].atMs - pictures[i - 1].atMs, 20) << i;
    EXPECT_NE(pictures[i].blue, full) << i;
  }
  EXPECT_EQ(pictures[16].blue, full);
  EXPECT_EQ(pictures[16].atMs, start + 320);
  // The band holds its text for 500 ms before the fade-out starts.
  EXPECT_EQ(pictures[17].atMs, pictures[16].atMs + 500);
  EXPECT_NE(pictures[17].blue, full);
  EXPECT_EQ(pictures[32].atMs, pictures[17].atMs + 300);
  EXPECT_EQ(pictures[33].blue, scene);
  for (const Picture& p : pictures) EXPECT_EQ(p.menuLock, 1);
  EXPECT_EQ(engine().run.menuLock, 0);
  EXPECT_TRUE(std::memcmp(surface, before.data(), before.size()) == 0);
}

}  // namespace
}  // namespace qe
