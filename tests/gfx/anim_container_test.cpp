// The animation container: what the writer of `qe anim` builds the reader gives back, and every
// damaged field is refused with a reason.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/anim_container.h"
#include "gfx/anim_doubling.h"
#include "gfx/anim_pacing.h"
#include "tools/lib/anim_codec.h"

namespace qe {
namespace {

BgrPicture Flat(int w, int h, uint8_t v) {
  BgrPicture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3, v)};
  return p;
}

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

void Put32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}

TEST(AnimContainer, TheWriterFindsPartialFramesAndCatchUpPointsAndTheReaderGivesThemBack) {
  std::vector<BgrPicture> frames = {Flat(32, 16, 40), Flat(32, 16, 40), Flat(32, 16, 40),
                                    Flat(32, 16, 40)};
  // Frame 1 changes a 3 x 2 block at (5, 7); frame 2 is frame 1 again; frame 3 is a key frame.
  frames[1] = frames[0];
  for (int y = 7; y < 9; ++y) {
    for (int x = 5; x < 8; ++x) frames[1].pixels[(y * 32 + x) * 3] = 200;
  }
  frames[2] = frames[1];
  frames[3] = Flat(32, 16, 90);
  AnimEncodeOptions options;
  options.period = 40;
  options.keyEvery = 3;
  options.sound = "WADYtrack";
  Result<std::string> entry = EncodeAnimation(frames, options);
  ASSERT_TRUE(entry) << entry.error();
  Result<AnimContainer> c = ParseAnimContainer(Bytes(*entry));
  ASSERT_TRUE(c) << c.error();
  EXPECT_EQ(c->period, 40u);
  EXPECT_EQ(c->width, 32u);
  EXPECT_EQ(c->height, 16u);
  ASSERT_EQ(c->frames.size(), 4u);
  EXPECT_EQ(c->frames[0].kind, AnimFrameKind::kKey);
  EXPECT_EQ(c->frames[1].kind, AnimFrameKind::kPartial);
  EXPECT_EQ(c->frames[1].x, 5);
  EXPECT_EQ(c->frames[1].y, 7);
  EXPECT_EQ(c->frames[2].kind, AnimFrameKind::kCatchUp);
  EXPECT_EQ(c->frames[3].kind, AnimFrameKind::kKey);
  EXPECT_EQ(entry->substr(c->soundOffset, c->soundSize), "WADYtrack");

  Result<std::vector<BgrPicture>> decoded = DecodeAnimationFrames(Bytes(*entry));
  ASSERT_TRUE(decoded) << decoded.error();
  ASSERT_EQ(decoded->size(), 4u);
  // JPEG is lossy: the changed block comes back bright, the rest stays dark.
  const auto at = [&](size_t f, int x, int y) { return (*decoded)[f].pixels[(y * 32 + x) * 3]; };
  EXPECT_GT(at(1, 6, 7), 150);
  EXPECT_LT(at(1, 20, 3), 60);
  EXPECT_EQ((*decoded)[2].pixels, (*decoded)[1].pixels);
  EXPECT_NEAR(at(3, 0, 0), 90, 4);
}

TEST(AnimContainer, DamagedFieldsAreRefused) {
  Result<std::string> good =
      EncodeAnimation(std::vector<BgrPicture>{Flat(8, 8, 1), Flat(8, 8, 9)}, AnimEncodeOptions{});
  ASSERT_TRUE(good);
  const uint64_t tables = 24 + 14 * 2;
  struct Case {
    const char* name;
    size_t at;  // a 32-bit field to overwrite, or npos to cut the entry to `value` bytes
    uint32_t value;
  };
  const size_t cut = std::string::npos;
  const Case cases[] = {
      {"shorter than the header", cut, 20},
      {"tables cut", cut, 30},
      {"no frames", 0, 0},
      {"too many frames", 0, 100001},
      {"more frames than the tables hold", 0, 500},
      {"period 0", 4, 0},
      {"period over a minute", 4, 60001},
      {"sound past the end", 16, 1000000},
      {"sound offset past the end", 20, 0xfffffff0u},
      {"frame data past the end", tables - 16, 0xffffff00u},
      {"frame size 0", tables - 8, 0},
      {"frame size past the end", tables - 4, 0x7fffffffu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bad = *good;
    if (c.at == cut) {
      bad.resize(c.value);
    } else {
      if (c.at == 16) Put32(bad, 20, 30);
      if (c.at == 20) Put32(bad, 16, 100);
      Put32(bad, c.at, c.value);
    }
    EXPECT_FALSE(ParseAnimContainer(Bytes(bad)));
  }
  // An unknown frame kind, and a catch-up point whose unused data fields point anywhere.
  std::string kind = *good;
  kind[24] = 3;
  EXPECT_FALSE(ParseAnimContainer(Bytes(kind)));
  std::string catchUp = *good;
  catchUp[26] = 2;
  Put32(catchUp, tables - 4, 0xffffffffu);
  EXPECT_TRUE(ParseAnimContainer(Bytes(catchUp)));
}

TEST(AnimPacing, ALateFrameDropsWholePeriodsAndSleepsToTheNextBoundary) {
  const AnimClock clock = MovieClock(100);
  // Frame 3 was due at 300; at 550 it is 250 ms behind: two frames go, frame 6 is next at 600.
  const AnimAdvance late = AdvanceAnim(clock, 0, 3, 550);
  EXPECT_EQ(late.skipped, 2);
  EXPECT_EQ(late.next, 6);
  EXPECT_EQ(late.sleepMs, 50);
  // On time (or early) the next frame follows after the rest of the period.
  const AnimAdvance onTime = AdvanceAnim(clock, 1000, 2, 1210);
  EXPECT_EQ(onTime.skipped, 0);
  EXPECT_EQ(onTime.next, 3);
  EXPECT_EQ(onTime.sleepMs, 90);
  // Exactly one period behind: no sleep, no drop.
  EXPECT_EQ(AdvanceAnim(clock, 0, 0, 100).sleepMs, 0);
  // The double-size player's codes: frame 3 of 1/30 s is due at 99 ms.
  EXPECT_EQ(AdvanceAnim(QuarterClock(33), 0, 3, 99).sleepMs, 33);
  EXPECT_EQ(QuarterClock(15).micros, 66666);
  EXPECT_EQ(QuarterClock(50).micros, 50000);
}

TEST(AnimPacing, CatchUpAndRebuildFindTheirKeyFrames) {
  auto frames = [](const char* kinds) {
    std::vector<AnimFrame> f;
    for (const char* k = kinds; *k; ++k) {
      f.push_back({*k == 'K'   ? AnimFrameKind::kKey
                   : *k == 'P' ? AnimFrameKind::kPartial
                               : AnimFrameKind::kCatchUp});
    }
    return f;
  };
  const std::vector<AnimFrame> a = frames("KPPKCPPC");
  EXPECT_EQ(CatchUpKeyFrame(a, 4, 2), 3);   // the dropped key frame just before
  EXPECT_EQ(CatchUpKeyFrame(a, 7, 3), -1);  // a partial frame ends the walk
  EXPECT_EQ(CatchUpKeyFrame(a, 4, 0), -1);
  EXPECT_EQ(FramesToRebuild(a, 6), (std::vector<int64_t>{3, 5, 6}));
  EXPECT_EQ(FramesToRebuild(a, 0), (std::vector<int64_t>{0}));
  EXPECT_EQ(FramesToRebuild(frames("PP"), 1), (std::vector<int64_t>{0, 1}));
}

TEST(AnimDoubling, NewPixelsAndRowsAreByteHalvingAverages) {
  // A 3 x 2 source, one value per pixel (all three bytes alike).
  const uint8_t src[2][3] = {{10, 21, 200}, {100, 50, 0}};
  Bitmap in;
  ASSERT_TRUE(in.Resize(3, 2));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) std::memset(in.Pixel(x, y), src[y][x], 3);
  }
  Bitmap out;
  DoubleFrame(in, out);
  ASSERT_EQ(out.width(), 6);
  ASSERT_EQ(out.height(), 4);
  // Row 0: 10, avg(10,21)=5+10, 21, avg(21,200)=10+100, then pixels 4 and 5 copy pixel 3.
  const uint8_t row0[6] = {10, 15, 21, 110, 110, 110};
  // Row 2 from source row 1: 100, 75, 50, 25, 25, 25; row 1 = avg(row 0, row 2).
  const uint8_t row2[6] = {100, 75, 50, 25, 25, 25};
  for (int x = 0; x < 6; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(out.Pixel(x, 0)[1], row0[x]);
    EXPECT_EQ(out.Pixel(x, 1)[1], (row0[x] >> 1) + (row2[x] >> 1));
    // Rows 2 and 3 (2h - 2, 2h - 1) copy rows 0 and 1 (2h - 4, 2h - 3).
    EXPECT_EQ(out.Pixel(x, 2)[1], out.Pixel(x, 0)[1]);
    EXPECT_EQ(out.Pixel(x, 3)[1], out.Pixel(x, 1)[1]);
  }
  // One pixel wide and high: the pixel four times.
  Bitmap dot;
  ASSERT_TRUE(dot.Resize(1, 1));
  std::memset(dot.Pixel(0, 0), 77, 3);
  DoubleFrame(dot, out);
  ASSERT_EQ(out.width(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) EXPECT_EQ(out.Pixel(x, y)[0], 77);
  }
}

}  // namespace
}  // namespace qe
