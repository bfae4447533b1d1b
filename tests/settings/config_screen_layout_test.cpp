// The config screen's arithmetic: bar values from the pointer, knob places, the auto-speed
// track in fifteenths and sixteenths, the control under a point and the lit options.
#include "settings/config_screen/config_screen_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/bitmap.h"
#include "settings/config_screen/config_screen_squeeze.h"

namespace qe {
namespace {

TEST(ConfigBarValue, FromThePointerAcrossTheBar) {
  struct Case {
    int x, width, knob, value;
  };
  // The bar starts at x = 100.
  const Case cases[] = {
      {100, 200, 20, -3000},  // far left
      {50, 200, 20, -3000},   // left of the bar
      {110, 200, 20, -3000},  // half a knob in
      {111, 200, 20, -2984},  // (1 x 3000 / 180) - 3000
      {200, 200, 20, -1500},  // the middle
      {289, 200, 20, -17},    // the last pixel before the right half knob
      {290, 200, 20, 0},      // far right
      {400, 200, 20, 0},      // right of the bar
      {101, 200, 0, -2985},   // no knob picture: the whole bar counts
      {111, 10, 20, 0},       // a bar narrower than its knob has only its two ends
      {105, 10, 20, -3000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfigBarValue(c.x, 100, c.width, c.knob), c.value)
        << "x " << c.x << " width " << c.width << " knob " << c.knob;
  }
}

TEST(ConfigKnobX, TheKnobFollowsTheValueWithinTheBar) {
  struct Case {
    int value, x;
  };
  const Case cases[] = {{-3000, 100}, {0, 280}, {-1500, 190}, {-9999, 100}, {500, 280}};
  for (const Case& c : cases) EXPECT_EQ(ConfigKnobX(100, 200, 20, c.value), c.x) << c.value;
  // The knob drawn where a value puts it gives that value back, up to the bar's steps.
  for (int value = -3000; value <= 0; value += 250) {
    const int knobCentre = ConfigKnobX(100, 200, 20, value) + 10;
    EXPECT_NEAR(ConfigBarValue(knobCentre, 100, 200, 20), value, 17) << value;
  }
}

TEST(AutoKnob, OpensInFifteenthsAndMovesInSixteenths) {
  const ConfigArea track{100, 50, 250, 70};  // 150 wide: fifteenths of 10, sixteenths of 9
  struct Opening {
    int speed, offset;
  };
  for (const Opening& c : {Opening{5, 110}, Opening{16, 0}, Opening{1, 150}}) {
    EXPECT_EQ(AutoKnobOffset(c.speed, track), c.offset) << c.speed;
  }
  struct Click {
    int x, offset, speed;
  };
  const Click clicks[] = {
      {210, 110, 4},  // the knob's own place at speed 5 gives the neighbouring speed
      {100, 0, 16},   // the left end
      {50, 0, 16},    // left of the track
      {250, 150, 0},  // the right end
      {400, 150, 0},  // right of the track
      {145, 45, 11},
  };
  for (const Click& c : clicks) {
    const AutoKnobPlace at = AutoKnobAt(c.x, track);
    EXPECT_EQ(at.offset, c.offset) << c.x;
    EXPECT_EQ(at.speed, c.speed) << c.x;
  }
  // A track narrower than 16 pixels counts each pixel.
  EXPECT_EQ(AutoKnobAt(105, ConfigArea{100, 0, 110, 10}).speed, 11);
}

// Every control of its own 10 x 10 square, in rows of ten.
GameConfig SpreadLayout() {
  GameConfig c;
  auto square = [](int code) {
    const int x = 20 * ((code - 1) % 10), y = 20 * ((code - 1) / 10);
    return ConfigRect{x, y, x + 10, y + 10};
  };
  auto place = [&](int code) {
    const ConfigRect r = square(code);
    return ConfigPoint{r[0], r[1]};
  };
  ConfigRect* rects[] = {&c.CFG_WM_WIN,    &c.CFG_WM_FULL, &c.CFG_GM_NORMAL, &c.CFG_GM_FAST,
                         &c.CFG_TM_NORMAL, &c.CFG_TM_FAST, &c.CFG_MS_STOP,   &c.CFG_MS_NONE,
                         &c.CFG_DETAIL,    &c.CFG_CLOSE};
  for (int i = 0; i < 10; ++i) *rects[i] = square(i + 1);
  c.CFG_VOL_BAR = {10, 10};
  c.CFG_VOL1 = place(11);
  c.CFG_VOL2 = place(12);
  c.CFG_VOL3 = place(13);
  c.CFG_VOL4 = place(14);
  c.CFG_VOL_CVTEST = square(15);
  c.CFG_VOL_DEFAULT = square(16);
  c.CFG_MW_SCENE = square(17);
  c.CFG_MW_LOG = square(18);
  c.CFG_AUTO = square(19);
  c.CFG_RIGHT_CLICK[0] = c.CFG_RIGHT_CLICK[1] = 10;
  c.CFG_HSE[0] = c.CFG_HSE[1] = 10;
  for (int i = 0; i < 5; ++i) {
    const ConfigPoint rc = place(20 + i), se = place(25 + i);
    c.CFG_RIGHT_CLICK[2 + 2 * i] = rc[0];
    c.CFG_RIGHT_CLICK[3 + 2 * i] = rc[1];
    c.CFG_HSE[2 + 2 * i] = se[0];
    c.CFG_HSE[3 + 2 * i] = se[1];
  }
  c.CFG_SOUND[0] = c.CFG_SOUND[1] = 10;
  for (int i = 0; i < 4; ++i) {
    const ConfigPoint p = place(30 + i);
    c.CFG_SOUND[2 + 2 * i] = p[0];
    c.CFG_SOUND[3 + 2 * i] = p[1];
  }
  c.CFG_SHASEL_SIZE = {10, 10};
  std::array<int32_t, 6>* groups[] = {&c.CFG_SHASEL1, &c.CFG_SHASEL2, &c.CFG_SHASEL3};
  for (int g = 0; g < 3; ++g) {
    for (int k = 0; k < 3; ++k) {
      const ConfigPoint p = place(34 + 3 * g + k);
      (*groups[g])[2 * k] = p[0];
      (*groups[g])[2 * k + 1] = p[1];
    }
  }
  c.CFG_DEFAULT = square(43);
  return c;
}

TEST(ConfigCodeAt, EachControlIsFoundInsideItsRectangleOnly) {
  const GameConfig c = SpreadLayout();
  for (int code = 1; code <= 43; ++code) {
    const int x = 20 * ((code - 1) % 10), y = 20 * ((code - 1) / 10);
    EXPECT_EQ(ConfigCodeAt(c, x, y), code) << "top-left of " << code;
    EXPECT_EQ(ConfigCodeAt(c, x + 9, y + 9), code) << "bottom-right of " << code;
    EXPECT_EQ(ConfigCodeAt(c, x + 10, y), 0) << "right edge of " << code;
    EXPECT_EQ(ConfigCodeAt(c, x, y + 10), 0) << "bottom edge of " << code;
  }
  EXPECT_EQ(ConfigCodeAt(GameConfig{}, 0, 0), 0) << "a layout left out has no controls";
}

TEST(ConfigCodeAt, OverlappingControlsGoToTheEarlierInTheOrder) {
  struct Case {
    const char* what;
    int under;  // the control moved onto code `over`'s square
    int over;
    int found;
  };
  const Case cases[] = {
      {"close before the voice test", 15, 10, 10},
      {"all defaults before the wheel cells", 17, 43, 43},
      {"the wheel cells before the bars", 11, 17, 17},
      {"the bars before the auto track", 19, 11, 11},
      {"the right-click cells before the effect cells", 25, 20, 20},
      {"the sound cells before the variant cells", 34, 30, 30},
  };
  for (const Case& k : cases) {
    GameConfig c = SpreadLayout();
    const ConfigArea target = ConfigCodeArea(c, k.over);
    // Move control `under` onto the square of `over` by its own field.
    switch (k.under) {
      case 15:
        c.CFG_VOL_CVTEST = {target.x1, target.y1, target.x2, target.y2};
        break;
      case 17:
        c.CFG_MW_SCENE = {target.x1, target.y1, target.x2, target.y2};
        break;
      case 11:
        c.CFG_VOL1 = {target.x1, target.y1};
        break;
      case 19:
        c.CFG_AUTO = {target.x1, target.y1, target.x2, target.y2};
        break;
      case 25:
        c.CFG_HSE[2] = target.x1, c.CFG_HSE[3] = target.y1;
        break;
      case 34:
        c.CFG_SHASEL1[0] = target.x1, c.CFG_SHASEL1[1] = target.y1;
        break;
    }
    EXPECT_EQ(ConfigCodeAt(c, target.x1 + 1, target.y1 + 1), k.found) << k.what;
  }
}

TEST(LitConfigCodes, TheChosenOptionOfEveryGroup) {
  struct Case {
    const char* what;
    ConfigChoices choices;
    std::vector<int> lit;
  };
  ConfigChoices changed;
  changed.SMode = 2;  // any full-screen mode
  changed.GMode = 1;
  changed.Delay = 1;
  changed.Seen = 0;
  changed.WHEEL_MODE = 1;
  changed.RC_MODE = 4;
  changed.SE = {0, 1, 0, 1, 0};
  changed.BGM_ENA = 0;
  changed.CV1 = 0;
  changed.SE_ENA = 0;
  changed.CV2 = 0;
  changed.variants = {2, 1, 0};
  ConfigChoices outOfRange;
  outOfRange.RC_MODE = 9;
  outOfRange.variants = {3, -1, 0};
  const Case cases[] = {
      {"defaults",
       ConfigChoices{},
       {1, 3, 5, 7, 17, 20, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 37, 40}},
      {"every group changed", changed, {2, 4, 6, 8, 18, 24, 26, 28, 36, 38, 40}},
      {"values no cell stands for light nothing",
       outOfRange,
       {1, 3, 5, 7, 17, 25, 26, 27, 28, 29, 30, 31, 32, 33, 40}},
  };
  for (const Case& c : cases) EXPECT_EQ(LitConfigCodes(c.choices), c.lit) << c.what;
}

// A 4 x 600 picture whose row r has every byte r / 3 + base.
Bitmap Rows(int base) {
  Bitmap b;
  EXPECT_TRUE(b.Resize(4, 600));
  for (int y = 0; y < 600; ++y) std::fill_n(b.Row(y), 12, static_cast<uint8_t>(y / 3 + base));
  return b;
}

TEST(SqueezeFrames, EachShareShowsItsWholePictureSqueezed) {
  const Bitmap top = Rows(0), bottom = Rows(50);
  struct Case {
    int split;
    int row;
    int fromTop;     // the source row of `top`, or -1
    int fromBottom;  // the source row of `bottom`, or -1
  };
  const Case cases[] = {
      {300, 0, 0, -1},     {300, 299, 598, -1}, {300, 300, -1, 0}, {300, 599, -1, 598},
      {32, 31, 581, -1},   {32, 32, -1, 0},     {0, 0, -1, 0},     {0, 599, -1, 599},
      {600, 599, 599, -1}, {900, 599, 599, -1}, {-5, 0, -1, 0},
  };
  for (const Case& c : cases) {
    Bitmap out;
    ASSERT_TRUE(out.Resize(4, 600));
    SqueezeFrames(top, bottom, c.split, out);
    const int want = c.fromTop >= 0 ? top.Row(c.fromTop)[0] : bottom.Row(c.fromBottom)[0];
    EXPECT_EQ(out.Row(c.row)[0], want) << "split " << c.split << " row " << c.row;
  }
  Bitmap other;
  ASSERT_TRUE(other.Resize(4, 300));
  Bitmap out = Rows(7);
  SqueezeFrames(other, bottom, 100, out);
  EXPECT_EQ(out.Row(0)[0], 7) << "pictures of another size leave the output alone";
}

}  // namespace
}  // namespace qe
