// The FreeType rasteriser on IPA Gothic: metrics and chosen pixels that any version of the
// font keeps (the middle of strokes and the middle of empty counters).
#include <gtest/gtest.h>

#include <vector>

#include "platform/cp932.h"
#include "platform/freetype_fonts.h"

namespace qe {
namespace {

class GlyphRasteriserTest : public ::testing::Test {
 protected:
  void SetUp() override { fonts_.SelectFace("IPAGothic", 25, false); }
  int Level(const GlyphImage& g, int k, int j) { return g.levels[j * g.stride + k]; }
  FreeTypeFonts fonts_;
};

TEST_F(GlyphRasteriserTest, AGlyphHasLevelsUpTo64InRowsPaddedToFourBytes) {
  GlyphImage g;
  ASSERT_TRUE(fonts_.RenderGlyph(0x82A0, g));  // あ
  EXPECT_EQ(g.stride % 4, 0);
  EXPECT_GE(g.stride, g.width);
  EXPECT_LT(g.stride, g.width + 4);
  EXPECT_EQ(fonts_.GlyphBytes(0x82A0), static_cast<size_t>(g.stride) * g.height);
  EXPECT_EQ(g.levels.size(), fonts_.GlyphBytes(0x82A0));
  int top = 0;
  for (int j = 0; j < g.height; ++j) {
    for (int k = 0; k < g.width; ++k) top = std::max(top, Level(g, k, j));
    for (int k = g.width; k < g.stride; ++k) EXPECT_EQ(Level(g, k, j), 0);
  }
  EXPECT_EQ(top, kGlyphLevelMax);
  // A full-width character of a 25-pixel em: about the em square, above the baseline.
  EXPECT_GE(g.width, 18);
  EXPECT_LE(g.width, 24);
  EXPECT_GE(g.originY, 18);
  EXPECT_LE(g.originY, 22);
  EXPECT_GE(fonts_.Ascent(), 20);
  EXPECT_LE(fonts_.Ascent(), 24);
}

TEST_F(GlyphRasteriserTest, StrokesAndCountersOfChosenGlyphs) {
  // 口 (0x8CFB): a square outline; its middle is empty, the middle of its left stroke inked.
  GlyphImage g;
  ASSERT_TRUE(fonts_.RenderGlyph(0x8CFB, g));
  const int mid_x = g.width / 2;
  const int mid_y = g.height / 2;
  EXPECT_EQ(Level(g, mid_x, mid_y), 0);
  int left_stroke = 0;
  for (int k = 0; k < 4; ++k) left_stroke = std::max(left_stroke, Level(g, k, mid_y));
  EXPECT_GE(left_stroke, 56);
  // ー (0x815B): a horizontal bar; its middle row inked across the middle, rows far above
  // empty.
  GlyphImage bar;
  ASSERT_TRUE(fonts_.RenderGlyph(0x815B, bar));
  EXPECT_LE(bar.height, 4);
  int bar_middle = 0;
  for (int j = 0; j < bar.height; ++j)
    bar_middle = std::max(bar_middle, Level(bar, bar.width / 2, j));
  EXPECT_GE(bar_middle, 56);
  EXPECT_GE(bar.originY, 8);
  EXPECT_LE(bar.originY, 14);
}

TEST_F(GlyphRasteriserTest, BlankAndMissingCharactersHaveNoBitmap) {
  // Full-width and ASCII space, a code with no CP932 character, a lone lead byte.
  for (uint16_t code : {0x8140, 0x0020, 0x837F, 0x0081, 0x85FF}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(fonts_.GlyphBytes(code), 0u);
    GlyphImage g;
    EXPECT_FALSE(fonts_.RenderGlyph(code, g));
    EXPECT_TRUE(g.levels.empty());
  }
}

TEST_F(GlyphRasteriserTest, BoldAndLargerEmsGiveMoreInk) {
  auto ink = [&](int em, bool bold) {
    fonts_.SelectFace("IPAGothic", em, bold);
    GlyphImage g;
    EXPECT_TRUE(fonts_.RenderGlyph(0x93FA, g));  // 日
    long sum = 0;
    for (uint8_t v : g.levels) sum += v;
    return sum;
  };
  const long regular = ink(25, false);
  EXPECT_GT(ink(25, true), regular);
  EXPECT_GT(ink(31, false), regular);
  EXPECT_EQ(ink(25, false), regular);
}

TEST(TextPainterTest, PlainTextIsDrawnInItsColourInsideItsCellOnly) {
  FreeTypeFonts fonts;
  const int w = 60, h = 30, stride = 180;
  std::vector<uint8_t> pixels(static_cast<size_t>(stride) * h, 40);
  fonts.DrawText({pixels.data(), w, h, stride}, 10, 5, Sjis("あい"),
                 {"IPAGothic", 9, false, {255, 0, 0}});
  int inked = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &pixels[y * stride + x * 3];
      if (p[0] == 40 && p[1] == 40 && p[2] == 40) continue;
      ++inked;
      // Red over grey: blue and green only fall, red only rises.
      EXPECT_LE(p[0], 40);
      EXPECT_LE(p[1], 40);
      EXPECT_GE(p[2], 40);
      // Two characters of a 9-pixel cell from (10, 5).
      EXPECT_GE(x, 10);
      EXPECT_LT(x, 10 + 2 * 9 + 2);
      EXPECT_GE(y, 5);
      EXPECT_LT(y, 5 + 9);
    }
  }
  EXPECT_GT(inked, 20);
  // Clipped at every edge, without writing outside the picture.
  fonts.DrawText({pixels.data(), w, h, stride}, -5, 25, Sjis("あいう"),
                 {"IPAGothic", 12, true, {0, 255, 0}});
  fonts.DrawText({pixels.data(), w, h, stride}, 50, -6, Sjis("あいう"),
                 {"IPAGothic", 12, false, {0, 255, 0}});
}

// A text rendered once paints, at any place and in any colour, what DrawText draws there, the
// odd pens of a proportional text and the clipping at every edge included.
TEST(TextPainterTest, ARenderedTextPaintsWhatDrawTextDraws) {
  FreeTypeFonts fonts;
  const int w = 70, h = 30, stride = 212;
  const PlainTextStyle style{"IPAGothic", 13, false, {0, 0, 0}};
  TextStamp stamp;
  fonts.RenderText(Sjis("Wi あ.j"), style, stamp);
  ASSERT_GE(stamp.glyphs.size(), 4u);
  const struct {
    int x, y;
    TextRgb colour;
  } places[] = {{3, 4, {255, 0, 0}},
                {-7, 20, {10, 200, 30}},
                {50, -5, {255, 255, 255}},
                {-300, 0, {1, 2, 3}}};
  for (const auto& at : places) {
    std::vector<uint8_t> drawn(static_cast<size_t>(stride) * h);
    for (size_t i = 0; i < drawn.size(); ++i) drawn[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> painted = drawn;
    PlainTextStyle coloured = style;
    coloured.colour = at.colour;
    fonts.DrawText({drawn.data(), w, h, stride}, at.x, at.y, Sjis("Wi あ.j"), coloured);
    PaintTextStamp({painted.data(), w, h, stride}, at.x, at.y, stamp, at.colour);
    EXPECT_EQ(painted, drawn) << at.x << "," << at.y;
  }
}

}  // namespace
}  // namespace qe
