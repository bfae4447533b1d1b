/*
 * Checks the decoding of Ogg Vorbis entries to 16-bit PCM and the trimming of silence at their
 * end. The first test calls the trimming rule alone on hand-made byte buffers, where exact lengths
 * can be expected. The other two encode generated signals, decode them again and check the format
 * fields and the PCM size, with some slack where silence is cut, because the lossy codec does not
 * return the samples exactly.
 */
#include "sound/ogg_decode.h"

#include <gtest/gtest.h>

#include "tests/sound/signals.h"
#include "tools/lib/audio_ogg_encode.h"

namespace qe {
namespace {

TEST(TrailingSilence, DropsZeroGroupsFrom30001BytesOnKeepingHalf) {
  struct Case {
    const char* name;
    size_t sound;  // bytes of non-zero sound first
    size_t zeros;  // then this many zero bytes
    size_t want;
  };
  const Case cases[] = {
      {"30000 bytes keep their zeros", 20000, 10000, 30000},
      {"30001 bytes lose them (whole groups from the end)", 20001, 10000, 20001},
      {"zeros not filling a group stay", 30000, 3, 30003},
      {"six zeros: one group goes", 30002, 6, 30004},
      {"all silence: half stays", 0, 40000, 20000},
      {"mostly silence: cut at half", 10000, 30000, 20000},
      {"odd length: at least half", 0, 30001, 15001},
      {"no zeros", 40000, 0, 40000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 0x11 is non-zero, so trimming has to stop at the sound. With 30002 sound bytes and 6 zeros
    // the last 4 bytes go; the next group from the end still holds two sound bytes and stays,
    // giving 30004.
    std::vector<uint8_t> pcm(c.sound, 0x11);
    pcm.resize(c.sound + c.zeros, 0);
    const size_t got = TrailingSilenceLength(pcm);
    EXPECT_EQ(got, c.want);
    EXPECT_GE(got * 2, pcm.size());
  }
}

TEST(OggDecode, ReadsTheStreamFormatAndLength) {
  for (uint16_t channels : {1, 2}) {
    SCOPED_TRACE(channels);
    WavAudio tone = testing::Sweep(32000, 12345, 300, 3000, 10000);
    if (channels == 2) tone = testing::Interleave(tone, testing::Sweep(32000, 12345, 50, 60, 500));
    Result<std::string> ogg = EncodeOggVorbis(tone);
    ASSERT_TRUE(ogg) << ogg.error();
    Result<PcmSound> sound =
        DecodeOggToPcm(std::span(reinterpret_cast<const uint8_t*>(ogg->data()), ogg->size()));
    ASSERT_TRUE(sound) << sound.error();
    EXPECT_EQ(sound->format.formatTag, 1);
    EXPECT_EQ(sound->format.channels, channels);
    EXPECT_EQ(sound->format.sampleRate, 32000u);
    EXPECT_EQ(sound->format.blockAlign, 2 * channels);
    EXPECT_EQ(sound->format.bytesPerSecond, 64000u * channels);
    EXPECT_EQ(sound->format.bitsPerSample, 16);
    // Mono gives 24690 bytes, too short for trimming; stereo gives 49380, so its full size also
    // shows that sound up to the end is kept.
    EXPECT_EQ(sound->pcm.size(), 12345u * 2 * channels);
  }
}

TEST(OggDecode, TrailingSilenceGoesOnlyFromLongSounds) {
  struct Case {
    size_t toneFrames, silentFrames;
    bool shortened;
  };
  // Mono 16-bit: 30001 bytes and more is 15001 frames and more.
  const Case cases[] = {{4000, 10000, false}, {12000, 12000, true}, {2000, 30000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toneFrames + c.silentFrames);
    WavAudio audio = testing::Sweep(22050, c.toneFrames, 400, 800, 12000);
    audio.samples.resize(c.toneFrames + c.silentFrames, 0);
    Result<std::string> ogg = EncodeOggVorbis(audio);
    ASSERT_TRUE(ogg) << ogg.error();
    Result<PcmSound> sound =
        DecodeOggToPcm(std::span(reinterpret_cast<const uint8_t*>(ogg->data()), ogg->size()));
    ASSERT_TRUE(sound) << sound.error();
    const size_t full = audio.samples.size() * 2;
    if (!c.shortened) {
      EXPECT_EQ(sound->pcm.size(), full);
    } else {
      // Decoded silence need not be exact zeros next to the tone, so the cut point is only
      // bounded, not fixed.
      EXPECT_LT(sound->pcm.size(), full - 1000);
      EXPECT_GE(sound->pcm.size() * 2, full);
      EXPECT_GE(sound->pcm.size(), c.toneFrames * 2 - 200);  // the tone itself stays
    }
  }
}

}  // namespace
}  // namespace qe
