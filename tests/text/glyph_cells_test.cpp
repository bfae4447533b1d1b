#include "text/glyph_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "gfx/blend_dispatch.h"

namespace qe {
namespace {

GlyphCell CellWith(int row, int column, uint8_t value) {
  GlyphCell cell{};
  cell[row * kGlyphCellWidth + column] = value;
  return cell;
}

uint8_t At(const GlyphCell& cell, int row, int column) {
  return cell[row * kGlyphCellWidth + column];
}

TEST(GlyphCellsTest, LevelsMapToCoverage) {
  const struct {
    int level;
    int coverage;
  } cases[] = {{0, 0}, {1, 93}, {2, 96}, {30, 180}, {54, 252}, {55, 255}, {64, 255}};
  for (const auto& c : cases) EXPECT_EQ(CoverageFromLevel(c.level), c.coverage) << c.level;
}

TEST(GlyphCellsTest, AGlyphLandsBelowTheAscentAndOutsidePixelsAreDropped) {
  GlyphImage g;
  g.width = 3;
  g.height = 2;
  g.stride = 4;
  g.originX = 30;  // the third column falls right of the cell
  g.originY = 5;
  g.levels = {10, 20, 30, 99, 0, 64, 1, 99};
  GlyphCell cell{};
  PlaceGlyph(g, 20, cell);  // top row = 20 - 5 + 2 = 17
  EXPECT_EQ(At(cell, 17, 30), CoverageFromLevel(10));
  EXPECT_EQ(At(cell, 17, 31), CoverageFromLevel(20));
  EXPECT_EQ(At(cell, 18, 30), 0);
  EXPECT_EQ(At(cell, 18, 31), 255);
  int inked = 0;
  for (uint8_t v : cell) inked += v != 0;
  EXPECT_EQ(inked, 3);
  // Origins far outside the cell, and a bitmap shorter than its stated size, draw nothing.
  GlyphCell none{};
  g.originY = -1000000;
  PlaceGlyph(g, 20, none);
  g.originY = 5;
  g.levels.resize(3);
  PlaceGlyph(g, 20, none);
  EXPECT_EQ(none, GlyphCell{});
}

TEST(GlyphCellsTest, TheShadowIsTheMeanOfTheFourNeighboursOneRowLower) {
  // One pixel of 200 at (10, 12): each of its four neighbours sees 50, stored a row lower.
  GlyphCell shadow{};
  ComputeShadow(CellWith(10, 12, 200), shadow);
  GlyphCell want{};
  want[10 * kGlyphCellWidth + 12] = 50;  // from (9, 12)
  want[12 * kGlyphCellWidth + 12] = 50;  // from (11, 12)
  want[11 * kGlyphCellWidth + 11] = 50;  // from (10, 11)
  want[11 * kGlyphCellWidth + 13] = 50;  // from (10, 13)
  EXPECT_EQ(shadow, want);
  // Sums are taken before the shift: four neighbours of 3 give 3, not 0.
  GlyphCell cross{};
  for (auto [r, c] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}}) cross[r * kGlyphCellWidth + c] = 3;
  ComputeShadow(cross, shadow);
  EXPECT_EQ(At(shadow, 6, 5), 3);
  // Only rows 1..34 and columns 1..30 cast a shadow.
  for (auto [r, c] : {std::pair{0, 0}, {35, 31}, {0, 31}, {35, 0}}) {
    ComputeShadow(CellWith(r, c, 255), shadow);
    EXPECT_EQ(shadow, GlyphCell{}) << r << "," << c;
  }
  ComputeShadow(CellWith(34, 29, 255), shadow);  // its neighbour (34, 30) shades (35, 30)
  EXPECT_EQ(At(shadow, 35, 30), 63);
}

class BlendCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame_.Resize(40, 50));
    frame_.Fill(100, 100, 100);
  }
  const uint8_t* P(int x, int y) { return frame_.Pixel(x, y); }
  Bitmap frame_;
  const GlyphColourRow red_ = ColourRow({255, 0, 0});
};

TEST_F(BlendCellTest, CoverageBlendsPerByteAndEmptyGroupsStayUntouched) {
  GlyphCell cell{};
  cell[0] = 255;                    // pixel 0 of row 0: bytes 0-2 of group 0
  cell[kGlyphCellWidth + 8] = 128;  // row 1, pixel 8: bytes 24-26, group 3
  BlendGlyphCell(frame_, cell, red_, 0, 0);
  EXPECT_EQ(P(0, 0)[0], (100 * 0 + 0 * 255) >> 8);
  EXPECT_EQ(P(0, 0)[2], (100 * 0 + 255 * 255) >> 8);
  // Pixels 1 and 2 share group 0 (bytes 3-7) with weight 0: (100 x 255) >> 8.
  EXPECT_EQ(P(1, 0)[0], 99);
  EXPECT_EQ(P(2, 0)[1], 99);
  // Pixel 3 begins group 1, all weights 0: untouched.
  EXPECT_EQ(P(3, 0)[0], 100);
  EXPECT_EQ(P(8, 1)[2], (100 * 127 + 255 * 128) >> 8);
  EXPECT_EQ(P(8, 1)[0], (100 * 127) >> 8);
  EXPECT_EQ(P(0, 2)[0], 100);
}

TEST_F(BlendCellTest, CellsAreClippedAtTheFramesEdges) {
  GlyphCell full;
  full.fill(255);
  // Right and bottom edges: x 20..39 and y 30..49 drawn, nothing beyond (ASan watches).
  BlendGlyphCell(frame_, full, red_, 20, 30);
  EXPECT_EQ(P(19, 30)[2], 100);
  EXPECT_EQ(P(20, 30)[2], 254);
  EXPECT_EQ(P(39, 49)[2], 254);
  EXPECT_EQ(P(39, 29)[2], 100);
  // The left edge: columns of the cell left of the frame are dropped.
  frame_.Fill(100, 100, 100);
  BlendGlyphCell(frame_, full, red_, -30, 0);
  EXPECT_EQ(P(1, 0)[2], 254);
  EXPECT_EQ(P(2, 0)[2], 100);
  // A cut group with weights only outside the frame leaves the pixels inside as they are.
  GlyphCell left_only{};
  left_only[0] = 255;
  frame_.Fill(100, 100, 100);
  BlendGlyphCell(frame_, left_only, red_, -2, 0);  // group 0 = cell pixels 0-2, frame 0
  EXPECT_EQ(P(0, 0)[0], 99);                       // its group is not all 0
  frame_.Fill(100, 100, 100);
  GlyphCell far_left{};
  far_left[4] = 255;  // cell pixel 4: bytes 12-14 of group 1 (bytes 8-15)
  // Frame pixel 0 is cell pixel 5, bytes 15-17: byte 15 lies in group 1, which is not empty,
  // bytes 16-17 in group 2, which is.
  BlendGlyphCell(frame_, far_left, red_, -5, 0);
  EXPECT_EQ(P(0, 0)[0], 99);
  EXPECT_EQ(P(0, 0)[1], 100);
  EXPECT_EQ(P(0, 0)[2], 100);
  // Rows are drawn from the top while inside: a cell starting above the frame draws nothing,
  // one far outside neither.
  frame_.Fill(100, 100, 100);
  BlendGlyphCell(frame_, full, red_, 0, -1);
  BlendGlyphCell(frame_, full, red_, 1 << 30, 0);
  BlendGlyphCell(frame_, full, red_, -(1 << 30), 10);
  for (int y = 0; y < 50; ++y) EXPECT_EQ(P(0, y)[2], 100);
}

// The cell's formula written out byte by byte: rows from the top while inside the frame, and a
// group of 8 cell bytes whose weights are all 0 (counting those outside the frame) untouched.
void ReferenceBlend(Bitmap& frame, const GlyphCell& cell, const GlyphColourRow& colour, int x,
                    int y) {
  for (int r = 0; r < kGlyphCellHeight && y + r >= 0 && y + r < frame.height(); ++r) {
    uint8_t* row = frame.Row(y + r);
    auto weight = [&](int b) { return cell[r * kGlyphCellWidth + b / 3]; };
    for (int b = 0; b < kGlyphRowBytes; ++b) {
      const int64_t column = int64_t{x} + b / 3;
      if (column < 0 || column >= frame.width()) continue;
      bool empty = true;
      for (int i = b / 8 * 8; i < b / 8 * 8 + 8; ++i) empty = empty && weight(i) == 0;
      if (empty) continue;
      uint8_t& p = row[column * 3 + b % 3];
      p = static_cast<uint8_t>((p * (255 - weight(b)) + colour[b] * weight(b)) >> 8);
    }
  }
}

// Random cells with empty rows, empty groups and single inked pixels, inside the frame and cut
// by each of its edges, on every blend path: the frame's bytes are those of the formula.
TEST(GlyphCellsTest, MaskBlendsGiveTheFormulasBytesOnEveryPath) {
  std::mt19937 rng(5);
  const BlendPath saved = SelectedBlendPath();
  const GlyphColourRow colour = ColourRow({200, 17, 90});
  const GlyphColourRow black = ColourRow({0, 0, 0});  // the shadow's
  const struct {
    int x, y;
  } places[] = {{0, 0},  {5, 7},  {8, 3},  {-1, 2},  {-5, 0}, {-29, 4}, {25, 1}, {30, 9},
                {3, 20}, {40, 0}, {0, -1}, {-40, 0}, {2, 45}, {4, 0},   {3, 5},  {4, 39}};
  for (BlendPath path : {BlendPath::kScalar, BlendPath::kSse2, BlendPath::kAvx2}) {
    if (!SelectBlendPath(path)) continue;
    for (int trial = 0; trial < 40; ++trial) {
      GlyphCell cell{};
      const int top = static_cast<int>(rng() % 12), bottom = top + static_cast<int>(rng() % 25);
      for (int r = top; r < bottom && r < kGlyphCellHeight; ++r) {
        for (int c = 0; c < kGlyphCellWidth; ++c) {
          const unsigned kind = rng() % 4;
          cell[r * kGlyphCellWidth + c] = kind == 0 ? 0
                                          : kind == 1
                                              ? 255
                                              : static_cast<uint8_t>(rng() % 3 == 0 ? rng() : 0);
        }
      }
      const CachedGlyph glyph = MakeCachedGlyph(cell);
      GlyphCell shadow{};
      ComputeShadow(cell, shadow);
      for (const auto& at : places) {
        SCOPED_TRACE(std::string(BlendPathName(path)) + " trial " + std::to_string(trial) + " at " +
                     std::to_string(at.x) + "," + std::to_string(at.y));
        Bitmap frame, want;
        ASSERT_TRUE(frame.Resize(37, 41));
        for (int yy = 0; yy < 41; ++yy) {
          for (int i = 0; i < 37 * 3; ++i) frame.Row(yy)[i] = static_cast<uint8_t>(rng());
        }
        want = frame;
        ReferenceBlend(want, shadow, black, at.x + 1, at.y);
        ReferenceBlend(want, cell, colour, at.x, at.y);
        BlendGlyphMask(frame, glyph.shadowMask, black, at.x + 1, at.y);
        BlendGlyphMask(frame, glyph.coverageMask, colour, at.x, at.y);
        ASSERT_TRUE(std::equal(frame.data(), frame.data() + 41 * frame.stride(), want.data()));
      }
    }
  }
  SelectBlendPath(saved);
}

TEST(GlyphCacheTest, HoldsAThousandEntriesInOrderAndFindsTheFirst) {
  GlyphCache cache;
  for (uint32_t i = 0; i < kGlyphCacheCapacity; ++i) {
    EXPECT_TRUE(cache.Add(static_cast<uint16_t>(0x8800 + i), CellWith(0, 0, i & 0xFF)));
  }
  EXPECT_FALSE(cache.Add(0x1234, GlyphCell{}));
  EXPECT_EQ(cache.size(), kGlyphCacheCapacity);
  EXPECT_EQ(cache.Find(0x1234), nullptr);
  EXPECT_EQ(cache.code(0), 0x8800);
  EXPECT_EQ(cache.code(999), 0x8800 + 999);
  ASSERT_NE(cache.Find(0x8805), nullptr);
  EXPECT_EQ(At(*cache.Find(0x8805), 0, 0), 5);
  cache.Clear();
  GlyphCache twice;
  twice.Add(7, CellWith(0, 0, 1));
  twice.Add(7, CellWith(0, 0, 2));
  EXPECT_EQ(At(*twice.Find(7), 0, 0), 1);
}

TEST(GlyphCellsTest, CharacterCodesFollowTheLeadByteRule) {
  EXPECT_EQ(GlyphCodeAt("\x82\xA0", 2), 0x82A0);
  EXPECT_EQ(GlyphCodeAt("\xE0\x40", 2), 0xE040);
  EXPECT_EQ(GlyphCodeAt("\x82", 1), 0x8200);
  EXPECT_EQ(GlyphCodeAt("\xB1\x82", 2), 0xB1);  // half-width katakana: one byte
  EXPECT_EQ(GlyphCodeAt("A\x82", 2), 'A');
  EXPECT_EQ(GlyphCodeAt("", 0), 0);
}

}  // namespace
}  // namespace qe
