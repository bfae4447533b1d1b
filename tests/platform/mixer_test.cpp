// The software mixer: volumes, summing, resampling, looping, play-once and live writes.
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/null_audio.h"

namespace qe {
namespace {

// 16-bit little-endian bytes of the given samples.
std::vector<uint8_t> Pcm(const std::vector<int>& samples) {
  std::vector<uint8_t> bytes;
  for (int s : samples) {
    bytes.push_back(static_cast<uint8_t>(s & 0xFF));
    bytes.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
  }
  return bytes;
}

std::vector<int> Constant(size_t count, int value) {
  return std::vector<int>(count, value);
}

std::vector<int> Sine(size_t frames, double rate, double freq, double amplitude) {
  std::vector<int> s(frames);
  for (size_t i = 0; i < frames; ++i) {
    s[i] =
        static_cast<int>(std::lround(amplitude * std::sin(2 * std::numbers::pi * freq * i / rate)));
  }
  return s;
}

std::unique_ptr<AudioBuffer> Buffer(Mixer& mixer, PcmFormat format,
                                    const std::vector<int>& samples) {
  std::vector<uint8_t> bytes = Pcm(samples);
  auto created = mixer.CreateBuffer(format, bytes.size());
  EXPECT_TRUE(created.ok()) << created.error();
  if (!created) return nullptr;
  std::unique_ptr<AudioBuffer> buffer = std::move(*created);
  EXPECT_TRUE(buffer->Write(0, bytes).ok());
  return buffer;
}

std::vector<int16_t> Render(Mixer& mixer, size_t frames) {
  std::vector<int16_t> out(frames * 2, 0x5555);
  mixer.Render(out);
  return out;
}

TEST(VolumeToGain, HundredthsOfADecibel) {
  struct Case {
    int volume;
    double gain;
  };
  const Case cases[] = {{0, 1.0},     {-600, 0.501187}, {-2000, 0.1}, {-3000, 0.0316228},
                        {-9999, 0.0}, {-20000, 0.0},    {500, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    EXPECT_NEAR(VolumeToGain(c.volume), c.gain, 1e-6);
  }
}

TEST(Mixer, BufferAndMasterVolumesScaleTheMix) {
  struct Case {
    int volume;
    int master;
    int expected;  // of a constant 10000
  };
  const Case cases[] = {{0, 0, 10000}, {-600, 0, 5012}, {0, -600, 5012}, {-600, -600, 2512},
                        {-9999, 0, 0}, {0, -9999, 0},   {200, 0, 10000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volume << " " << c.master);
    Mixer mixer;
    auto buffer = Buffer(mixer, {44100, 1}, Constant(64, 10000));
    buffer->SetVolume(c.volume);
    mixer.SetMasterVolume(c.master);
    buffer->Play(true);
    std::vector<int16_t> out = Render(mixer, 16);
    for (int16_t s : out) ASSERT_EQ(s, c.expected);
    EXPECT_EQ(buffer->volume(), std::min(c.volume, 0));
  }
}

TEST(Mixer, PlayingBuffersAreSummedAndSaturate) {
  struct Case {
    int a, b, expected;
  };
  const Case cases[] = {
      {20000, -5000, 15000}, {20000, 20000, 32767}, {-20000, -20000, -32768}, {32767, 1, 32767}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
    Mixer mixer;
    auto a = Buffer(mixer, {44100, 2}, Constant(64, c.a));
    auto b = Buffer(mixer, {22050, 1}, Constant(32, c.b));
    a->Play(true);
    b->Play(true);
    std::vector<int16_t> out = Render(mixer, 20);
    for (int16_t s : out) ASSERT_EQ(s, c.expected);
  }
}

TEST(Mixer, StereoSidesStayApartAndMonoFeedsBoth) {
  Mixer mixer;
  auto stereo = Buffer(mixer, {44100, 2}, {1000, -2000, 1000, -2000});
  auto mono = Buffer(mixer, {44100, 1}, {300, 300});
  stereo->Play(true);
  mono->Play(true);
  std::vector<int16_t> out = Render(mixer, 4);
  for (size_t f = 0; f < 4; ++f) {
    EXPECT_EQ(out[2 * f], 1300);
    EXPECT_EQ(out[2 * f + 1], -1700);
  }
}

// The mix of one looping sine buffer, compared with the ideal sine at the device's frame
// times: resampling keeps the frequency and the phase, across loop points too (a gap or a
// dropped fraction at the wrap shifts the phase and fails the comparison).
TEST(Mixer, ResamplingKeepsTheSignal) {
  struct Case {
    int rate;
    int channels;
    double freq;
    size_t frames;  // of the buffer: a whole number of periods, so the loop is seamless
  };
  const Case cases[] = {
      {22050, 1, 441.0, 22050},  // one second, rendered once through
      {22050, 1, 441.0, 50},     // one period, looped many times
      {32000, 2, 400.0, 80},     // 32000 -> 44100 carries a fraction over every wrap
      {48000, 1, 1000.0, 480},  {11025, 2, 105.0, 1050},
  };
  const double amplitude = 12000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.frames);
    Mixer mixer;
    std::vector<int> mono = Sine(c.frames, c.rate, c.freq, amplitude);
    std::vector<int> samples;
    for (int s : mono) {
      for (int ch = 0; ch < c.channels; ++ch) samples.push_back(s);
    }
    auto buffer = Buffer(mixer, {c.rate, c.channels}, samples);
    buffer->Play(true);
    const size_t frames = 44100;
    std::vector<int16_t> out = Render(mixer, frames);
    double worst = 0;
    for (size_t f = 0; f < frames; ++f) {
      // Source position in seconds, as the mixer steps it.
      double t = static_cast<double>(f) / 44100.0;
      double ideal = amplitude * std::sin(2 * std::numbers::pi * c.freq * t);
      worst = std::max(worst, std::abs(out[2 * f] - ideal));
      ASSERT_EQ(out[2 * f], out[2 * f + 1]) << "frame " << f;
    }
    // Linear interpolation of these sines stays within 1% of the amplitude.
    EXPECT_LT(worst, amplitude * 0.01);
  }
}

TEST(Mixer, ALoopWrapsWithoutAGapOrAJump) {
  Mixer mixer;
  // Seven frames that do not form a period of anything: the loop must repeat them exactly.
  const std::vector<int> loop = {100, 900, -400, 2500, -3000, 50, 700};
  auto buffer = Buffer(mixer, {44100, 1}, loop);
  buffer->Play(true);
  std::vector<int16_t> out = Render(mixer, 7 * 5 + 3);
  for (size_t f = 0; f < out.size() / 2; ++f) ASSERT_EQ(out[2 * f], loop[f % 7]) << "frame " << f;
  EXPECT_TRUE(buffer->playing());
  EXPECT_EQ(buffer->position(), 3u * 2);

  // At half the device rate each frame pair is joined by its midpoint, and so is the wrap from
  // the last frame into the first: never a step larger than the signal's own.
  Mixer slow;
  auto half = Buffer(slow, {22050, 1}, loop);
  half->Play(true);
  std::vector<int16_t> mixed = Render(slow, 14 * 3);
  for (size_t f = 0; f < mixed.size() / 2; ++f) {
    const size_t i = (f / 2) % 7;
    const int expected = f % 2 == 0 ? loop[i] : (loop[i] + loop[(i + 1) % 7]) / 2;
    ASSERT_NEAR(mixed[2 * f], expected, 1) << "frame " << f;
  }
}

TEST(Mixer, APlayOnceBufferStopsAtItsEnd) {
  struct Case {
    int rate;
    size_t outFrames;  // device frames the 100 source frames last
  };
  const Case cases[] = {{44100, 100}, {22050, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    Mixer mixer;
    auto buffer = Buffer(mixer, {c.rate, 1}, Constant(100, 4000));
    buffer->Play(false);
    std::vector<int16_t> first = Render(mixer, c.outFrames / 2);
    EXPECT_TRUE(buffer->playing());
    EXPECT_EQ(buffer->position(), 50u * 2);
    std::vector<int16_t> rest = Render(mixer, c.outFrames);
    for (int16_t s : first) ASSERT_EQ(s, 4000);
    for (size_t i = 0; i < rest.size(); ++i) {
      ASSERT_EQ(rest[i], i < c.outFrames ? 4000 : 0) << "sample " << i;
    }
    EXPECT_FALSE(buffer->playing());
    EXPECT_EQ(buffer->position(), 0u);
    // Played again, it starts over.
    buffer->Play(false);
    EXPECT_EQ(Render(mixer, 1)[0], 4000);
  }
}

TEST(Mixer, StopKeepsThePositionAndPlayResumes) {
  Mixer mixer;
  std::vector<int> ramp(64);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int>(i) * 10;
  auto buffer = Buffer(mixer, {44100, 1}, ramp);
  buffer->Play(true);
  Render(mixer, 10);
  buffer->Stop();
  EXPECT_FALSE(buffer->playing());
  EXPECT_EQ(Render(mixer, 5)[0], 0);
  EXPECT_EQ(buffer->position(), 10u * 2);
  buffer->Play(true);
  EXPECT_EQ(Render(mixer, 1)[0], 100);
  ASSERT_TRUE(buffer->SetPosition(41).ok());  // rounded down to frame 20
  EXPECT_EQ(buffer->position(), 40u);
  EXPECT_EQ(Render(mixer, 1)[0], 200);
  EXPECT_FALSE(buffer->SetPosition(128).ok());
  EXPECT_EQ(buffer->position(), 42u);
}

TEST(Mixer, ARangeWrittenWhilePlayingIsHeardWhenReached) {
  Mixer mixer;
  auto ring = Buffer(mixer, {44100, 1}, Constant(1000, 0));
  ring->Play(true);
  Render(mixer, 100);
  // A block ahead of the play position, as a stream refills its ring.
  ASSERT_TRUE(ring->Write(500 * 2, Pcm(Constant(50, 1234))).ok());
  // Past the end: refused whole, nothing written.
  EXPECT_FALSE(ring->Write(990 * 2, Pcm(Constant(20, 777))).ok());
  EXPECT_FALSE(ring->Write(SIZE_MAX - 1, Pcm({1})).ok());
  std::vector<int16_t> out = Render(mixer, 900 + 100);
  for (size_t f = 0; f < out.size() / 2; ++f) {
    const int expected = f >= 400 && f < 450 ? 1234 : 0;
    ASSERT_EQ(out[2 * f], expected) << "frame " << f;
  }
  EXPECT_TRUE(ring->playing());
  EXPECT_EQ(ring->position(), 100u * 2);
}

TEST(Mixer, ADestroyedBufferLeavesTheMix) {
  Mixer mixer;
  auto keep = Buffer(mixer, {44100, 1}, Constant(8, 100));
  auto drop = Buffer(mixer, {44100, 1}, Constant(8, 1000));
  keep->Play(true);
  drop->Play(true);
  EXPECT_EQ(Render(mixer, 1)[0], 1100);
  drop.reset();
  EXPECT_EQ(Render(mixer, 1)[0], 100);
  // A buffer that outlives its mixer still answers.
  auto orphan = std::make_unique<Mixer>();
  auto late = Buffer(*orphan, {44100, 1}, Constant(8, 1));
  orphan.reset();
  late->Play(false);
  EXPECT_TRUE(late->playing());
}

TEST(Mixer, CreateBufferRefusesBadFormatsAndSizes) {
  struct Case {
    const char* name;
    PcmFormat format;
    size_t bytes;
  };
  const Case cases[] = {
      {"no channels", {44100, 0}, 4},
      {"three channels", {44100, 3}, 6},
      {"rate 0", {0, 2}, 4},
      {"rate too low", {500, 1}, 2},
      {"rate too high", {400000, 1}, 2},
      {"empty", {44100, 2}, 0},
      {"half a stereo frame", {44100, 2}, 6},
      {"an odd byte", {22050, 1}, 3},
      {"too large", {44100, 2}, kAudioBufferMaxBytes + 4},
  };
  Mixer mixer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(mixer.CreateBuffer(c.format, c.bytes).ok());
  }
  auto created = mixer.CreateBuffer({8000, 2}, 16);
  ASSERT_TRUE(created.ok());
  const AudioBuffer& fresh = **created;
  EXPECT_EQ(fresh.size(), 16u);
  EXPECT_EQ(fresh.format().sampleRate, 8000);
  EXPECT_FALSE(fresh.playing());
  EXPECT_EQ(fresh.position(), 0u);
  EXPECT_EQ(fresh.volume(), kVolumeFull);
}

TEST(NullAudioDevice, IsUnavailableAndRefusesBuffers) {
  NullAudioDevice device;
  EXPECT_FALSE(device.available());
  EXPECT_FALSE(device.CreateBuffer({44100, 2}, 4096).ok());
  EXPECT_EQ(device.masterVolume(), kVolumeFull);
  device.SetMasterVolume(-1200);
  EXPECT_EQ(device.masterVolume(), -1200);
}

}  // namespace
}  // namespace qe
