// The pure pieces of the screen effects: the argument fields, the effect script reader, the
// shake's offsets, the pan's path, the sprite move's positions and the pixel work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/effects/argument_fields.h"
#include "gfx/effects/effect_pixels.h"
#include "gfx/effects/effect_script.h"

namespace qe {
namespace {

using namespace std::string_literals;

// Blanks around a field are dropped, and a text of blanks alone has no fields. A separator always
// opens another field, so "," gives two empty ones and a trailing comma adds one. An empty field
// carries the marker, not 0.
TEST(ArgumentFields, SplitsAtCommasAndColonsWithNumbersOrTheMarker) {
  struct Case {
    std::string text;
    int count;
    std::vector<std::string> texts;
    std::vector<int32_t> numbers;
  };
  const std::vector<Case> cases = {
      {"", 0, {}, {}},
      {"   ", 0, {}, {}},
      {"MANPU01", 1, {"MANPU01"}, {kNoNumber}},
      {"a, 2 :  30,x", 4, {"a", "2", "30", "x"}, {kNoNumber, 2, 30, kNoNumber}},
      {"0,00,-5,", 4, {"0", "00", "-5", ""}, {0, 0, -5, kNoNumber}},
      {",", 2, {"", ""}, {kNoNumber, kNoNumber}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ArgumentFields f = SplitArgumentFields(c.text);
    EXPECT_EQ(f.count, c.count);
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(f[static_cast<int>(i)].text, c.texts[i]);
      EXPECT_EQ(f[static_cast<int>(i)].number, c.numbers[i]);
    }
  }
}

TEST(ArgumentFields, KeepsAtMost32FieldsOf31Bytes) {
  std::string many;
  for (int i = 0; i < 40; ++i) many += std::to_string(i) + ",";
  EXPECT_EQ(SplitArgumentFields(many).count, kArgumentFieldMax);
  // The fields past the limit are dropped from the end, so index 31 still holds the number 31.
  EXPECT_EQ(SplitArgumentFields(many)[31].number, 31);
  const ArgumentFields longField = SplitArgumentFields(std::string(50, 'x') + ",1");
  EXPECT_EQ(longField[0].text, std::string(31, 'x'));
  // An overlong field is cut, but reading goes on at its comma, so the field after it is intact.
  EXPECT_EQ(longField[1].number, 1);
  EXPECT_EQ(FieldNumberOr(longField, 0, 7), 7);
  EXPECT_EQ(FieldNumberOr(longField, 1, 7), 1);
  // The default is used for a field that is no number and also for an index past the count, here 5
  // of 2.
  EXPECT_EQ(FieldNumberOr(longField, 5, 7), 7);
}

std::string Entry(const std::vector<std::string>& lines) {
  std::string out;
  // The reader expects a zero byte after each line. It has to be added as a character: the string
  // literal "\0" would add nothing, since it ends at that byte.
  for (const std::string& line : lines) out += line + '\0';
  return out;
}

TEST(EffectSteps, ReadsTheNamedSectionOnly) {
  const std::string entry = Entry(
      {":OTHER", "N,10", ":flash", "", "Fggg,30,F,40,Fg00,50,Fg008,60,FF,70,Fx", ":NEXT", "N,1"});
  // The name matches in any letter case. The empty line inside the section is passed over, and the
  // next line with a colon ends it.
  const auto steps = ReadEffectSteps(entry, "Flash");
  ASSERT_TRUE(steps);
  ASSERT_EQ(steps->size(), 5u);  // "Fx" has no duration, so the line ends there
  EXPECT_EQ((*steps)[0].kind, EffectStepKind::kFill);
  // Each character after F is one colour part in the order red, green, blue, and g stands for a
  // full 255. "Fg00" is therefore 0xFF0000.
  EXPECT_EQ((*steps)[0].a, 0xFFFFFF);
  EXPECT_EQ((*steps)[0].duration, 30);
  EXPECT_EQ((*steps)[1].kind, EffectStepKind::kFrame);
  EXPECT_EQ((*steps)[2].kind, EffectStepKind::kFill);
  EXPECT_EQ((*steps)[2].a, 0xFF0000);
  EXPECT_EQ((*steps)[3].kind, EffectStepKind::kBlend);
  // A fourth character makes the step a blend, and its digit counts sixteenths of 256: 8 x 16 =
  // 128.
  EXPECT_EQ((*steps)[3].b, 128);
  EXPECT_EQ((*steps)[4].kind, EffectStepKind::kFrame);  // a two-character code shows the frame
  // A section that is not found gives no value at all, which callers can tell from a section with
  // an empty list of steps.
  EXPECT_FALSE(ReadEffectSteps(entry, "missing"));
  EXPECT_FALSE(ReadEffectSteps("", "flash"));
}

TEST(EffectSteps, NegativeLinesAlternateAndShakeLinesGiveOffsets) {
  const auto negative = ReadEffectSteps(Entry({":N", "N,100,100,100,,5"}), "n");
  ASSERT_TRUE(negative);
  // The empty field ends the line, so the 5 behind it is not read.
  ASSERT_EQ(negative->size(), 3u);
  EXPECT_EQ((*negative)[0].kind, EffectStepKind::kNegative);
  EXPECT_EQ((*negative)[1].kind, EffectStepKind::kFrame);
  EXPECT_EQ((*negative)[2].kind, EffectStepKind::kNegative);
  const auto shake = ReadEffectSteps(Entry({":S", "S,40,3,-4,99999,5,7"}), "S");
  ASSERT_TRUE(shake);
  // After the duration 40 the numbers are taken in pairs: (3, -4), (99999, 5) and a lone 7, whose
  // y becomes 0.
  ASSERT_EQ(shake->size(), 3u);
  EXPECT_EQ((*shake)[0].kind, EffectStepKind::kOffset);
  EXPECT_EQ((*shake)[0].duration, 40);
  EXPECT_EQ((*shake)[0].b, -4);
  EXPECT_EQ((*shake)[1].a, kEffectOffsetMax);  // bounded
  EXPECT_EQ((*shake)[2].b, 0);                 // a last x without its y
}

TEST(EffectSteps, StopsAt200StepsAndBoundsDurations) {
  std::string line = "N";
  for (int i = 0; i < 99; ++i) line += ",2000000000";
  // Each line holds 99 durations, more than the 32 fields SplitArgumentFields keeps. Steps add up
  // over the lines: two lines give 198, and the third fills the list to its limit.
  const auto steps = ReadEffectSteps(Entry({":MANY", line, line, line}), "MANY");
  ASSERT_TRUE(steps);
  EXPECT_EQ(steps->size(), static_cast<size_t>(kEffectStepMax));
  for (const EffectStep& s : *steps) EXPECT_EQ(s.duration, kEffectStepMaxMs);
  const auto negative = ReadEffectSteps(Entry({":M", "N,-5"}), "M");
  ASSERT_TRUE(negative);
  // A negative duration becomes 0, so it cannot turn the clock back or wait without end.
  EXPECT_EQ((*negative)[0].duration, 0);
}

TEST(ShakeOffset, VerticalShakeOfTwentyVisitsTheDampedOffsets) {
  std::vector<int> ys;
  // The sign follows the amplitude itself: multiples of four go up, the even values between go
  // down. The caller keeps no direction, but it must step by 2 for the sides to alternate.
  for (int a = 20; a > 0; a -= 2) ys.push_back(ShakeOffset(0, a, 0).y);
  EXPECT_EQ(ys, (std::vector<int>{-20, 18, -16, 14, -12, 10, -8, 6, -4, 2}));
  EXPECT_EQ(ShakeOffset(1, 18, 0).x, 18);
  EXPECT_EQ(ShakeOffset(1, 18, 0).y, 0);
  // Type 2 goes round the eight neighbours of the resting place, and the low three bits of the
  // random number choose one: 9 gives the same as 1, (5, -5).
  const Point expected[8] = {{0, -5}, {5, -5}, {5, 0}, {5, 5}, {0, 5}, {-5, 5}, {-5, 0}, {-5, -5}};
  for (int r = 0; r < 16; ++r) {
    EXPECT_EQ(ShakeOffset(2, 5, r).x, expected[r & 7].x);
    EXPECT_EQ(ShakeOffset(2, 5, r).y, expected[r & 7].y);
  }
  // An unknown type leaves the window in place.
  EXPECT_EQ(ShakeOffset(3, 5, 0).x, 0);
  EXPECT_EQ(ShakeOffset(3, 5, 0).y, 0);
}

TEST(ScrollPath, EachDirectionStartsAndMovesAsThePictureAllows) {
  struct Case {
    int direction, w, h;
    Point start, end;
    int distance;
  };
  // The distance is what the picture has beyond the 800 x 600 scene on the moving axis: 1000 - 600
  // = 400 or 1600 - 800 = 800. A smaller picture or an unknown direction gives 0, not a negative
  // distance.
  const std::vector<Case> cases = {
      {0, 800, 1000, {0, 400}, {0, 0}, 400}, {1, 1600, 600, {0, 0}, {800, 0}, 800},
      {2, 800, 1000, {0, 0}, {0, 400}, 400}, {3, 1600, 600, {800, 0}, {0, 0}, 800},
      {4, 1600, 1000, {0, 0}, {0, 0}, 0},    {1, 400, 300, {0, 0}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    const ScrollPath p = ScrollPathFor(c.direction, c.w, c.h);
    EXPECT_EQ(p.distance, c.distance);
    EXPECT_EQ(p.start.x, c.start.x);
    EXPECT_EQ(p.start.y, c.start.y);
    EXPECT_EQ(p.At(p.distance).x, c.end.x);
    EXPECT_EQ(p.At(p.distance).y, c.end.y);
  }
}

TEST(MovePosition, StepsTowardsTheTargetAndStays) {
  EXPECT_EQ(MovePosition(400, 200, 0, 20), 400);
  EXPECT_EQ(MovePosition(400, 200, 10, 20), 300);
  EXPECT_EQ(MovePosition(400, 201, 3, 20), 371);  // 400 - 199 x 3 / 20, towards zero
  // A step past the last one stays on the target instead of overshooting.
  EXPECT_EQ(MovePosition(400, 200, 25, 20), 200);
  // Without steps there is no division; the position remains at the start.
  EXPECT_EQ(MovePosition(400, 200, 5, 0), 400);
  // The widest move does not overflow: -2^31 + (2^32 - 1) x 999 / 1000.
  EXPECT_EQ(MovePosition(INT32_MIN, INT32_MAX, 999, 1000), 2143188679);
}

TEST(EffectPixels, NegativeSepiaAndTheDarkenedBand) {
  Bitmap frame;
  ASSERT_TRUE(frame.Resize(4, 4));
  frame.Fill(30, 60, 90);
  Bitmap negative;
  // The result bitmap starts empty and takes the size of the frame. Each channel is inverted: 255
  // - 30 = 225 and 255 - 90 = 165.
  NegativeFrame(frame, negative);
  ASSERT_EQ(negative.width(), 4);
  EXPECT_EQ(negative.Pixel(3, 3)[0], 225);
  EXPECT_EQ(negative.Pixel(3, 3)[2], 165);
  Bitmap sepia = frame;
  SepiaFrame(sepia);
  // The grey is (30 + 60 + 90) / 3 = 60; blue gets a quarter, green three quarters and red all of
  // it.
  EXPECT_EQ(sepia.Pixel(1, 1)[0], 15);  // g = 60
  EXPECT_EQ(sepia.Pixel(1, 1)[1], 45);
  EXPECT_EQ(sepia.Pixel(1, 1)[2], 60);
  Bitmap band = frame;
  // Rows 1 and 2 are the band, as its end row 3 is not part of it. Level 8 halves rows 0 and 3.
  DarkenOutsideBand(band, 1, 3, 8);
  EXPECT_EQ(band.Pixel(0, 0)[0], 15);
  EXPECT_EQ(band.Pixel(0, 1)[0], 30);
  EXPECT_EQ(band.Pixel(0, 2)[0], 30);
  EXPECT_EQ(band.Pixel(0, 3)[2], 45);
  // An empty band puts all rows outside. The huge level also tests that the product does not
  // overflow before it is limited.
  DarkenOutsideBand(band, 0, 0, 2000000000);  // brightening stops at 255
  EXPECT_EQ(band.Pixel(0, 1)[2], 255);
}

}  // namespace
}  // namespace qe
