// Entries a damaged or hostile archive may hold: each decoder refuses them with an error or
// decodes them within the entry and the decoded size, never reading or writing past either.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "sound/byte_delta_decode.h"
#include "sound/ogg_decode.h"
#include "sound/wady_token_decode.h"
#include "tests/sound/signals.h"
#include "tests/sound/sound_entries.h"
#include "tools/lib/audio_ogg_encode.h"

namespace qe {
namespace {

using testing::TokenBlock;
using testing::WadyEntry;

using Decoder = std::function<Result<PcmSound>(std::span<const uint8_t>)>;

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(std::min(bytes.size(), size));
  return bytes;
}

// The stereo data: the left block's claimed size, then the left block. Sized up front (rather
// than appended to) so GCC 12 at -O3 can see the copy fits.
std::vector<uint8_t> StereoWithLeftSize(uint32_t leftSize) {
  const std::vector<uint8_t> left = TokenBlock(1, 0, {3});
  std::vector<uint8_t> data(4 + left.size());
  for (int i = 0; i < 4; ++i) data[i] = static_cast<uint8_t>(leftSize >> (8 * i));
  std::copy(left.begin(), left.end(), data.begin() + 4);
  return WadyEntry(2, 8, data);
}

std::vector<uint8_t> ValidOgg() {
  Result<std::string> ogg = EncodeOggVorbis(testing::Sweep(22050, 4000, 200, 2000, 8000));
  EXPECT_TRUE(ogg) << ogg.error();
  return ogg ? std::vector<uint8_t>(ogg->begin(), ogg->end()) : std::vector<uint8_t>{};
}

TEST(MalformedSoundEntries, AreRefused) {
  const Decoder tokens = DecodeWadyTokens;
  const Decoder bytes = DecodeWadyBytes;
  const Decoder ogg = DecodeOggToPcm;
  const std::vector<uint8_t> mono = WadyEntry(1, 8, TokenBlock(1, 0, {3}));
  std::vector<uint8_t> noMagic = mono;
  noMagic[3] = 'X';
  std::vector<uint8_t> threeChannels = mono;
  threeChannels[34] = 3;
  std::vector<uint8_t> eightBit = mono;
  eightBit[46] = 8;
  std::vector<uint8_t> rateZero = mono;
  std::fill(rateZero.begin() + 36, rateZero.begin() + 40, 0);
  std::vector<uint8_t> garbage(4096);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 37 + 11);
  std::vector<uint8_t> oggHeadOnly = Cut(ValidOgg(), 58);
  std::vector<uint8_t> oggGarbled = ValidOgg();
  for (size_t i = 0; i + 4 < oggGarbled.size() && i < 200; ++i) oggGarbled[i + 4] ^= 0x5A;

  struct Case {
    const char* name;
    Decoder decode;
    std::vector<uint8_t> entry;
    std::string error;  // a part of the message
  };
  const Case cases[] = {
      {"empty entry", tokens, {}, "shorter than its header"},
      {"header cut short", tokens, Cut(mono, 47), "shorter than its header"},
      {"header cut short (bytes)", bytes, Cut(mono, 47), "shorter than its header"},
      {"no magic", tokens, noMagic, "magic"},
      {"no magic (bytes)", bytes, noMagic, "magic"},
      {"three-channel format", tokens, threeChannels, "format"},
      {"8-bit format", bytes, eightBit, "format"},
      {"sample rate 0", tokens, rateZero, "format"},
      {"mono block header cut", tokens, Cut(mono, 48 + 9), "channel block"},
      {"stereo without the left size", tokens, Cut(StereoWithLeftSize(11), 50), "offsets"},
      {"stereo right block past the entry", tokens, StereoWithLeftSize(11), "right channel"},
      {"stereo right block far past the entry", tokens, StereoWithLeftSize(0xFFFFFFFF),
       "right channel"},
      {"decoded size over the limit", tokens, WadyEntry(1, 0xFFFFFFFE, TokenBlock(1, 0, {3})),
       "limit"},
      {"decoded size over the limit (bytes)", bytes, WadyEntry(1, 0xFFFFFFFF, {1, 2, 3}, 1, 3),
       "limit"},
      {"empty entry as Ogg", ogg, {}, "Ogg"},  // an entry of 0 bytes, no data at all
      {"garbage as Ogg", ogg, garbage, "Ogg"},
      {"a WADY entry as Ogg", ogg, mono, "Ogg"},
      {"Ogg cut after its first page", ogg, oggHeadOnly, "Ogg"},
      {"Ogg with garbled headers", ogg, oggGarbled, "Ogg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<PcmSound> got = c.decode(c.entry);
    ASSERT_FALSE(got.ok());
    EXPECT_NE(got.error().find(c.error), std::string::npos) << got.error();
  }
}

TEST(MalformedSoundEntries, CutOggDecodesOnlyWhatIsThere) {
  Result<std::string> ogg = EncodeOggVorbis(testing::Noise(22050, 40000, 3000, 1));
  ASSERT_TRUE(ogg) << ogg.error();
  const std::vector<uint8_t> whole(ogg->begin(), ogg->end());
  Result<PcmSound> full = DecodeOggToPcm(whole);
  ASSERT_TRUE(full) << full.error();
  for (size_t size : {whole.size() * 3 / 4, whole.size() - 1}) {
    SCOPED_TRACE(size);
    // The length comes from the last page that is there; nothing past the cut is made up.
    Result<PcmSound> cut = DecodeOggToPcm(Cut(whole, size));
    ASSERT_TRUE(cut) << cut.error();
    EXPECT_LT(cut->pcm.size(), full->pcm.size());
    EXPECT_GT(cut->pcm.size(), 0u);
  }
}

}  // namespace
}  // namespace qe
