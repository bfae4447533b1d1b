// The headless audio device: play positions move with virtual time, and the mix of a run is
// written as a WAV file holding exactly the frames of the run's virtual time.
#include "platform/headless/headless_audio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/headless/headless_host.h"
#include "tests/support/game_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/qe_command.h"

namespace qe::testing {
namespace {

uint32_t Le32(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
         static_cast<uint8_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
int16_t Le16(const std::string& b, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

struct Wav {
  uint32_t rate = 0;
  uint32_t channels = 0;
  uint32_t bits = 0;
  std::vector<int16_t> samples;
};

// Reads the canonical 44-byte-header WAV the device writes; checks its sizes agree.
Wav ReadWav(const std::string& bytes) {
  Wav wav;
  EXPECT_GE(bytes.size(), 44u);
  if (bytes.size() < 44) return wav;
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(Le32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(Le32(bytes, 40), bytes.size() - 44);
  wav.channels = static_cast<uint16_t>(Le16(bytes, 22));
  wav.rate = Le32(bytes, 24);
  wav.bits = static_cast<uint16_t>(Le16(bytes, 34));
  for (size_t at = 44; at + 1 < bytes.size(); at += 2) wav.samples.push_back(Le16(bytes, at));
  return wav;
}

TEST(HeadlessAudio, PositionsMoveByVirtualTimeOnly) {
  HeadlessAudio audio;
  EXPECT_TRUE(audio.available());
  auto created = audio.CreateBuffer({22050, 1}, 22050 * 2);  // one second
  ASSERT_TRUE(created.ok());
  AudioBuffer& buffer = **created;
  buffer.Play(false);
  struct Step {
    int64_t nowMs;
    uint64_t frames;  // device frames rendered since 0
    size_t position;  // bytes into the buffer
  };
  const Step steps[] = {
      {0, 0, 0},        {1, 44, 22 * 2},  // 44.1 frames in, rounded down
      {3, 132, 66 * 2},                   // 132.3
      {2, 132, 66 * 2},                   // time going back renders nothing
      {1000, 44100, 0},                   // the end: a once buffer stops and rewinds
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.nowMs);
    audio.AdvanceTo(s.nowMs);
    EXPECT_EQ(audio.framesRendered(), s.frames);
    EXPECT_EQ(buffer.position(), s.position);
  }
  EXPECT_FALSE(buffer.playing());
}

// A loop the host's mix must repeat exactly: seven stereo frames.
const std::vector<int> kLoop = {100,   -100,  900,  -900, -400, 400, 2500,
                                -2500, -3000, 3000, 50,   -50,  700, -700};

TEST(HeadlessAudio, TheHostWritesTheMixOfTheRunsVirtualTime) {
  TempDir dir;
  const std::string game = BuildGame(dir, {{"main", "+\n"}});
  for (int ms : {1, 55, 1000, 1234}) {
    SCOPED_TRACE(ms);
    HeadlessHost host(game, (dir.path() / "settings").string());
    const std::string out = (dir.path() / "mix.wav").string();
    host.RecordAudioTo(out);
    auto created = host.audio().CreateBuffer({44100, 2}, kLoop.size() * 2);
    ASSERT_TRUE(created.ok());
    std::vector<uint8_t> bytes;
    for (int s : kLoop) {
      bytes.push_back(static_cast<uint8_t>(s & 0xFF));
      bytes.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
    }
    ASSERT_TRUE((*created)->Write(0, bytes).ok());
    (*created)->Play(true);
    auto commands = ParseEventScript("run " + std::to_string(ms) + "\n");
    ASSERT_TRUE(commands.ok());
    EXPECT_EQ(host.Run(*commands), 0);
    const int64_t end = host.clock().NowMs();
    EXPECT_GE(end, ms);

    Wav wav = ReadWav(ReadFile(out));
    EXPECT_EQ(wav.rate, 44100u);
    EXPECT_EQ(wav.channels, 2u);
    EXPECT_EQ(wav.bits, 16u);
    ASSERT_EQ(wav.samples.size(), static_cast<size_t>(end * 44100 / 1000) * 2);
    for (size_t i = 0; i < wav.samples.size(); ++i) {
      ASSERT_EQ(wav.samples[i], kLoop[i % kLoop.size()]) << "sample " << i;
    }
  }
}

TEST(HeadlessAudio, QeRunWritesTheAudioOut) {
  TempDir dir;
  const std::string game = BuildGame(dir, {{"main", "+\n"}});
  const std::string events =
      dir.Write("events.txt", "run 500\nstate " + (dir.path() / "s.json").string() + "\n");
  const std::filesystem::path wav = dir.path() / "out.wav";
  QeResult run =
      RunQe("run " + Quote(game) + " --events " + Quote(events) + " --audio-out " + Quote(wav));
  ASSERT_EQ(run.status, 0) << run.err;
  const int64_t end = nlohmann::json::parse(ReadFile(dir.path() / "s.json"))["clockMs"];
  Wav mix = ReadWav(ReadFile(wav));
  EXPECT_EQ(mix.samples.size(), static_cast<size_t>(end * 44100 / 1000) * 2);
  // Nothing plays in this game: the mix is silence.
  for (int16_t s : mix.samples) ASSERT_EQ(s, 0);

  QeResult refused = RunQe("run " + Quote(game) + " --events " + Quote(events) + " --audio-out " +
                           Quote(dir.path() / "no" / "such" / "out.wav"));
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("out.wav"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace qe::testing
