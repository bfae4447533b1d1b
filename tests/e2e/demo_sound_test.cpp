// The demo's sound scenes through `qe run`: what the sound channels hold at each stop, and the
// mix written with --audio-out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/demo_play.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

// Channels of the sound state: 0 voice, 1 effect, 2 looping effect, 3 streamed music.
bool Playing(const nlohmann::json& stop, int channel) {
  return stop["sound"]["channels"][channel]["playing"].get<bool>();
}

// The samples of the 44-byte-header WAV that --audio-out writes (44100 Hz, 16-bit stereo).
std::vector<int16_t> WavSamples(const std::string& bytes) {
  std::vector<int16_t> samples;
  EXPECT_GE(bytes.size(), 44u);
  if (bytes.size() < 44) return samples;
  EXPECT_EQ(bytes.substr(36, 4), "data");
  for (size_t at = 44; at + 1 < bytes.size(); at += 2) {
    samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) |
                                           static_cast<uint8_t>(bytes[at + 1]) << 8));
  }
  return samples;
}

// The loudest sample of the stereo mix between two virtual times.
int Peak(const std::vector<int16_t>& samples, int64_t fromMs, int64_t toMs) {
  const size_t from = static_cast<size_t>(fromMs * 44100 / 1000) * 2;
  const size_t to = std::min(samples.size(), static_cast<size_t>(toMs * 44100 / 1000) * 2);
  int peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak;
}

TEST(DemoSound, MusicEffectsAndVoicesPlayOnTheirChannels) {
  TempDir out, config;
  const std::string mix = (out.path() / "mix.wav").string();
  const std::vector<nlohmann::json> stops =
      ParseStops(PlayDemo(out, ConfigEnv(config), {"--audio-out", mix}));
  ASSERT_EQ(stops.size(), static_cast<size_t>(kDemoStops));

  const int music = StopShowing(stops, "音楽：ループする曲 M01");
  const int effect = StopShowing(stops, "効果音：チャイム SE01");
  const int loop = StopShowing(stops, "ループ効果音：風の音 SL_WIND");
  const int tagVoice = StopShowing(stops, "音声：美咲「こんにちは。美咲です。」");
  const int commandVoice = StopShowing(stops, "音声：陽太「Hello! I am Yota.」");
  const int last = StopShowing(stops, "デモはここまでです。");
  for (int i : {music, effect, loop, tagVoice, commandVoice, last}) ASSERT_GT(i, 0);

  // Nothing sounds before the music starts.
  const nlohmann::json& before = stops[music - 1];
  for (int c = 0; c < 8; ++c) EXPECT_FALSE(Playing(before, c)) << "channel " << c;
  EXPECT_EQ(before["sound"]["playingTrack"], 0);

  // "music 1" streams track M01 on the music channel, and it keeps playing through the scene.
  for (int i = music; i <= commandVoice; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stops[i]["sound"]["requestedTrack"], 1);
    EXPECT_EQ(stops[i]["sound"]["playingTrack"], 1);
    EXPECT_TRUE(Playing(stops[i], 3));
  }
  // "se": the chime on the effect channel.
  EXPECT_TRUE(Playing(stops[effect], 1));
  // "seloop": the wind loops on its channel until "seoff".
  EXPECT_EQ(stops[loop]["sound"]["loopEffect"], "SL_WIND");
  EXPECT_TRUE(Playing(stops[loop], 2));
  EXPECT_EQ(stops[tagVoice]["sound"]["loopEffect"], "");
  EXPECT_FALSE(Playing(stops[tagVoice], 2));
  // A [cv] tag in the text and the cv command both play a voice and remember it.
  EXPECT_EQ(stops[tagVoice]["sound"]["lastVoice"], "V_MISAKI01");
  EXPECT_TRUE(Playing(stops[tagVoice], 0));
  EXPECT_EQ(stops[commandVoice]["sound"]["lastVoice"], "V_YOTA01");
  EXPECT_TRUE(Playing(stops[commandVoice], 0));
  EXPECT_TRUE(Contains(stops[commandVoice]["backlog"], "@V_YOTA01"));
  // "music -100" at the end fades the track out.
  EXPECT_EQ(stops[last]["sound"]["requestedTrack"], 0);
  EXPECT_EQ(stops[last]["errors"].size(), 0u);

  // The mix is silent until the music starts and carries the music once it plays.
  const std::vector<int16_t> samples = WavSamples(ReadFile(mix));
  const int64_t quietUntil = stops[music - 1]["clockMs"];
  const int64_t musicFrom = stops[music]["clockMs"];
  const int64_t musicTo = stops[effect]["clockMs"];
  ASSERT_GE(samples.size(), static_cast<size_t>(musicTo * 44100 / 1000) * 2);
  EXPECT_EQ(Peak(samples, 0, quietUntil), 0);
  EXPECT_GT(Peak(samples, musicFrom, musicTo), 1000);
}

}  // namespace
}  // namespace qe::testing
