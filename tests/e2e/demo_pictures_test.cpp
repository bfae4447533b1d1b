// The demo's picture scenes through `qe run`: the layer state at each stop and chosen pixels of
// the display frame written there (backgrounds, sprites, the composite sprite, the overlay and
// the scene filters).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/demo_play.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// The colour a sprite pixel takes where its mask is 255: (pixel x 255) >> 8.
Rgb Opaque(Rgb c) {
  return {c.r * 255 >> 8, c.g * 255 >> 8, c.b * 255 >> 8};
}

// Rows above the message window (y 410 on), which the scene alone decides.
constexpr int kSceneRows = 410;

class Frame {
 public:
  explicit Frame(const std::string& png) {
    Result<BgrPicture> read =
        ReadPng(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
    EXPECT_TRUE(read.ok());
    if (read.ok()) picture_ = std::move(*read);
    EXPECT_EQ(picture_.width, 800);
    EXPECT_EQ(picture_.height, 600);
  }
  bool ok() const { return picture_.width == 800 && picture_.height == 600; }
  Rgb At(int x, int y) const {
    const uint8_t* p = &picture_.pixels[(static_cast<size_t>(y) * 800 + x) * 3];
    return {p[2], p[1], p[0]};
  }

 private:
  BgrPicture picture_;
};

class DemoPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = new TempDir;
    config_ = new TempDir;
    stops_ = new std::vector<nlohmann::json>(
        ParseStops(PlayDemo(*out_, ConfigEnv(*config_), {}, /*frames=*/true)));
  }
  static void TearDownTestSuite() {
    delete stops_;
    delete config_;
    delete out_;
  }
  // The stop showing `text` (its index), failing the test when there is none.
  static int Stop(const std::string& text) {
    const int i = StopShowing(*stops_, text);
    EXPECT_GE(i, 0) << text;
    return i;
  }
  static const nlohmann::json& Layers(int stop) { return (*stops_)[stop]["layers"]; }
  static Frame FrameAt(int stop) {
    return Frame(ReadFile(out_->path() / ("s" + std::to_string(stop) + ".png")));
  }

  static TempDir* out_;
  static TempDir* config_;
  static std::vector<nlohmann::json>* stops_;
};
TempDir* DemoPictures::out_ = nullptr;
TempDir* DemoPictures::config_ = nullptr;
std::vector<nlohmann::json>* DemoPictures::stops_ = nullptr;

TEST_F(DemoPictures, BackgroundPicturesAndAColourFillTheScene) {
  ASSERT_EQ(stops_->size(), static_cast<size_t>(kDemoStops));
  struct Case {
    const char* page;
    const char* background;
    int x, y;
    Rgb colour;
  };
  const Case cases[] = {
      {"背景：昼の丘 ABG01", "ABG01", 650, 110, {0xff, 0xdc, 0x40}},      // the sun
      {"背景：夕方の部屋 ABG02", "ABG02", 540, 140, {0xff, 0xc0, 0x70}},  // a window pane
      {"背景：夜の町 ABG03", "ABG03", 240, 300, {0xff, 0xd8, 0x60}},      // a lit window
      {"背景：色の背景 S248", "S248", 400, 300, {32, 64, 128}},  // "S" red 2, green 4, blue 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const int stop = Stop(c.page);
    if (stop < 0) continue;
    EXPECT_EQ(Layers(stop)["background"], c.background);
    EXPECT_EQ(Layers(stop)["layout"], "");
    EXPECT_EQ(FrameAt(stop).At(c.x, c.y), c.colour);
  }
  // The colour background is one colour all over the scene.
  const Frame colour = FrameAt(Stop("背景：色の背景 S248"));
  for (int y = 0; y < kSceneRows; y += 37) {
    for (int x = 0; x < 800; x += 41)
      ASSERT_EQ(colour.At(x, y), (Rgb{32, 64, 128})) << x << "," << y;
  }
}

TEST_F(DemoPictures, CharactersStandInTheirLayoutsWithTheirMasks) {
  const int alone = Stop("立ち絵：陽太ひとり");
  const int pair = Stop("立ち絵：二人の配置");
  const int composite = Stop("合成立ち絵：#MISAKI2");
  const int sky = Stop("背景：昼の丘 ABG01");
  ASSERT_GE(alone, 0);
  ASSERT_GE(pair, 0);
  ASSERT_GE(composite, 0);
  ASSERT_GE(sky, 0);
  const Frame background = FrameAt(sky);
  const Rgb shirt = Opaque({0x30, 0x60, 0xc0});
  const Rgb dress = Opaque({0xe0, 0x70, 0xa0});

  // One sprite at S80 = 400, top 40: picture and mask side by side in BYOTA (240 wide each).
  EXPECT_EQ(Layers(alone)["layout"], "BYOTA");
  EXPECT_EQ(Layers(alone)["background"], "ABG01");
  const Frame one = FrameAt(alone);
  EXPECT_EQ(one.At(400, 280), shirt);
  // Where the mask is black the background shows, also just inside the sprite's box.
  EXPECT_EQ(one.At(290, 50), background.At(290, 50));
  EXPECT_EQ(one.At(650, 110), background.At(650, 110));

  // Two positions, S81 = 230 and S82 = 570: Yota and the composite "#MISAKI", whose part
  // BMISAKI comes with its own mask MMISAKI.
  EXPECT_EQ(Layers(pair)["layout"], "BYOTA,#MISAKI");
  EXPECT_EQ(Layers(pair)["positions"][1], "#MISAKI");
  const Frame two = FrameAt(pair);
  EXPECT_EQ(two.At(230, 280), shirt);
  EXPECT_EQ(two.At(570, 390), dress);
  EXPECT_EQ(two.At(400, 280), background.At(400, 280));  // between the two
  EXPECT_EQ(two.At(460, 60), background.At(460, 60));    // the corner of Misaki's box

  // "#MISAKI2": Misaki with a bow and a note, each part at its offset with its "M" mask.
  EXPECT_EQ(Layers(composite)["layout"], "#MISAKI2");
  const Frame three = FrameAt(composite);
  EXPECT_EQ(three.At(400, 390), dress);
  EXPECT_EQ(three.At(400, 80), Opaque({0xd0, 0x20, 0x30}));   // the bow's knot on her hair
  EXPECT_EQ(three.At(524, 240), Opaque({0xff, 0xe0, 0x40}));  // the note's head
}

TEST_F(DemoPictures, TheOverlayIsDrawnWithItsMaskOrAtAConstantOpacity) {
  const int before = Stop("合成立ち絵：#MISAKI2");
  const int masked = Stop("重ね絵：お知らせの札 OSIGN");
  const int banner = Stop("重ね絵：半透明の帯 OBANNER");
  ASSERT_GE(before, 0);
  ASSERT_GE(masked, 0);
  ASSERT_GE(banner, 0);
  const Frame scene = FrameAt(before);

  // OSIGN at (520, 40): the board inside its mask, the scene outside its rounded corners.
  EXPECT_EQ(Layers(masked)["overlay"], "OSIGN");
  EXPECT_EQ((*stops_)[masked]["S"][35], 1);
  const Frame sign = FrameAt(masked);
  EXPECT_EQ(sign.At(540, 140), Opaque({0xf8, 0xe8, 0xa0}));
  EXPECT_EQ(sign.At(520, 40), scene.At(520, 40));
  EXPECT_EQ(sign.At(400, 390), scene.At(400, 390));  // the sprites stay as they were

  // OBANNER at (200, 300) with S23 = 128: half the banner, half the scene.
  EXPECT_EQ(Layers(banner)["overlay"], "OBANNER");
  const Frame half = FrameAt(banner);
  const Rgb blue{0x20, 0x40, 0xa0};
  for (auto [x, y] : std::array<std::pair<int, int>, 3>{{{205, 305}, {250, 390}, {590, 330}}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    const Rgb under = scene.At(x, y);
    EXPECT_EQ(half.At(x, y),
              (Rgb{(blue.r * 128 + under.r * 128) >> 8, (blue.g * 128 + under.g * 128) >> 8,
                   (blue.b * 128 + under.b * 128) >> 8}));
  }
  EXPECT_EQ(half.At(520, 40), scene.At(520, 40));  // the sign is gone
}

TEST_F(DemoPictures, SceneFiltersChangeTheWholeScene) {
  const int plain = Stop("立ち絵：二人の配置");
  ASSERT_GE(plain, 0);
  const Frame scene = FrameAt(plain);
  struct Case {
    const char* page;
    int filter;
  };
  for (const Case& c : {Case{"フィルター1：暗く", 1}, Case{"フィルター2：セピア", 2},
                        Case{"フィルター3：白黒", 3}, Case{"フィルター4：上下左右の反転", 4}}) {
    SCOPED_TRACE(c.page);
    const int stop = Stop(c.page);
    if (stop < 0) continue;
    EXPECT_EQ((*stops_)[stop]["S"][11], c.filter);
    EXPECT_EQ(Layers(stop)["layout"], "BYOTA,#MISAKI");
    EXPECT_EQ(Layers(stop)["overlay"], "OFF");
    const Frame filtered = FrameAt(stop);
    int checked = 0;
    for (int y = 0; y < kSceneRows; y += 7) {
      for (int x = 0; x < 800; x += 5) {
        Rgb want;
        if (c.filter == 4) {
          if (599 - y >= kSceneRows) continue;  // from under the message window
          want = scene.At(799 - x, 599 - y);
        } else {
          const Rgb s = scene.At(x, y);
          const int g = (s.r + s.g + s.b) / 3;
          if (c.filter == 1) want = {s.r * 8 >> 4, s.g * 8 >> 4, s.b * 8 >> 4};  // S13 = 8
          if (c.filter == 2) want = {g, (3 * g) >> 2, g >> 2};
          if (c.filter == 3) want = {g, g, g};
        }
        ASSERT_EQ(filtered.At(x, y), want) << x << "," << y;
        ++checked;
      }
    }
    EXPECT_GT(checked, 1000);
  }
}

}  // namespace
}  // namespace qe::testing
