// Scenes fixed entirely by integer formulas, compared byte for byte with stored pictures
// (tests/gfx/baselines/). A change of these pictures is a change of the compositor's output:
// rebaseline only on purpose, by running the test with QE_REBASELINE=1 and committing the new
// files after looking at them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/blend_dispatch.h"
#include "gfx/scene.h"
#include "platform/window.h"
#include "tests/support/baseline.h"

namespace qe {
namespace {

// Bands of flat colour, so the stored pictures stay small.
void FillBackground(Bitmap& b) {
  for (int y = 0; y < b.height(); ++y) {
    uint8_t* row = b.Row(y);
    for (int x = 0; x < b.width(); ++x) {
      row[3 * x] = static_cast<uint8_t>(40 * (x / 100));
      row[3 * x + 1] = static_cast<uint8_t>(50 * (y / 120));
      row[3 * x + 2] = static_cast<uint8_t>(200 - 20 * ((x + y) / 140));
    }
  }
}

// A sprite: a flat body with a band of another colour; its mask is opaque in the middle,
// half covered in a frame around it and clear outside.
void MakeSprite(Bitmap& image, Bitmap& mask, int w, int h, uint8_t tone) {
  ASSERT_TRUE(image.Resize(w, h));
  ASSERT_TRUE(mask.Resize(w, h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = image.Row(y) + 3 * x;
      const bool band = (y / 20) % 2 == 0;
      p[0] = band ? tone : 30;
      p[1] = static_cast<uint8_t>(tone / 2);
      p[2] = band ? 240 : tone;
      const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      const uint8_t cover = edge >= 24 ? 255 : edge >= 8 ? 128 : 0;
      std::memset(mask.Row(y) + 3 * x, cover, 3);
    }
  }
}

struct Baseline {
  const char* file;
  int filter;          // S11
  int level;           // S13
  int overlayOrder;    // S20
  int overlayOpacity;  // S23
  int count;           // layout positions
};

std::string Compose(const Baseline& c, FrameSet& frames) {
  frames.Create();
  FillBackground(frames.background);
  MakeSprite(frames.spriteImage[0], frames.spriteMask[0], 200, 400, 90);
  MakeSprite(frames.spriteImage[1], frames.spriteMask[1], 240, 500, 180);
  // The overlay carries its own mask in its right half when drawn with opacity 0.
  Bitmap overlay_image, overlay_mask;
  MakeSprite(overlay_image, overlay_mask, 160, 120, 220);
  EXPECT_TRUE(frames.overlayImage.Resize(320, 120));
  for (int y = 0; y < 120; ++y) {
    // Each row is copied only when all three pictures have it (a failed Resize leaves a
    // picture without rows, which the test has already reported).
    uint8_t* out = frames.overlayImage.Row(y);
    const uint8_t* image_row = overlay_image.Row(y);
    const uint8_t* mask_row = overlay_mask.Row(y);
    if (out == nullptr || image_row == nullptr || mask_row == nullptr) return {};
    std::memcpy(out, image_row, 160 * 3);
    std::memcpy(out + 160 * 3, mask_row, 160 * 3);
  }
  SpriteLayout layout;
  layout.count = c.count;
  layout.names = {"BA", "BB", "", "", ""};
  layout.slots = {0, 1, 0, 0, 0};
  SceneSettings settings;
  settings.overlayShown = true;
  settings.overlayOrder = c.overlayOrder;
  settings.overlayX = 300;
  settings.overlayY = 380;
  settings.overlayOpacity = c.overlayOpacity;
  settings.centreX = {400, 250, 560, 0, 0, 0, 0, 0, 0, 0};
  settings.topY = {150, 120, 180, 0, 0, 0, 0, 0, 0, 0};
  BlendWeight weight;
  ComposeScene(frames, layout, settings, weight, [](const std::string&, int, int) {});
  ApplySceneFilter(frames.scene, c.filter, c.level);
  const Bitmap& s = frames.scene;
  std::string bytes;
  for (int y = 0; y < s.height(); ++y) {
    bytes.append(reinterpret_cast<const char*>(s.Row(y)), static_cast<size_t>(s.width()) * 3);
  }
  return bytes;
}

// Every blend path the processor runs must give the stored bytes.
TEST(SceneBaselines, ComposedScenesMatchTheStoredPictures) {
  const BlendPath before = SelectedBlendPath();
  const Baseline cases[] = {
      {"two_sprites_overlay_above.png", 0, 16, 1, 0, 2},
      {"two_sprites_overlay_below_half.png", 0, 16, 0, 128, 2},
      {"darkened.png", 1, 10, 1, 0, 2},
      {"sepia.png", 2, 16, 1, 0, 2},
      {"grey.png", 3, 16, 1, 0, 2},
      {"turned.png", 4, 16, 1, 0, 1},
  };
  const std::string dir = std::string(QE_SOURCE_DIR) + "/tests/gfx/baselines/";
  for (BlendPath path : {BlendPath::kScalar, BlendPath::kSse2, BlendPath::kAvx2}) {
    if (!SelectBlendPath(path)) continue;
    SCOPED_TRACE(BlendPathName(path));
    for (const Baseline& c : cases) {
      SCOPED_TRACE(c.file);
      FrameSet frames;
      const std::string bytes = Compose(c, frames);
      EXPECT_TRUE(testing::MatchesBaseline(dir + c.file,
                                           reinterpret_cast<const uint8_t*>(bytes.data()),
                                           kSceneWidth, kSceneHeight, kSceneWidth * 3));
    }
    if (testing::Rebaselining()) break;  // the reference loops write the pictures
  }
  SelectBlendPath(before);
}

}  // namespace
}  // namespace qe
