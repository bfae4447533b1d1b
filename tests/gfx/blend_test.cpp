// The blend primitives give the exact bytes of their formulas, and every vector path gives
// the same bytes as the reference loops, at any length, offset and opacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/blend_dispatch.h"
#include "gfx/mmx.h"

namespace qe {
namespace {

// Runs a test body on one path and puts the engine's choice back afterwards.
class PathGuard {
 public:
  // saved_ is set before the body runs, so it holds the path that was in use before the switch. A
  // path that cannot be selected is reported as a failure, but the test goes on.
  explicit PathGuard(BlendPath path) : saved_(SelectedBlendPath()) {
    EXPECT_TRUE(SelectBlendPath(path)) << BlendPathName(path);
  }
  // Runs on an early return from a failed ASSERT too, so one failing test does not change the path
  // of the next. Nested guards unwind in reverse order and end at the outermost choice.
  ~PathGuard() { SelectBlendPath(saved_); }

 private:
  BlendPath saved_;
};

// Lists only the paths this machine and build can run, with the scalar path first. VectorPaths and
// the table names further down depend on that order.
std::vector<BlendPath> AllPaths() {
  std::vector<BlendPath> paths;
  for (BlendPath p : {BlendPath::kScalar, BlendPath::kSse2, BlendPath::kAvx2}) {
    if (BlendPathAvailable(p)) paths.push_back(p);
  }
  return paths;
}

std::vector<BlendPath> VectorPaths() {
  std::vector<BlendPath> paths = AllPaths();
  // Drops the first entry, which has to be the scalar path. This needs that path to be available,
  // or a vector path would be lost instead.
  paths.erase(paths.begin());
  return paths;
}

// Gives all three colour bytes the same value, so a test can expect one number for every pixel
// byte.
Bitmap Filled(int width, int height, uint8_t value) {
  Bitmap b;
  EXPECT_TRUE(b.Resize(width, height));
  b.Fill(value, value, value);
  return b;
}

void FillRandom(std::vector<uint8_t>& bytes, std::mt19937& rng) {
  // Keeps the low 8 bits of each draw. The tests seed the generator with constants, so a failure
  // comes back with the same bytes.
  for (uint8_t& v : bytes) v = static_cast<uint8_t>(rng());
}

Bitmap RandomBitmap(int width, int height, std::mt19937& rng) {
  Bitmap b;
  EXPECT_TRUE(b.Resize(width, height));
  for (int y = 0; y < height; ++y) {
    // Stops at width * 3, so the row padding keeps the zeros that Resize gave it.
    for (int i = 0; i < width * 3; ++i) b.Row(y)[i] = static_cast<uint8_t>(rng());
  }
  return b;
}

// A mask whose groups of 8 bytes are, in turn, all 0, all 255, random, and 0 but for one
// byte: the shapes the group skip must tell apart.
void FillMask(uint8_t* mask, size_t bytes, std::mt19937& rng) {
  // Groups are counted from the start of the mask, as the span loops count them. The last one may
  // have fewer than 8 bytes, which the inner bound on i allows for.
  for (size_t g = 0; g * 8 < bytes; ++g) {
    const unsigned kind = rng() % 4;
    // Drawn for every group, whatever its kind. In a short last group the position can lie past
    // the end, and then the group is simply all 0.
    const size_t lone = rng() % 8;
    for (size_t i = g * 8; i < g * 8 + 8 && i < bytes; ++i) {
      // The lone byte is 1 + (0 to 254), so it is never 0 and its group never counts as blank.
      mask[i] = kind == 0   ? 0
                : kind == 1 ? 255
                : kind == 2 ? static_cast<uint8_t>(rng())
                            : static_cast<uint8_t>(i - g * 8 == lone ? 1 + rng() % 255 : 0);
    }
  }
}

// Every pixel byte of the bitmap, row padding left out.
std::vector<uint8_t> PixelBytes(const Bitmap& b) {
  std::vector<uint8_t> bytes;
  for (int y = 0; y < b.height(); ++y)
    bytes.insert(bytes.end(), b.Row(y), b.Row(y) + b.width() * 3);
  return bytes;
}

// Fixes the scalar path to numbers worked out by hand; later tests compare the vector paths with
// it. Row primitives run inside the row loop and frame primitives once after it, so each switch
// leaves the other's operations to its default branch.
TEST(BlendPrimitives, GiveTheBytesOfTheirFormulas) {
  enum class Op {
    kCrossfade,
    kTile,
    kSpan,
    kSpanWith,
    kPixels,
    kMaskFrames,
    kMaskSpan,
    kScale,
    kAdd,
    kSubtract
  };
  // Which picture the weight belongs to differs. With A = 100, B = 50 and 64, crossfade gives (100
  // x 64 + 50 x 192) >> 8 = 62, while span weighs B and gives (100 x 192 + 50 x 64) >> 8 = 87.
  // Masks weigh by m and 255 - m but still divide by 256, so mask 128 over 100 and 200 gives (100
  // x 127 + 200 x 128) >> 8 = 149, and even mask 0 turns 200 into 199.
  struct Case {
    const char* what;
    Op op;
    uint8_t a, b, m;
    int param;  // opacity, factor or constant
    uint8_t expected;
  } const cases[] = {
      {"crossfade at full opacity is A", Op::kCrossfade, 77, 200, 0, 256, 77},
      {"crossfade at opacity 0 is B", Op::kCrossfade, 77, 200, 0, 0, 200},
      {"crossfade of white over white at half", Op::kCrossfade, 255, 255, 0, 128, 255},
      {"crossfade rounds down", Op::kCrossfade, 100, 50, 0, 64, 62},
      {"crossfade of white at 255 over black", Op::kCrossfade, 255, 0, 0, 255, 254},
      {"crossfade of white at 1 over black", Op::kCrossfade, 255, 0, 0, 1, 0},
      {"crossfade opacity past 256 is 256", Op::kCrossfade, 77, 200, 0, 300, 77},
      {"crossfade opacity below 0 is 0", Op::kCrossfade, 77, 200, 0, -5, 200},
      {"tile weighs A by the opacity", Op::kTile, 100, 50, 0, 64, 62},
      {"tile at full opacity is A", Op::kTile, 100, 50, 0, 256, 100},
      {"span weighs B by the current weight", Op::kSpan, 100, 50, 0, 64, 87},
      {"span at weight 256 is B", Op::kSpan, 100, 50, 0, 256, 50},
      {"span at weight 0 is A", Op::kSpan, 100, 50, 0, 0, 100},
      {"span with its own opacity", Op::kSpanWith, 100, 50, 0, 192, 62},
      {"pixels at full opacity are B", Op::kPixels, 10, 240, 0, 256, 240},
      {"pixels at half of black and white", Op::kPixels, 0, 255, 0, 128, 127},
      {"mask 0 still scales A by 255/256", Op::kMaskFrames, 200, 0, 0, 0, 199},
      {"mask 255 of white over black", Op::kMaskFrames, 0, 255, 255, 0, 254},
      {"mask 255 of white over white", Op::kMaskFrames, 255, 255, 255, 0, 254},
      {"mask 255 of black over A", Op::kMaskFrames, 200, 0, 255, 0, 0},
      {"mask at half", Op::kMaskFrames, 100, 200, 128, 0, 149},
      {"span of an all-zero mask copies A", Op::kMaskSpan, 200, 0, 0, 0, 200},
      {"span mask 255 of white", Op::kMaskSpan, 0, 255, 255, 0, 254},
      {"span mask 1", Op::kMaskSpan, 200, 0, 1, 0, 198},
      {"scale by 255", Op::kScale, 255, 0, 0, 255, 254},
      {"scale by 0", Op::kScale, 255, 0, 0, 0, 0},
      {"scale by half", Op::kScale, 200, 0, 0, 128, 100},
      {"scale factor past 255 is 255", Op::kScale, 255, 0, 0, 1000, 254},
      {"add saturates", Op::kAdd, 250, 0, 0, 16, 255},
      {"add to black", Op::kAdd, 0, 0, 0, 16, 16},
      {"add 255", Op::kAdd, 1, 0, 0, 255, 255},
      {"add 0", Op::kAdd, 77, 0, 0, 0, 77},
      {"subtract saturates", Op::kSubtract, 10, 0, 0, 16, 0},
      {"subtract", Op::kSubtract, 200, 0, 0, 16, 184},
      {"subtract 255 from white", Op::kSubtract, 255, 0, 0, 255, 0},
  };
  constexpr int kWidth = 16, kHeight = 2;  // 48 bytes a row: 6 groups
  PathGuard guard(BlendPath::kScalar);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bitmap a = Filled(kWidth, kHeight, c.a);
    const Bitmap b = Filled(kWidth, kHeight, c.b);
    const Bitmap m = Filled(kWidth, kHeight, c.m);
    // 0x5a is 90, which no case expects, so a byte that a primitive fails to write shows up.
    Bitmap out = Filled(kWidth, kHeight, 0x5a);
    // New for each case, so no opacity carries over from the case before.
    BlendWeight weight;
    // Only add and subtract use this, and their parameters fit a byte. For values such as 256 or
    // -5 the cast would wrap, so the other operations take c.param itself.
    const uint8_t value = static_cast<uint8_t>(c.param);
    for (int y = 0; y < kHeight; ++y) {
      const uint8_t *ra = a.Row(y), *rb = b.Row(y), *rm = m.Row(y);
      uint8_t* ro = out.Row(y);
      switch (c.op) {
        case Op::kSpan:
          // BlendSpan has no opacity argument and reads the weight, so it has to be set first.
          SetBlendWeight(weight, c.param);
          BlendSpan(weight, ra, rb, ro, kWidth * 3 / 8);
          break;
        case Op::kSpanWith:
          // The row primitives that work in groups take a count of 8-byte groups, here 48 / 8 = 6,
          // while BlendPixels takes a count of pixels.
          BlendSpanWith(weight, ra, rb, ro, kWidth * 3 / 8, c.param);
          break;
        case Op::kPixels:
          BlendPixels(weight, ra, rb, ro, c.param, kWidth);
          break;
        case Op::kMaskSpan:
          MaskBlendSpan(ra, rb, ro, rm, kWidth * 3 / 8);
          break;
        default:
          break;
      }
    }
    switch (c.op) {
      case Op::kCrossfade:
        CrossfadeFrames(weight, a, b, out, c.param);
        break;
      case Op::kTile:
        CrossfadeTile(a, b, out, 0, 0, c.param);
        break;
      case Op::kMaskFrames:
        MaskBlendFrames(a, b, m, out);
        break;
      case Op::kScale:
        ScaleFrame(a, out, c.param);
        break;
      case Op::kAdd:
        AddConstant(a, out, value);
        break;
      case Op::kSubtract:
        SubtractConstant(a, out, value);
        break;
      default:
        break;
    }
    EXPECT_EQ(PixelBytes(out), std::vector<uint8_t>(kWidth * kHeight * 3, c.expected));
  }
}

// The skip is decided for 8 bytes together. A zero mask byte in a blank group leaves A at 200, but
// beside any nonzero byte it goes through the formula and gives (200 x 255) >> 8 = 199.
TEST(BlendPrimitives, MaskSpanCopiesOnlyGroupsWhoseWholeMaskIsZero) {
  // Group 0: zero but for byte 3; group 1: all zero; group 2: zero but for its last byte;
  // group 3: all 255; then all-zero and lone-byte groups in turn, so a vector step of 2 or 4
  // groups meets every mix of skipped and blended groups.
  constexpr size_t kGroups = 12;
  std::vector<uint8_t> mask(kGroups * 8, 0);
  mask[3] = 255;
  mask[2 * 8 + 7] = 255;
  for (size_t i = 3 * 8; i < 4 * 8; ++i) mask[i] = 255;
  // Sets one byte each in groups 4, 7 and 10, at positions 4, 7 and 2. The two groups after each
  // of them stay blank, except that the run ends with group 11.
  for (size_t g = 4; g < kGroups; g += 3) mask[g * 8 + g % 8] = 255;
  const std::vector<uint8_t> a(kGroups * 8, 200), b(kGroups * 8, 255);
  std::vector<uint8_t> expected(kGroups * 8);
  for (size_t g = 0; g < kGroups; ++g) {
    bool blank = true;
    for (size_t i = 0; i < 8; ++i) blank = blank && mask[g * 8 + i] == 0;
    for (size_t i = g * 8; i < g * 8 + 8; ++i) {
      // Where the mask is 255 the result is (255 x 255) >> 8 = 254, one short of B.
      expected[i] = blank ? 200 : mask[i] == 0 ? 199 : 254;
    }
  }
  for (BlendPath path : AllPaths()) {
    SCOPED_TRACE(BlendPathName(path));
    PathGuard guard(path);
    std::vector<uint8_t> out(kGroups * 8, 0x5a);
    MaskBlendSpan(a.data(), b.data(), out.data(), mask.data(), kGroups);
    EXPECT_EQ(out, expected);
    // Writes the result over A itself. A skipped group must then keep its bytes, and a blended one
    // must read A before it is overwritten.
    std::vector<uint8_t> inPlace = a;
    MaskBlendSpan(inPlace.data(), b.data(), inPlace.data(), mask.data(), kGroups);
    EXPECT_EQ(inPlace, expected);
  }
}

// Shows which calls leave their opacity behind in the weight. Those that do change what a later
// BlendSpan gives, so their order matters to callers.
TEST(BlendWeight, SpanUsesTheOpacitySetLast) {
  // A = 100 and B = 50 at weight 64 give 87; at the earlier weight 200 they give 60.
  struct Case {
    const char* what;
    bool setsWeight;
    void (*run)(BlendWeight&, int opacity);
  } const cases[] = {
      {"SetBlendWeight", true, [](BlendWeight& w, int a) { SetBlendWeight(w, a); }},
      {"CrossfadeFrames", true,
       [](BlendWeight& w, int a) {
         // The picture contents do not matter here, only the opacity left in the weight. One
         // bitmap can therefore serve as both sources and the output.
         Bitmap f = Filled(8, 1, 0);
         CrossfadeFrames(w, f, f, f, a);
       }},
      {"BlendSpanWith", true,
       [](BlendWeight& w, int a) {
         uint8_t row[8] = {};
         BlendSpanWith(w, row, row, row, 1, a);
       }},
      {"BlendPixels", true,
       [](BlendWeight& w, int a) {
         uint8_t row[3] = {};
         BlendPixels(w, row, row, row, a, 1);
       }},
      {"CrossfadeTile", false,
       [](BlendWeight&, int a) {
         // CrossfadeTile is not given the weight, so the earlier 200 must still hold afterwards.
         Bitmap f = Filled(8, 1, 0);
         CrossfadeTile(f, f, f, 0, 0, a);
       }},
  };
  PathGuard guard(BlendPath::kScalar);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlendWeight weight;
    // Starts from a weight other than 64, so a call that leaves it alone can be told from one that
    // sets it.
    SetBlendWeight(weight, 200);
    c.run(weight, 64);
    std::vector<uint8_t> a(16, 100), b(16, 50), out(16, 0);
    BlendSpan(weight, a.data(), b.data(), out.data(), 2);
    // At weight 200 the span gives (100 x 56 + 50 x 200) >> 8 = 60.
    EXPECT_EQ(out, std::vector<uint8_t>(16, c.setsWeight ? 87 : 60));
  }
}

TEST(BlendPath, ScaleFrameWaitsForStartUpToChooseAPath) {
  const Bitmap src = Filled(8, 2, 200);
  Bitmap out = Filled(8, 2, 7);
  {
    // With no path selected ScaleFrame must return without writing, so the 7s remain. The inner
    // block ends this guard before the next one saves the current path.
    PathGuard guard(BlendPath::kUnselected);
    ScaleFrame(src, out, 128);
    EXPECT_EQ(PixelBytes(out), std::vector<uint8_t>(48, 7));
  }
  PathGuard guard(BestBlendPath());
  ScaleFrame(src, out, 128);
  // 200 x 128 >> 8 = 100, for 8 x 2 pixels of 3 bytes.
  EXPECT_EQ(PixelBytes(out), std::vector<uint8_t>(48, 100));
}

// What a masked blit must leave in the destination, pixel by pixel from the formula: the
// sprite pixel at (dx - x, dy - y) when there is one, else the destination unchanged. The
// masks used with it have no 0 byte, so no group is skipped.
std::vector<uint8_t> ExpectedBlit(const Bitmap& dest, int x, int y, int width, int height,
                                  const Bitmap& sprite, const Bitmap& mask) {
  // Starts from a copy, so pixels the sprite does not reach are already right and the loop can
  // skip them.
  Bitmap out = dest;
  for (int dy = 0; dy < dest.height(); ++dy) {
    for (int dx = 0; dx < dest.width(); ++dx) {
      // Widened to 64 bits before subtracting, because dx - INT_MIN does not fit an int.
      const int64_t sx = int64_t{dx} - x, sy = int64_t{dy} - y;
      // width and height bound the area that sprite and mask share. Past this test the coordinates
      // are small and not negative, so the casts below lose nothing.
      if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
      const uint8_t* s = sprite.Pixel(static_cast<int>(sx), static_cast<int>(sy));
      const uint8_t* m = mask.Pixel(static_cast<int>(sx), static_cast<int>(sy));
      uint8_t* d = out.Pixel(dx, dy);
      for (int i = 0; i < 3; ++i)
        d[i] = static_cast<uint8_t>((d[i] * (255 - m[i]) + s[i] * m[i]) >> 8);
    }
  }
  return PixelBytes(out);
}

Bitmap NonZeroMask(int width, int height, std::mt19937& rng) {
  Bitmap m = RandomBitmap(width, height, rng);
  for (int y = 0; y < height; ++y) {
    // Maps any byte to 1 to 255: 0 and 255 both become 1, and 254 becomes 255. Without a zero byte
    // no group is skipped, as ExpectedBlit needs.
    for (int i = 0; i < width * 3; ++i) m.Row(y)[i] = static_cast<uint8_t>(1 + m.Row(y)[i] % 255);
  }
  return m;
}

// Draws the same sprite in three layouts, with its mask separate, beside it and below it, and
// compares each with the per-pixel formula. The first two are clipped at the edges; the third is
// all or nothing.
TEST(MaskedSprites, AreClippedToTheDestination) {
  struct Case {
    const char* what;
    int x, y;
    bool drawn;
  } const cases[] = {
      {"inside", 5, 3, true},
      {"left edge cut: columns 10 on at column 0", -10, 2, true},
      {"top edge cut", 4, -7, true},
      {"past the right edge", 30, 1, true},
      {"past the bottom edge", 2, 15, true},
      {"past every edge", -3, -3, true},
      {"at the destination width", 40, 0, false},
      {"at the destination height", 0, 20, false},
      {"wholly left", -19, 0, false},
      {"far off", INT_MAX, INT_MAX, false},
      {"far off the other way", INT_MIN, INT_MIN, false},
  };
  // A row of 19 pixels is two groups of 8 and 3 single pixels, so both kinds of step run when
  // nothing is cut.
  constexpr int kDestW = 40, kDestH = 20, kW = 19, kH = 11;
  std::mt19937 rng(7);
  const Bitmap dest = RandomBitmap(kDestW, kDestH, rng);
  const Bitmap sprite = RandomBitmap(kW, kH, rng);
  const Bitmap mask = NonZeroMask(kW, kH, rng);
  // The same sprite side by side with its mask, and stacked above it.
  Bitmap side, stacked;
  // Half of 39 rounds down to 19, so the mask starts at column 19 and column 38 belongs to neither
  // half.
  ASSERT_TRUE(side.Resize(kW * 2 + 1, kH));  // an odd width: the last column is unused
  ASSERT_TRUE(stacked.Resize(kW, kH * 2 + 1));
  for (int y = 0; y < kH; ++y) {
    for (int i = 0; i < kW * 3; ++i) {
      side.Row(y)[i] = stacked.Row(y)[i] = sprite.Row(y)[i];
      // The mask starts kW * 3 bytes into the row in one layout and kH rows down in the other.
      side.Row(y)[kW * 3 + i] = stacked.Row(kH + y)[i] = mask.Row(y)[i];
    }
  }
  for (BlendPath path : AllPaths()) {
    PathGuard guard(path);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(BlendPathName(path)) + ", " + c.what);
      const std::vector<uint8_t> expected = ExpectedBlit(dest, c.x, c.y, kW, kH, sprite, mask);
      // Checks the case table itself: a case marked as drawn has to change the destination, or a
      // blit that does nothing would pass it.
      EXPECT_EQ(c.drawn, expected != PixelBytes(dest));
      Bitmap out = dest;
      DrawMaskedSprite(out, sprite, mask, c.x, c.y);
      EXPECT_EQ(PixelBytes(out), expected) << "separate mask";
      out = dest;
      DrawSideMaskedSprite(out, c.x, c.y, side);
      EXPECT_EQ(PixelBytes(out), expected) << "mask beside";
      // The stacked form is drawn only when it lies wholly inside.
      const bool inside = c.x >= 0 && c.y >= 0 && c.x <= kDestW - kW && c.y <= kDestH - kH;
      // Each layout starts again from the untouched destination, since blending twice would darken
      // it twice.
      out = dest;
      DrawStackedMaskedSprite(out, c.x, c.y, stacked);
      EXPECT_EQ(PixelBytes(out), inside ? expected : PixelBytes(dest)) << "mask below";
    }
  }
}

// The sprite is wider and the mask taller, so the drawn area is the smaller of each side: 14 x 12.
TEST(MaskedSprites, DrawOnlyWhereSpriteAndMaskBothReach) {
  std::mt19937 rng(11);
  const Bitmap dest = RandomBitmap(30, 30, rng);
  const Bitmap sprite = RandomBitmap(20, 12, rng);
  const Bitmap mask = NonZeroMask(14, 25, rng);
  for (BlendPath path : AllPaths()) {
    SCOPED_TRACE(BlendPathName(path));
    PathGuard guard(path);
    Bitmap out = dest;
    DrawMaskedSprite(out, sprite, mask, 3, 4);
    EXPECT_EQ(PixelBytes(out), ExpectedBlit(dest, 3, 4, 14, 12, sprite, mask));
  }
}

// Sprite and mask are all 0, so the only change possible is the darkening of 200 to 199 by the
// byte loop. That makes visible where the groups stop and the single bytes begin.
TEST(MaskedSprites, BlendWholeGroupsOfEightPixelsThenTheRestByteByByte) {
  // An all-zero mask leaves whole groups untouched but still darkens the single bytes at the
  // end of each row: a 13-pixel row is 3 groups (8 pixels) and then 15 bytes.
  struct Case {
    const char* what;
    int spriteWidth, x;
    int untouched;  // leading destination pixels left as they were
    int darkened;   // pixels after them that become (200 x 255) >> 8
  } const cases[] = {
      {"13 pixels", 13, 0, 8, 5},
      {"16 pixels cut to 13 at the left edge", 16, -3, 8, 5},
      {"16 pixels cut to 13 at the right edge", 16, 7, 8, 5},
      {"7 pixels: no group at all", 7, 0, 0, 7},
      {"16 pixels: groups only", 16, 0, 16, 0},
  };
  constexpr int kDestW = 20;
  for (BlendPath path : AllPaths()) {
    PathGuard guard(path);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(BlendPathName(path)) + ", " + c.what);
      const Bitmap sprite = Filled(c.spriteWidth, 2, 0);
      const Bitmap mask = Filled(c.spriteWidth, 2, 0);
      // Twice the width, so that the left half serves as sprite and the right half as mask.
      Bitmap picture = Filled(c.spriteWidth * 2, 2, 0);
      Bitmap stacked = Filled(c.spriteWidth, 4, 0);
      // The first destination column that is drawn; a negative x cuts the sprite and drawing
      // begins at 0.
      const int left = c.x < 0 ? 0 : c.x;
      std::vector<uint8_t> row(kDestW * 3, 200);
      for (int i = left * 3 + c.untouched * 3; i < (left + c.untouched + c.darkened) * 3; ++i) {
        row[i] = 199;
      }
      std::vector<uint8_t> expected;
      for (int y = 0; y < 2; ++y) expected.insert(expected.end(), row.begin(), row.end());
      Bitmap dest = Filled(kDestW, 2, 200);
      DrawMaskedSprite(dest, sprite, mask, c.x, 0);
      EXPECT_EQ(PixelBytes(dest), expected);
      dest = Filled(kDestW, 2, 200);
      DrawSideMaskedSprite(dest, c.x, 0, picture);
      EXPECT_EQ(PixelBytes(dest), expected);
      // The stacked form draws nothing when it is cut, so the clipped cases do not apply to it.
      if (c.x >= 0 && c.x + c.spriteWidth <= kDestW) {
        dest = Filled(kDestW, 2, 200);
        DrawStackedMaskedSprite(dest, c.x, 0, stacked);
        EXPECT_EQ(PixelBytes(dest), expected);
      }
    }
  }
}

// The 8 x 6 picture is an 8 x 3 sprite above its mask. In a destination 20 wide the last column it
// fits at is 12, and at 13 it would need column 20.
TEST(MaskedSprites, StackedFormOnePixelPastTheRightEdgeDrawsNothing) {
  std::mt19937 rng(5);
  const Bitmap dest = RandomBitmap(20, 10, rng);
  Bitmap picture = RandomBitmap(8, 6, rng);
  for (BlendPath path : AllPaths()) {
    SCOPED_TRACE(BlendPathName(path));
    PathGuard guard(path);
    Bitmap out = dest;
    DrawStackedMaskedSprite(out, 13, 0, picture);
    EXPECT_EQ(PixelBytes(out), PixelBytes(dest));
    // Can go on with the same bitmap, because the check above has shown that the first call left
    // it unchanged.
    DrawStackedMaskedSprite(out, 12, 0, picture);
    EXPECT_NE(PixelBytes(out), PixelBytes(dest));
  }
}

// Every path against the formulas themselves over every input: all p, q and w for the mix,
// all a, b and m for the mask blend and span, one row of all 65 536 pairs for each weight or mask.
TEST(BlendPaths, EveryInputGivesTheBytesOfTheFormulas) {
  constexpr size_t kPairs = 256 * 256;
  std::vector<uint8_t> low(kPairs), high(kPairs);
  for (size_t i = 0; i < kPairs; ++i) {
    // The low byte of i goes to one input and the high byte to the other, so each pair occurs
    // once: i = 773 gives 5 and 3.
    low[i] = static_cast<uint8_t>(i);
    high[i] = static_cast<uint8_t>(i >> 8);
  }
  const std::vector<uint8_t> unwritten(kPairs, 0x5a);
  std::vector<uint8_t> expected(kPairs), out(kPairs), mask(kPairs);
  std::vector<const BlendKernels*> tables;
  // The loops are called through their tables, so this test selects no path and needs no guard.
  for (BlendPath path : AllPaths()) tables.push_back(BlendKernelsFor(path));
  auto name = [](size_t table) { return BlendPathName(AllPaths()[table]); };
  // Includes 256, the weight at which the result is exactly the first input.
  for (int w = 0; w <= 256; ++w) {
    for (size_t i = 0; i < kPairs; ++i) {
      expected[i] = static_cast<uint8_t>((low[i] * w + high[i] * (256 - w)) >> 8);
    }
    for (size_t t = 0; t < tables.size(); ++t) {
      // Reset before every call. Otherwise a loop that skipped bytes could pass on the correct
      // ones left by the path before it.
      out = unwritten;
      tables[t]->mix(low.data(), high.data(), out.data(), kPairs, w);
      ASSERT_EQ(out, expected) << name(t) << " mix, w " << w;
    }
  }
  for (int m = 0; m <= 255; ++m) {
    std::fill(mask.begin(), mask.end(), static_cast<uint8_t>(m));
    for (size_t i = 0; i < kPairs; ++i) {
      expected[i] = static_cast<uint8_t>((low[i] * (255 - m) + high[i] * m) >> 8);
    }
    // The span keeps a where a whole group's mask is 0: here, every group.
    const std::vector<uint8_t>& spanExpected = m == 0 ? low : expected;
    for (size_t t = 0; t < tables.size(); ++t) {
      const BlendKernels& k = *tables[t];
      out = unwritten;
      k.maskMix(low.data(), high.data(), mask.data(), out.data(), kPairs);
      ASSERT_EQ(out, expected) << name(t) << " mask mix, m " << m;
      out = unwritten;
      // The span takes a count of groups, 65536 / 8 = 8192, where maskMix takes bytes.
      k.maskSpan(low.data(), high.data(), mask.data(), out.data(), kPairs / 8);
      ASSERT_EQ(out, spanExpected) << name(t) << " mask span, m " << m;
    }
  }
}

// Runs one row loop of the reference and of a vector path on the same random bytes and
// compares every byte of the output buffer, so bytes written past the end also show.
TEST(BlendPaths, VectorLoopsGiveTheReferenceBytes) {
  // Lengths on both sides of 16 and 32 pixels, plus very short rows, so that the loops end with
  // remainders of different sizes; 800 is a full scene row.
  const size_t kPixelCounts[] = {1, 2, 3, 7, 15, 16, 17, 31, 33, 799, 800};
  // Start positions inside the buffers. The uneven sets give the inputs and the output different
  // alignments, so a loop cannot rely on them being aligned alike.
  struct Offsets {
    size_t a, b, m, out;
  } const kOffsets[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {3, 3, 3, 3}, {1, 2, 3, 5}, {7, 0, 5, 2}};
  // Which input buffer the output is written over. The loop must then read each byte before it
  // replaces it.
  enum class Alias { kNone, kOutIsA, kOutIsM };
  struct Loop {
    const char* what;
    // A mix has 257 weights, 0 to 256, and scale, add and subtract have 256 values. The mask loops
    // take no parameter and run once.
    int params;  // each value 0 to params - 1 is tried
    Alias alias;
    void (*run)(const BlendKernels& k, const uint8_t* a, const uint8_t* b, const uint8_t* m,
                uint8_t* out, size_t bytes, int param);
  } const loops[] = {
      {"mix", 257, Alias::kNone,
       [](const BlendKernels& k, const uint8_t* a, const uint8_t* b, const uint8_t*, uint8_t* out,
          size_t bytes, int w) { k.mix(a, b, out, bytes, w); }},
      {"mix in place", 257, Alias::kOutIsA,
       [](const BlendKernels& k, const uint8_t* a, const uint8_t* b, const uint8_t*, uint8_t* out,
          size_t bytes, int w) { k.mix(a, b, out, bytes, w); }},
      {"mask mix", 1, Alias::kNone,
       [](const BlendKernels& k, const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out,
          size_t bytes, int) { k.maskMix(a, b, m, out, bytes); }},
      {"mask mix into the mask", 1, Alias::kOutIsM,
       [](const BlendKernels& k, const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out,
          size_t bytes, int) { k.maskMix(a, b, m, out, bytes); }},
      {"mask span", 1, Alias::kNone,
       [](const BlendKernels& k, const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out,
          size_t bytes, int) { k.maskSpan(a, b, m, out, bytes / 8); }},
      {"mask span in place", 1, Alias::kOutIsA,
       [](const BlendKernels& k, const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* out,
          size_t bytes, int) { k.maskSpan(a, b, m, out, bytes / 8); }},
      {"scale", 256, Alias::kNone,
       [](const BlendKernels& k, const uint8_t* a, const uint8_t*, const uint8_t*, uint8_t* out,
          size_t bytes, int v) { k.scale(a, out, bytes, v); }},
      {"add", 256, Alias::kNone,
       [](const BlendKernels& k, const uint8_t* a, const uint8_t*, const uint8_t*, uint8_t* out,
          size_t bytes, int c) { k.add(a, out, bytes, static_cast<uint8_t>(c)); }},
      {"subtract", 256, Alias::kNone,
       [](const BlendKernels& k, const uint8_t* a, const uint8_t*, const uint8_t*, uint8_t* out,
          size_t bytes, int c) { k.subtract(a, out, bytes, static_cast<uint8_t>(c)); }},
  };
  // Without this the loops below would run zero times and the test would pass having compared
  // nothing.
  ASSERT_FALSE(VectorPaths().empty()) << "no vector path in this build";
  const BlendKernels& reference = ScalarBlendKernels();
  std::mt19937 rng(1);
  // The largest offset is 7, so at least 57 bytes remain after the row to show a write past its
  // end.
  constexpr size_t kSlack = 64;
  for (BlendPath path : VectorPaths()) {
    const BlendKernels& k = *BlendKernelsFor(path);
    for (const Loop& loop : loops) {
      for (size_t pixels : kPixelCounts) {
        const size_t bytes = pixels * 3;
        for (const Offsets& o : kOffsets) {
          SCOPED_TRACE(std::string(BlendPathName(path)) + ", " + loop.what + ", " +
                       std::to_string(pixels) + " pixels at offsets " + std::to_string(o.a) + "/" +
                       std::to_string(o.b) + "/" + std::to_string(o.m) + "/" +
                       std::to_string(o.out));
          std::vector<uint8_t> a(bytes + kSlack), b(bytes + kSlack), m(bytes + kSlack),
              out(bytes + kSlack);
          FillRandom(a, rng);
          FillRandom(b, rng);
          FillRandom(out, rng);
          FillRandom(m, rng);
          // Laid over the random fill from the mask's own offset, so its groups line up with those
          // the span loop counts. The bytes around it stay random.
          FillMask(m.data() + o.m, bytes, rng);
          for (int param = 0; param < loop.params; ++param) {
            std::vector<uint8_t> results[2];
            for (int run = 0; run < 2; ++run) {
              // Both runs need fresh copies, since an aliased run overwrites one of its inputs.
              // Starting from the same out also makes the bytes that neither run writes equal.
              std::vector<uint8_t> ra = a, rm = m, ro = out;
              // For an aliased loop the output takes the offset of the input it shares, and o.out
              // is not used.
              uint8_t* target = loop.alias == Alias::kOutIsA   ? ra.data() + o.a
                                : loop.alias == Alias::kOutIsM ? rm.data() + o.m
                                                               : ro.data() + o.out;
              loop.run(run == 0 ? reference : k, ra.data() + o.a, b.data() + o.b, rm.data() + o.m,
                       target, bytes, param);
              // Keeps the whole buffer that was written to, with the bytes before and after the
              // row. For mask spans this also covers the tail: 7 pixels are 21 bytes, so two
              // groups are written and 5 bytes must stay.
              results[run] = loop.alias == Alias::kOutIsA   ? ra
                             : loop.alias == Alias::kOutIsM ? rm
                                                            : ro;
            }
            ASSERT_EQ(results[1], results[0]) << "parameter " << param;
          }
        }
      }
    }
  }
}

// The bitmap primitives on whole random frames, and sprites at odd places, match the
// reference on every path.
TEST(BlendPaths, FramePrimitivesGiveTheReferenceBytes) {
  std::mt19937 rng(3);
  const Bitmap a = RandomBitmap(800, 600, rng);
  const Bitmap b = RandomBitmap(800, 600, rng);
  Bitmap mask = RandomBitmap(800, 600, rng);
  // Groups start afresh in each row, as each row is blended from its own first byte.
  for (int y = 0; y < 600; ++y) FillMask(mask.Row(y), 2400, rng);
  const Bitmap sprite = RandomBitmap(203, 301, rng);
  const Bitmap spriteMask = RandomBitmap(203, 301, rng);
  Bitmap side = RandomBitmap(405, 120, rng);
  // Half of 405 rounds down to 202, so the mask begins at column 202 and the last column is left
  // over.
  for (int y = 0; y < 120; ++y) FillMask(side.Row(y) + 202 * 3, 202 * 3, rng);

  // Runs the same list of calls on the given path and joins all the results into one byte string.
  // A mismatch therefore names the path but not the primitive.
  auto everything = [&](BlendPath path) {
    PathGuard guard(path);
    std::vector<uint8_t> bytes;
    auto take = [&](const Bitmap& f) {
      std::vector<uint8_t> p = PixelBytes(f);
      bytes.insert(bytes.end(), p.begin(), p.end());
    };
    BlendWeight weight;
    Bitmap out = Filled(800, 600, 0);
    CrossfadeFrames(weight, a, b, out, 77);
    take(out);
    // Both tiles are drawn over the crossfaded frame, so the comparison also covers the pixels
    // around them that must not change.
    CrossfadeTile(b, a, out, 80 * 3, 60 * 7, 131);
    CrossfadeTile(a, b, out, 755, 571, 20);  // cut by the right and bottom edges
    take(out);
    MaskBlendFrames(a, b, mask, out);
    take(out);
    Bitmap inMask = mask;
    // The mask is also the output, so each mask byte has to be read before the result replaces it.
    MaskBlendFrames(a, b, inMask, inMask);
    take(inMask);
    ScaleFrame(a, out, 173);
    take(out);
    AddConstant(a, out, 91);
    take(out);
    SubtractConstant(a, out, 91);
    take(out);
    out = a;
    // The first sprite is cut at the left and at the bottom (355 + 301 > 600), the second at the
    // right (701 + 203 > 800) and at the top. The side-masked one lies wholly inside.
    DrawMaskedSprite(out, sprite, spriteMask, -37, 355);
    DrawMaskedSprite(out, sprite, spriteMask, 701, -13);
    DrawSideMaskedSprite(out, 333, 111, side);
    take(out);
    return bytes;
  };
  // The scalar result is the reference; the inputs are const or copied inside the lambda, so every
  // path starts from the same pictures.
  const std::vector<uint8_t> expected = everything(BlendPath::kScalar);
  for (BlendPath path : VectorPaths()) {
    SCOPED_TRACE(BlendPathName(path));
    EXPECT_TRUE(everything(path) == expected);
  }
}

}  // namespace
}  // namespace qe
