// The plate list as the window shows it, compared byte for byte with a stored picture
// (tests/gfx/baselines/): three plates with soft-edged masks over a banded scene, the second
// one hovered. The texts are empty, so the picture depends on the mask blend alone, not on the
// font. Rebaseline only on purpose: run with QE_REBASELINE=1 and look at the new file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/script/choice_game.h"
#include "tests/support/baseline.h"

namespace qe::testing {
namespace {

class ChoicePlatesBaseline : public ChoiceGame {
 protected:
  // A plate of colour `tone` shading to the right, its mask opaque inside, half covering in
  // a 6-pixel frame and clear in the 3 outermost pixels.
  void SoftPlate(const std::string& name, int w, Bgr tone) {
    const int h = kPlateImageHeight / 2;
    std::vector<uint8_t> bgr(static_cast<size_t>(w) * h * 2 * 3);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint8_t* p = &bgr[(static_cast<size_t>(y) * w + x) * 3];
        p[0] = static_cast<uint8_t>(tone.b * (w - x / 2) / w);
        p[1] = static_cast<uint8_t>(tone.g * (w - x / 2) / w);
        p[2] = static_cast<uint8_t>(tone.r);
        const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
        const uint8_t cover = edge >= 9 ? 255 : edge >= 3 ? 128 : 0;
        std::memset(&bgr[(static_cast<size_t>(y + h) * w + x) * 3], cover, 3);
      }
    }
    Picture(name, w, h * 2, bgr);
  }
};

TEST_F(ChoicePlatesBaseline, ThePlateListMatchesTheStoredPicture) {
  SoftPlate("sys_sw", kPlateWidth, {200, 120, 40});
  SoftPlate("sys_sw2", kPlateWidth, {60, 220, 250});
  Start({{"main", "*select\n{\n{\n{\n}\n"},
         {"_config", "SELECT_Y_POS:300\nSELECT_Y_PITCH:60\nFONT_SIZE:22\nEND\n"}});
  Run(1);  // the first script tick shows a black scene
  Bitmap& display = engine().frames.display;
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      uint8_t* p = display.Pixel(x, y);
      p[0] = static_cast<uint8_t>(40 * (x / 100));
      p[1] = static_cast<uint8_t>(50 * (y / 120));
      p[2] = static_cast<uint8_t>(200 - 20 * ((x + y) / 140));
    }
  }
  Run(1);
  ASSERT_EQ(engine().run.choiceMode, 1);
  engine().HoverChoice(400, 280);
  ASSERT_EQ(engine().choice.hovered, 2);

  EXPECT_TRUE(MatchesBaseline(std::string(QE_SOURCE_DIR) + "/tests/gfx/baselines/choice_plates.png",
                              window_.surface(), kSceneWidth, kSceneHeight, kSceneStride));
}

}  // namespace
}  // namespace qe::testing
