// The 800x600 picture on a bigger area: where it stands, which scene pixel each area pixel
// shows (and the pointer maps back to), and that redrawing a rectangle gives the same pixels
// as redrawing the whole picture.
#include "platform/picture_scaler.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qe::testing {
namespace {

// Every scene pixel's colour tells its place: blue x low, green y low, red the high bits.
std::vector<uint8_t> CoordinatePicture() {
  // Sized by stride rather than width times three, so a row may hold more bytes than its pixels
  // need; readers of this picture must index rows with kSceneStride too.
  std::vector<uint8_t> bgr(static_cast<size_t>(kSceneStride) * kSceneHeight);
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      uint8_t* p = &bgr[static_cast<size_t>(y) * kSceneStride + x * 3];
      p[0] = static_cast<uint8_t>(x & 255);
      p[1] = static_cast<uint8_t>(y & 255);
      // Both high parts fit one byte without overlap: x >> 8 is at most 3 and y >> 8 at most 2,
      // moved to the upper half. Pixel (799, 599) becomes 31, 87, 35, since 799 = 3 * 256 + 31,
      // 599 = 2 * 256 + 87 and 35 = 3 + (2 << 4).
      p[2] = static_cast<uint8_t>((x >> 8) | ((y >> 8) << 4));
    }
  }
  return bgr;
}

// The buffer a scaler draws into: four bytes a pixel, rows packed without padding. It starts
// zeroed, so a pixel nobody wrote is black and has a zero fourth byte, which no drawn picture
// pixel may have.
struct Area {
  int width, height;
  std::vector<uint8_t> pixels;
  Area(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
  const uint8_t* at(int x, int y) const {
    // There is no bounds check; callers keep x and y within the width and height given to the
    // constructor.
    return &pixels[(static_cast<size_t>(y) * width + x) * 4];
  }
  int stride() const { return width * 4; }
};

TEST(PictureScaler, ThePictureIsTheLargestCentredFitOrWholeFactor) {
  struct Case {
    int w, h;
    bool sharp;
    PicturePlacement want;
  };
  // The smaller of the two ratios decides. For 1920x1080 these are 2.4 and 1.8: the smooth fit
  // takes 1.8, giving 1440x1080 with bars of (1920 - 1440) / 2 = 240, while the sharp one drops to
  // factor 1 and stands at (560, 240). For 3840x2160 the ratio 3.6 becomes factor 3. An area
  // without width gives an empty placement instead of a division by zero.
  for (const Case& c : {
           Case{1920, 1080, false, {240, 0, 1440, 1080}},
           Case{1920, 1080, true, {560, 240, 800, 600}},
           Case{2560, 1440, true, {480, 120, 1600, 1200}},
           Case{1600, 1200, false, {0, 0, 1600, 1200}},
           Case{1280, 1024, false, {0, 32, 1280, 960}},
           Case{800, 600, true, {0, 0, 800, 600}},
           Case{640, 480, true, {0, 0, 640, 480}},  // smaller than the scene: scaled down
           Case{3840, 2160, true, {720, 180, 2400, 1800}},
           Case{0, 600, false, {0, 0, 0, 0}},
       }) {
    const PicturePlacement p = PlacePicture(c.w, c.h, c.sharp);
    EXPECT_EQ(p.x, c.want.x) << c.w << "x" << c.h << " sharp " << c.sharp;
    EXPECT_EQ(p.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(p.width, c.want.width) << c.w << "x" << c.h;
    EXPECT_EQ(p.height, c.want.height) << c.w << "x" << c.h;
  }
}

// With sharp scaling every area pixel shows exactly the scene pixel the pointer on it maps
// to; the bars stay black; identity (one to one) likewise.
TEST(PictureScaler, EachAreaPixelShowsTheScenePixelThePointerThereMapsTo) {
  const std::vector<uint8_t> picture = CoordinatePicture();
  struct Case {
    int w, h;
    bool sharp;
  };
  // These placements all have a whole factor, so an area pixel shows a single scene pixel and
  // exact equality can be asked. The 800x600 case is one to one even without sharp scaling;
  // 1000x700 stays at factor 1 with bars of 100 and 50.
  for (Case c : {Case{1920, 1080, true}, Case{2560, 1440, true}, Case{800, 600, false},
                 Case{1000, 700, true}, Case{1920, 1200, true}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Area area(c.w, c.h);
    PictureScaler scaler;
    const PicturePlacement p = PlacePicture(c.w, c.h, c.sharp);
    scaler.Configure(p, c.sharp);
    scaler.Scale(picture.data(), {0, 0, kSceneWidth, kSceneHeight}, area.pixels.data(),
                 area.stride());
    int wrong = 0;
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        // The half moves the question to the pixel's centre. At factor 2 with the picture starting
        // at 480, area pixels 480 and 481 lie 0.25 and 0.75 into the scene, both in pixel 0, and
        // 482 is the first to show pixel 1.
        const Point s = SceneAt(p, x + 0.5, y + 0.5);
        const uint8_t* got = area.at(x, y);
        const bool inside = s.x >= 0 && s.y >= 0 && s.x < kSceneWidth && s.y < kSceneHeight;
        const bool inPicture = x >= p.x && y >= p.y && x < p.x + p.width && y < p.y + p.height;
        EXPECT_EQ(inside, inPicture);
        if (!inside) {
          // Any colour in a bar makes the sum nonzero. The fourth byte is left out here, while
          // inside the picture it must be 255.
          wrong += got[0] | got[1] | got[2];
          continue;
        }
        const uint8_t* want = &picture[static_cast<size_t>(s.y) * kSceneStride + s.x * 3];
        wrong += got[0] != want[0] || got[1] != want[1] || got[2] != want[2] || got[3] != 255;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(PictureScaler, FilteredScalingKeepsAFlatColourAndBlendsNeighboursInOrder) {
  std::vector<uint8_t> picture(static_cast<size_t>(kSceneStride) * kSceneHeight);
  for (size_t i = 0; i < picture.size(); i += 3) {
    // A filtered pixel is a weighted mean of its neighbours, so equal neighbours must give back
    // their own value. Weights that do not add up to one, or a rounding that loses a step, would
    // shift these colours; three different values also reveal swapped channels.
    picture[i] = 10, picture[i + 1] = 200, picture[i + 2] = 77;
  }
  Area area(1920, 1080);
  PictureScaler scaler;
  const PicturePlacement p = PlacePicture(1920, 1080, false);
  scaler.Configure(p, false);
  scaler.Scale(picture.data(), {0, 0, kSceneWidth, kSceneHeight}, area.pixels.data(),
               area.stride());
  int off = 0;
  for (int y = 0; y < 1080; ++y) {
    // Columns start at p.x to skip the side bars. Rows need no such offset, because the picture
    // fills the full height of 1080.
    for (int x = p.x; x < p.x + p.width; ++x) {
      const uint8_t* q = area.at(x, y);
      off += q[0] != 10 || q[1] != 200 || q[2] != 77;
    }
  }
  EXPECT_EQ(off, 0);
  // A horizontal ramp stays a ramp: never decreasing along a row, from its first to its last
  // value.
  for (int y = 0; y < kSceneHeight; ++y) {
    for (int x = 0; x < kSceneWidth; ++x) {
      // Only blue is replaced. Integer division takes x = 0 to 0, 400 to 127 and 799 to 255, so
      // neighbours differ by at most one and a blend taken in the wrong order shows as a step
      // back.
      picture[static_cast<size_t>(y) * kSceneStride + x * 3] = static_cast<uint8_t>(x * 255 / 799);
    }
  }
  scaler.Scale(picture.data(), {0, 0, kSceneWidth, kSceneHeight}, area.pixels.data(),
               area.stride());
  // All rows are alike, so row 500 stands for any. Exact end values show that the edge pixels are
  // not mixed with anything from outside the scene.
  EXPECT_EQ(area.at(p.x, 500)[0], 0);
  EXPECT_EQ(area.at(p.x + p.width - 1, 500)[0], 255);
  for (int x = p.x + 1; x < p.x + p.width; ++x)
    ASSERT_GE(area.at(x, 500)[0], area.at(x - 1, 500)[0]);
}

// A rectangle's redraw touches what it must: the result equals a whole redraw of the changed
// picture, and nothing outside AreaOf changes.
TEST(PictureScaler, ARectangleRedrawEqualsAWholeRedraw) {
  std::mt19937 random(7);
  struct Case {
    int w, h;
    bool sharp;
  };
  for (Case c : {Case{1920, 1080, false}, Case{1920, 1080, true}, Case{1366, 768, false},
                 Case{2560, 1600, true}, Case{800, 600, false}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.sharp ? " sharp" : ""));
    std::vector<uint8_t> picture(static_cast<size_t>(kSceneStride) * kSceneHeight);
    for (uint8_t& b : picture) b = static_cast<uint8_t>(random());
    PictureScaler scaler;
    scaler.Configure(PlacePicture(c.w, c.h, c.sharp), c.sharp);
    Area partial(c.w, c.h), whole(c.w, c.h);
    // The partial area needs one full drawing first, as the rectangles below refresh only pieces
    // of it. It is then carried from one rectangle to the next, so a stale pixel would also fail
    // the later comparisons.
    scaler.Scale(picture.data(), {0, 0, kSceneWidth, kSceneHeight}, partial.pixels.data(),
                 partial.stride());
    // Two opposite corners, where neighbours are missing on two sides, an inner block at odd
    // offsets, and a thin strip across the full width.
    for (const PixelRect r : {PixelRect{0, 0, 1, 1}, PixelRect{799, 599, 1, 1},
                              PixelRect{213, 37, 90, 61}, PixelRect{0, 300, 800, 3}}) {
      for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x * 3; x < (r.x + r.width) * 3; ++x) {
          picture[static_cast<size_t>(y) * kSceneStride + x] = static_cast<uint8_t>(random());
        }
      }
      // Taken after the picture changed but before the redraw, so the differences found below come
      // from this one Scale call.
      const std::vector<uint8_t> before = partial.pixels;
      const PixelRect written =
          scaler.Scale(picture.data(), r, partial.pixels.data(), partial.stride());
      EXPECT_GT(written.width, 0);
      scaler.Scale(picture.data(), {0, 0, kSceneWidth, kSceneHeight}, whole.pixels.data(),
                   whole.stride());
      // When filtering, a scene pixel also colours area pixels beyond its own footprint. A redraw
      // limited to the bare scaled rectangle would leave old blends along its border and fail
      // here.
      EXPECT_EQ(partial.pixels, whole.pixels) << r.x << "," << r.y;
      // Only the written rectangle changed.
      int outside = 0;
      for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) {
          // The returned rectangle is in area pixels, with its right and bottom ends excluded. A
          // change beyond it would mean that Scale reported less than it wrote.
          const bool in = x >= written.x && y >= written.y && x < written.x + written.width &&
                          y < written.y + written.height;
          if (in) continue;
          const size_t i = (static_cast<size_t>(y) * c.w + x) * 4;
          outside += before[i] != partial.pixels[i];
        }
      }
      EXPECT_EQ(outside, 0);
    }
  }
}

// Every faster path writes the scalar loops' bytes, for whole pictures and rectangles, at
// sizes that enlarge, shrink, fall between groups of outputs, and with sharp scaling.
TEST(PictureScaler, EveryPathWritesTheScalarBytes) {
  std::mt19937 random(11);
  struct Case {
    int w, h;
    bool sharp;
  };
  // The odd widths leave a remainder after any even group of outputs. The sharp 2401x1800 case has
  // factor 3 and one spare column, and sharp 700x500 is smaller than the scene, so it is scaled
  // down.
  const Case cases[] = {{1920, 1080, false}, {1001, 757, false}, {1366, 768, false},
                        {803, 601, false},   {640, 480, false},  {333, 251, false},
                        {2560, 1440, true},  {1603, 1207, true}, {2401, 1800, true},
                        {700, 500, true}};
  for (ScalerPath path : {ScalerPath::kSse2, ScalerPath::kAvx2}) {
    // A path without kernels is skipped, not failed; once kernels are reported, UsePath below must
    // accept the path.
    if (!ScalerKernelsFor(path)) continue;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(ScalerPathName(path)) + " " + std::to_string(c.w) + "x" +
                   std::to_string(c.h) + (c.sharp ? " sharp" : ""));
      std::vector<uint8_t> picture(static_cast<size_t>(kSceneStride) * kSceneHeight);
      for (uint8_t& b : picture) b = static_cast<uint8_t>(random());
      PictureScaler reference, fast;
      ASSERT_TRUE(reference.UsePath(ScalerPath::kScalar));
      ASSERT_TRUE(fast.UsePath(path));
      reference.Configure(PlacePicture(c.w, c.h, c.sharp), c.sharp);
      fast.Configure(PlacePicture(c.w, c.h, c.sharp), c.sharp);
      Area expected(c.w, c.h), actual(c.w, c.h);
      for (const PixelRect r : {PixelRect{0, 0, kSceneWidth, kSceneHeight}, PixelRect{1, 2, 3, 4},
                                PixelRect{795, 0, 5, 600}, PixelRect{101, 333, 517, 77},
                                PixelRect{0, 598, kSceneWidth, 2}}) {
        const PixelRect wrote =
            reference.Scale(picture.data(), r, expected.pixels.data(), expected.stride());
        const PixelRect fastWrote =
            fast.Scale(picture.data(), r, actual.pixels.data(), actual.stride());
        EXPECT_EQ(fastWrote.x, wrote.x);
        EXPECT_EQ(fastWrote.width, wrote.width);
        ASSERT_TRUE(expected.pixels == actual.pixels) << r.x << "," << r.y;
        // The whole picture changes although the next call redraws only its own rectangle. Outside
        // that rectangle both areas keep older pixels, so a path that writes too far leaves new
        // bytes there and differs from the reference.
        for (uint8_t& b : picture) b = static_cast<uint8_t>(random());
      }
    }
  }
}

TEST(PictureScaler, APointerInTheBarsMapsOutsideTheScene) {
  const PicturePlacement p = PlacePicture(1920, 1080, false);
  struct Case {
    double x, y;
    int sx, sy;
  };
  // The factor is 1.8 and the left bar 240 wide. At 239.5 the scene position is -0.5 / 1.8, about
  // -0.28, which must round down to -1; cutting off the fraction would give 0 and put the bar
  // inside the scene. At 1680.5 it is 1440.5 / 1.8, about 800.3, so 800: results are not clamped
  // to the scene.
  for (Case c : {Case{240.5, 0.5, 0, 0}, Case{239.5, 540, -1, 300}, Case{1679.5, 1079.5, 799, 599},
                 Case{1680.5, 10, 800, 5}, Case{960, 540, 400, 300}}) {
    const Point s = SceneAt(p, c.x, c.y);
    EXPECT_EQ(s.x, c.sx) << c.x;
    EXPECT_EQ(s.y, c.sy) << c.y;
  }
}

}  // namespace
}  // namespace qe::testing
