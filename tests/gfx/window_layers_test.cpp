// The display frame the compositor builds: the scene first, then each window layer over it in
// the order the layers were added; with none added, the scene alone and no window.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/window_layers.h"

namespace qe {
namespace {

TEST(WindowLayers, EachLayerPaintsOverTheSceneInTheOrderItWasAdded) {
  struct Case {
    const char* name;
    int layers;
  };
  const Case cases[] = {{"no layer", 0}, {"one layer", 1}, {"three layers", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap scene;
    Bitmap display;
    ASSERT_TRUE(scene.Resize(8, 4));
    ASSERT_TRUE(display.Resize(8, 4));
    scene.Fill(10, 20, 30);
    display.Fill(200, 200, 200);  // what an earlier frame left
    WindowLayers layers;
    // Layer i notes the blue byte it finds at (0, 0), then marks (0, 0) and (i + 1, 0) as its own.
    std::vector<int> found;
    for (int i = 0; i < c.layers; ++i) {
      layers.Add([&display, &found, i] {
        found.push_back(display.Pixel(0, 0)[0]);
        for (int x : {0, i + 1}) display.Pixel(x, 0)[0] = static_cast<uint8_t>(100 + i);
      });
    }
    ComposeDisplayFrame(scene, display, layers);

    // The first layer finds the scene laid already, each later one its predecessor's mark.
    std::vector<int> expected;
    for (int i = 0; i < c.layers; ++i) expected.push_back(i == 0 ? 10 : 100 + i - 1);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(display.Pixel(0, 0)[0], c.layers == 0 ? 10 : 100 + c.layers - 1);
    for (int x = 1; x < 8; ++x) {
      SCOPED_TRACE(x);
      const uint8_t* p = display.Pixel(x, 0);
      EXPECT_EQ(p[0], x <= c.layers ? 100 + x - 1 : 10);
      EXPECT_EQ(p[1], 20);
      EXPECT_EQ(p[2], 30);
    }
    for (int y = 1; y < 4; ++y) {
      for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(std::vector<uint8_t>(display.Pixel(x, y), display.Pixel(x, y) + 3),
                  (std::vector<uint8_t>{10, 20, 30}));
      }
    }
  }
}

}  // namespace
}  // namespace qe
