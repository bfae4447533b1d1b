// Encoding generated signals and decoding them as the engine does: each codec must give the
// signal back within its measured signal-to-noise floor. The figures are printed.
#include <gtest/gtest.h>

#include <cstdio>

#include "sound/byte_delta_decode.h"
#include "sound/ogg_decode.h"
#include "sound/wady_header.h"
#include "sound/wady_token_decode.h"
#include "tests/sound/signals.h"
#include "tests/sound/sound_entries.h"
#include "tools/lib/audio_delta_encode.h"
#include "tools/lib/audio_ogg_encode.h"
#include "tools/lib/audio_token_encode.h"

namespace qe {
namespace {

using testing::Interleave;
using testing::Noise;
using testing::Samples;
using testing::SnrDb;
using testing::Sweep;

constexpr uint32_t kRate = 22050;
constexpr size_t kFrames = kRate;  // one second

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

struct Signal {
  const char* name;
  WavAudio audio;
};

// Each name is also the key FloorOf looks up, so a new signal needs a row in kFloors. Silence has
// no energy: SnrDb gives infinity for an exact decode and minus infinity for any error.
std::vector<Signal> Signals() {
  return {
      {"sweep 50 Hz-8 kHz", Sweep(kRate, kFrames, 50, 8000, 16000)},
      {"quiet sweep", Sweep(kRate, kFrames, 100, 2000, 300)},
      {"noise", Noise(kRate, kFrames, 4000, 7)},
      {"silence", WavAudio{1, kRate, std::vector<int16_t>(kFrames, 0)}},
      {"stereo sweep and noise",
       Interleave(Sweep(kRate, kFrames, 200, 4000, 12000), Noise(kRate, kFrames, 2000, 9))},
      {"short: 350 samples", Noise(kRate, 350, 3000, 3)},
  };
}

struct Floor {
  const char* signal;
  double token, delta, ogg;  // dB
};

// What each codec reaches at least; silence must come back exactly from the WADY codecs.
constexpr Floor kFloors[] = {
    {"sweep 50 Hz-8 kHz", 30, 38, 24},
    {"quiet sweep", 28, 39, 25},
    {"noise", 23, 32, 5},
    {"silence", INFINITY, INFINITY, INFINITY},
    {"stereo sweep and noise", 28, 37, 15},
    {"short: 350 samples", 22, 33, 15},
};

// A name without a row aborts the test program, so no signal can pass without a floor.
const Floor& FloorOf(const std::string& name) {
  for (const Floor& f : kFloors) {
    if (name == f.signal) return f;
  }
  std::abort();
}

void Report(const char* codec, const Signal& s, double snr, size_t entryBytes) {
  std::printf("[ snr      ] %-6s %-24s %7.1f dB  %7zu bytes\n", codec, s.name, snr, entryBytes);
}

TEST(SoundRoundTrip, TokenCodec) {
  for (const Signal& s : Signals()) {
    SCOPED_TRACE(s.name);
    Result<std::string> entry = EncodeWadyTokens(s.audio);
    ASSERT_TRUE(entry) << entry.error();
    Result<PcmSound> sound = DecodeWadyTokens(Bytes(*entry));
    ASSERT_TRUE(sound) << sound.error();
    // SnrDb compares only up to the shorter of the two, so a decode cut short could still score
    // well; the size is checked first.
    ASSERT_EQ(sound->pcm.size(), s.audio.samples.size() * 2);
    EXPECT_EQ(sound->format.channels, s.audio.channels);
    const double snr = SnrDb(s.audio.samples, Samples(sound->pcm));
    Report("token", s, snr, entry->size());
    EXPECT_GE(snr, FloorOf(s.name).token);
  }
}

TEST(SoundRoundTrip, ByteDeltaCodec) {
  for (const Signal& s : Signals()) {
    SCOPED_TRACE(s.name);
    DeltaEncodeOptions options;
    // An eighth of the signal stays clear of the encoder's minimum of four blocks: 22050 frames
    // give 2756 and 350 give 43. The lower bound of 1 keeps the length from becoming zero for a
    // signal under eight frames.
    options.blockFrames = static_cast<uint32_t>(std::max<size_t>(1, s.audio.Frames() / 8));
    Result<std::string> entry = EncodeWadyBytes(s.audio, options);
    ASSERT_TRUE(entry) << entry.error();
    Result<PcmSound> sound = DecodeWadyBytes(Bytes(*entry));
    ASSERT_TRUE(sound) << sound.error();
    ASSERT_EQ(sound->pcm.size(), s.audio.samples.size() * 2);
    const double snr = SnrDb(s.audio.samples, Samples(sound->pcm));
    Report("delta", s, snr, entry->size());
    EXPECT_GE(snr, FloorOf(s.name).delta);
  }
}

TEST(SoundRoundTrip, OggVorbis) {
  for (const Signal& s : Signals()) {
    SCOPED_TRACE(s.name);
    Result<std::string> entry = EncodeOggVorbis(s.audio);
    ASSERT_TRUE(entry) << entry.error();
    Result<PcmSound> sound = DecodeOggToPcm(Bytes(*entry));
    ASSERT_TRUE(sound) << sound.error();
    // Only trailing silence may be missing.
    std::vector<int16_t> got = Samples(sound->pcm);
    // This check must come before the resize, which would cut off surplus samples unnoticed.
    // Missing samples are then filled with zeros, so lost sound counts as error while lost silence
    // costs nothing.
    ASSERT_LE(got.size(), s.audio.samples.size());
    got.resize(s.audio.samples.size(), 0);
    const double snr = SnrDb(s.audio.samples, got);
    Report("ogg", s, snr, entry->size());
    EXPECT_GE(snr, FloorOf(s.name).ogg);
  }
}

// Streams an encoded track as the music player does: four blocks first, then one block per
// refill, jumping back to the loop start with the header's running values when the data ends.
std::vector<int16_t> Stream(std::span<const uint8_t> entry, size_t blocks) {
  Result<WadyHeader> h = ReadWadyHeader(entry);
  EXPECT_TRUE(h) << h.error();
  const size_t width = h->Stereo() ? 2 : 1;
  const size_t half = h->blockFrames * width;  // compressed bytes per block
  std::span<const uint8_t> data = entry.subspan(kWadyHeaderBytes);
  size_t next = 0;
  ByteDeltaState state;
  std::vector<uint8_t> pcm(h->blockFrames * width * 2 * blocks);
  for (size_t b = 0; b < blocks; ++b) {
    std::span<uint8_t> out = std::span(pcm).subspan(b * half * 2, half * 2);
    // The block runs over the end of the data. In mono with 10000 data bytes, blocks of 700 and
    // loop start 3001, next is 9800 after 14 blocks: the fifteenth takes the last 200 bytes and
    // 500 from the loop start, and next becomes 3501. Data that ends exactly on a block comes here
    // one block later with r = 0. One jump per block is enough because the encoder refuses a loop
    // section shorter than a block.
    if (h->dataEnd - next < half) {
      const size_t r = h->dataEnd - next;
      state = DecodeByteDeltaRun(data.subspan(next, r), static_cast<uint32_t>(r / width),
                                 h->channels, h->scale, state, false, out)
                  .state;
      // The deltas after the loop start build on the values in force there, not on those at the
      // end of the track, so the state left by the tail is replaced before decoding goes on.
      state = {h->loopLeft, h->loopRight};
      state = DecodeByteDeltaRun(data.subspan(h->loopStart, half - r),
                                 static_cast<uint32_t>((half - r) / width), h->channels, h->scale,
                                 state, false, out.subspan(r * 2))
                  .state;
      next = h->loopStart + (half - r);
    } else {
      state = DecodeByteDeltaRun(data.subspan(next, half), h->blockFrames, h->channels, h->scale,
                                 state, false, out)
                  .state;
      next += half;
    }
  }
  return Samples(pcm);
}

TEST(SoundRoundTrip, StreamedMusicLoopsBackSeamlessly) {
  for (uint16_t channels : {1, 2}) {
    SCOPED_TRACE(channels);
    WavAudio track = Sweep(kRate, 10000, 100, 3000, 14000);
    if (channels == 2) track = Interleave(track, Noise(kRate, 10000, 3000, 5));
    DeltaEncodeOptions options;
    options.loopStartFrame = 3001;
    options.blockFrames = 700;
    Result<std::string> entry = EncodeWadyBytes(track, options);
    ASSERT_TRUE(entry) << entry.error();
    Result<PcmSound> whole = DecodeWadyBytes(Bytes(*entry));
    ASSERT_TRUE(whole) << whole.error();
    const std::vector<int16_t> once = Samples(whole->pcm);
    // Three passes over the loop section: each equals the whole decode there.
    const size_t loopSamples = (10000 - 3001) * channels;
    const std::vector<int16_t> streamed = Stream(Bytes(*entry), 40);
    // 40 blocks of 700 are 28000 frames; the comparison needs 10000 + 2 * 6999 = 23998.
    ASSERT_GE(streamed.size(), once.size() + 2 * loopSamples);
    for (size_t i = 0; i < once.size() + 2 * loopSamples; ++i) {
      // In mono, i = 10000 maps to 3001, and i = 16999, one section later, to 3001 again. The
      // samples must be equal, not just within a noise floor, since both sides decode the same
      // bytes.
      const size_t j = i < once.size() ? i : 3001 * channels + (i - once.size()) % loopSamples;
      ASSERT_EQ(streamed[i], once[j]) << "sample " << i;
    }
  }
}

TEST(SoundRoundTrip, MusicThatCannotStreamIsRefused) {
  const WavAudio track = Sweep(kRate, 4000, 100, 200, 1000);
  struct Case {
    const char* name;
    uint32_t loopStart, block;
  };
  // The track has 4000 frames. Four blocks of 1001 need 4004, a loop from 3500 leaves 500 for a
  // block of 600, and a loop from 4000 leaves nothing to repeat.
  const Case cases[] = {
      {"block over the player's buffer", 0, 44101},
      {"shorter than four blocks", 0, 1001},
      {"loop section shorter than a block", 3500, 600},
      {"loop start past the end", 4000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeltaEncodeOptions options;
    options.loopStartFrame = c.loopStart;
    options.blockFrames = c.block;
    EXPECT_FALSE(EncodeWadyBytes(track, options).ok());
  }
  // Both minimums are met exactly here: four blocks of 1000 fill the 4000 frames, and the loop
  // from 3000 leaves one block.
  EXPECT_TRUE(EncodeWadyBytes(track, {3000, 1000, 0}).ok());
}

}  // namespace
}  // namespace qe
