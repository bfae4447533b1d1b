#include "sound/wady_token_decode.h"

#include <gtest/gtest.h>

#include "sound/wady_tables.h"
#include "tests/sound/sound_entries.h"

namespace qe {
namespace {

using testing::Samples;
using testing::TokenBlock;
using testing::WadyEntry;

// The one-byte token adding TokenDeltas[c], and the ramp token to `target` over TokenRuns[run].
uint8_t Delta(int c) {
  return static_cast<uint8_t>(c << 1 | 1);
}
std::vector<uint8_t> Ramp(int16_t target, int run) {
  const auto w = static_cast<uint16_t>((static_cast<uint16_t>(target) & 0xFFF0) | run << 1);
  return {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)};
}

std::vector<int16_t> DecodeMono(int32_t count, int16_t first, const std::vector<uint8_t>& tokens,
                                size_t samples) {
  const auto entry =
      WadyEntry(1, static_cast<uint32_t>(samples * 2), TokenBlock(count, first, tokens));
  Result<PcmSound> sound = DecodeWadyTokens(entry);
  EXPECT_TRUE(sound) << sound.error();
  return sound ? Samples(sound->pcm) : std::vector<int16_t>{};
}

TEST(TokenTables, HoldTheCodecSteps) {
  EXPECT_EQ(TokenDeltas[0], 0);
  EXPECT_EQ(TokenDeltas[31], 8000);
  EXPECT_EQ(TokenDeltas[32], 0);
  EXPECT_EQ(TokenDeltas[33], -4);
  EXPECT_EQ(TokenDeltas[63], -8000);
  EXPECT_EQ(ByteDeltas[63], 1000);
  EXPECT_EQ(ByteDeltas[64], 0);
  EXPECT_EQ(ByteDeltas[65], -2);
  EXPECT_EQ(ByteDeltas[127], -1000);
}

TEST(TokenDecode, OneByteTokens) {
  struct Case {
    const char* name;
    int16_t first;
    std::vector<uint8_t> tokens;
    std::vector<int16_t> want;
  };
  const Case cases[] = {
      {"deltas add to the running value",
       100,
       {Delta(1), Delta(31), Delta(33)},
       {100, 104, 8104, 8100}},
      {"0x81 sets the running value to 0", 5000, {0x81, Delta(2)}, {5000, 0, 8}},
      {"0xFF sets it to -1024", 5000, {0xFF, Delta(1)}, {5000, -1024, -1020}},
      {"0x83 sets 1024, 0xBF sets 31744", 0, {0x83, 0xBF}, {0, 1024, 31744}},
      {"deltas wrap at 16 bits", 32000, {Delta(28)}, {32000, static_cast<int16_t>(32000 + 4096)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeMono(static_cast<int32_t>(c.tokens.size()), c.first, c.tokens, c.want.size()),
              c.want);
  }
}

TEST(TokenDecode, RampTokens) {
  // A ramp to the running value repeats it n times.
  std::vector<int16_t> flat = DecodeMono(1, 256, Ramp(256, 0), 4);
  EXPECT_EQ(flat, (std::vector<int16_t>{256, 256, 256, 256}));
  // 0 to 160 over 5 samples; the target's low four bits are not part of it.
  std::vector<uint8_t> up = Ramp(160, 2);
  EXPECT_EQ(DecodeMono(1, 0, up, 6), (std::vector<int16_t>{0, 32, 64, 96, 128, 160}));
  // Downwards, each sample truncated toward zero: 10 to -22 (target -32 & 0xFFF0 = -32) over 3.
  EXPECT_EQ(DecodeMono(1, 10, Ramp(-32, 0), 4), (std::vector<int16_t>{10, -4, -18, -32}));
  // The run index picks 256 samples; the running value is the target afterwards.
  std::vector<uint8_t> longRamp = Ramp(2560, 7);
  longRamp.push_back(Delta(1));
  std::vector<int16_t> got = DecodeMono(2, 0, longRamp, 258);
  ASSERT_EQ(got.size(), 258u);
  EXPECT_EQ(got[128], 1280);
  EXPECT_EQ(got[256], 2560);
  EXPECT_EQ(got[257], 2564);
}

TEST(TokenDecode, RunningValueRestartsAtZero300TokensBeforeTheEnd) {
  for (int count : {299, 300, 301, 310}) {
    SCOPED_TRACE(count);
    std::vector<uint8_t> tokens(static_cast<size_t>(count), Delta(1));  // +4 each
    std::vector<int16_t> got = DecodeMono(count, 1000, tokens, static_cast<size_t>(count) + 1);
    ASSERT_EQ(got.size(), static_cast<size_t>(count) + 1);
    const int reset = count - 300;  // token index decoded from 0
    for (int i = 0; i < count; ++i) {
      const int want = i < reset || reset < 0 ? 1000 + 4 * (i + 1) : 4 * (i - reset + 1);
      ASSERT_EQ(got[static_cast<size_t>(i) + 1], want) << "token " << i;
    }
  }
}

TEST(TokenDecode, StereoBlocksGoToAlternateSamples) {
  const std::vector<uint8_t> left = TokenBlock(2, 10, {Delta(1), Delta(2)});
  const std::vector<uint8_t> right = TokenBlock(1, -10, {Ramp(-64, 0)});
  std::vector<uint8_t> data;
  testing::Append32(&data, static_cast<uint32_t>(left.size()));
  data.insert(data.end(), left.begin(), left.end());
  data.insert(data.end(), 4, 0xEE);  // not read
  data.insert(data.end(), right.begin(), right.end());
  Result<PcmSound> sound = DecodeWadyTokens(WadyEntry(2, 16, data));
  ASSERT_TRUE(sound) << sound.error();
  EXPECT_EQ(Samples(sound->pcm), (std::vector<int16_t>{10, -10, 14, -28, 22, -46, 0, -64}));
  EXPECT_EQ(sound->format.channels, 2);
  EXPECT_EQ(sound->format.sampleRate, 22050u);
}

TEST(TokenDecode, StaysWithinTheEntryAndTheDecodedSize) {
  // The decoded size is made even; samples past it are dropped.
  Result<PcmSound> odd = DecodeWadyTokens(WadyEntry(1, 5, TokenBlock(3, 7, {Delta(1), 1, 1})));
  ASSERT_TRUE(odd) << odd.error();
  EXPECT_EQ(Samples(odd->pcm), (std::vector<int16_t>{7, 11}));
  // A count past the tokens ends the block where the entry ends; the rest stays silent.
  EXPECT_EQ(DecodeMono(1000, 7, {Delta(1), Delta(1)}, 5), (std::vector<int16_t>{7, 11, 15, 0, 0}));
  // A ramp token cut by the end of the entry is not decoded.
  EXPECT_EQ(DecodeMono(2, 7, {Delta(1), 0x00}, 4), (std::vector<int16_t>{7, 11, 0, 0}));
  // A negative count decodes the first sample only.
  EXPECT_EQ(DecodeMono(-5, 7, {Delta(1)}, 2), (std::vector<int16_t>{7, 0}));
}

}  // namespace
}  // namespace qe
