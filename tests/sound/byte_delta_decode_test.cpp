/*
 * Checks the decoder that turns each data byte into one 16-bit sample, either by adding a scaled
 * delta to a running value or by setting that value outright. DecodeAll feeds a block through
 * DecodeByteDeltaRun and hands the running values back, so successive calls continue one sound.
 * The last test goes through DecodeWadyBytes instead, where the entry's header gives the sizes.
 */
#include "sound/byte_delta_decode.h"

#include <gtest/gtest.h>

#include "tests/sound/sound_entries.h"

namespace qe {
namespace {

using testing::Samples;
using testing::WadyEntry;

// Ten stereo bytes make 5 frames and 20 bytes of output. The 0xAA filling makes a sample that was
// never written show up as a wrong value.
std::vector<int16_t> DecodeAll(const std::vector<uint8_t>& bytes, uint16_t channels, uint8_t scale,
                               ByteDeltaState* state, bool mute = false) {
  const size_t width = channels == 1 ? 1 : 2;
  std::vector<uint8_t> out(bytes.size() / width * width * 2, 0xAA);
  ByteDeltaRun run = DecodeByteDeltaRun(bytes, static_cast<uint32_t>(bytes.size() / width),
                                        channels, scale, *state, mute, out);
  EXPECT_EQ(run.frames, bytes.size() / width);
  *state = run.state;
  return Samples(out);
}

// In the first row the deltas 2, 1000 and -2 are tripled: 6, then 3006, then 3000. Bytes from 0x80
// up ignore the scale: 0xBF gives 63 * 512 = 32256 even at scale 255. In the last row 287256 wraps
// to 25112.
TEST(ByteDeltaDecode, Bytes) {
  struct Case {
    const char* name;
    uint8_t scale;
    std::vector<uint8_t> bytes;
    std::vector<int16_t> want;
  };
  const Case cases[] = {
      {"deltas times the scale", 3, {1, 63, 65}, {6, 3006, 3000}},
      {"0x80 sets 0, 0xFF sets -512", 1, {63, 0x80, 0xFF, 0xC0}, {1000, 0, -512, -32768}},
      {"0x81 and 0xBF set multiples of 512", 1, {0x81, 0xBF}, {512, 32256}},
      {"scale 0 repeats the running value", 0, {0xA0, 63, 127, 5}, {16384, 16384, 16384, 16384}},
      {"values wrap at 16 bits", 255, {0xBF, 63}, {32256, static_cast<int16_t>(32256 + 255000)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ByteDeltaState state;
    EXPECT_EQ(DecodeAll(c.bytes, 1, c.scale, &state), c.want);
    EXPECT_EQ(state.left, c.want.back());
  }
}

// The split comes after two frames, with the running values at 2052 and 4092. The muted rest gives
// three silent frames yet must end on the same state as the whole, 12 and 6096, so that sound can
// resume at the right level.
TEST(ByteDeltaDecode, BlocksCarryTheStateAndMuteKeepsFollowingTheData) {
  // Stereo: left then right in each frame; any channel count but 1 is stereo.
  const std::vector<uint8_t> bytes = {0x84, 0x88, 1, 65, 2, 66, 0x80, 63, 3, 3};
  ByteDeltaState whole;
  const std::vector<int16_t> all = DecodeAll(bytes, 2, 2, &whole);
  EXPECT_EQ(all, (std::vector<int16_t>{2048, 4096, 2052, 4092, 2060, 4084, 0, 6084, 12, 6096}));
  ByteDeltaState split;
  std::vector<int16_t> first = DecodeAll({bytes.begin(), bytes.begin() + 4}, 7, 2, &split);
  EXPECT_EQ(split, (ByteDeltaState{2052, 4092}));
  std::vector<int16_t> muted = DecodeAll({bytes.begin() + 4, bytes.end()}, 7, 2, &split, true);
  EXPECT_EQ(muted, std::vector<int16_t>(6, 0));
  EXPECT_EQ(split, whole);
}

TEST(ByteDeltaDecode, StopsAtTheEndOfInputOrOutput) {
  std::vector<uint8_t> out(8, 0xAA);
  const std::vector<uint8_t> three = {1, 1, 1};
  ByteDeltaRun run = DecodeByteDeltaRun(three, 100, 2, 1, {}, false, out);
  EXPECT_EQ(run.frames, 1u);  // a half frame is not decoded
  // The first byte of the second frame still holds the filling.
  EXPECT_EQ(out[4], 0xAA);
  run = DecodeByteDeltaRun(std::vector<uint8_t>(50, 1), 100, 1, 1, {}, false, out);
  // Eight bytes of output hold four mono samples, each adding 2, so the running value ends at 8.
  EXPECT_EQ(run.frames, 4u);
  EXPECT_EQ(run.state.left, 8);
}

TEST(ByteDeltaDecode, WholeEntryDecodesTheHeaderFrameCount) {
  // 4 frames decoded into a 10-byte buffer: the fifth sample stays silent.
  Result<PcmSound> sound = DecodeWadyBytes(WadyEntry(1, 10, {1, 1, 1, 1, 1, 1}, 10, 4));
  ASSERT_TRUE(sound) << sound.error();
  EXPECT_EQ(Samples(sound->pcm), (std::vector<int16_t>{20, 40, 60, 80, 0}));
  // More frames than the buffer holds, or than the data holds: bounded by both.
  sound = DecodeWadyBytes(WadyEntry(1, 4, {1, 1, 1, 1}, 1, 1000));
  ASSERT_TRUE(sound) << sound.error();
  EXPECT_EQ(Samples(sound->pcm), (std::vector<int16_t>{2, 4}));
  // Two data bytes make one stereo frame; the other two frames of the 12-byte buffer stay silent.
  sound = DecodeWadyBytes(WadyEntry(2, 12, {1, 2}, 1, 1000));
  ASSERT_TRUE(sound) << sound.error();
  EXPECT_EQ(Samples(sound->pcm), (std::vector<int16_t>{2, 4, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace qe
