// Streamed music through the engine, heard through the headless device: the loop joins the
// track without a gap or a click, fades stop on time, play-once falls silent, and an entry
// shorter than the ring loops what it has.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sound/sound_rules.h"
#include "tests/sound/signals.h"
#include "tests/sound/sound_game.h"

namespace qe::testing {
namespace {

constexpr uint32_t kBlockFrames = 2205;  // 50 ms blocks: the ring holds 200 ms

// Frames the headless device renders in `ticks` timer ticks.
size_t FramesOf(int ticks) {
  return static_cast<size_t>(ticks) * 55 * 44100 / 1000;
}

using MusicTest = SoundGame;

TEST_F(MusicTest, StreamedMusicLoopsWithoutAGapOrAClick) {
  // A tone of whole periods over the loop section, frames 3000 to 12000 (50 periods of 245 Hz):
  // several blocks, the end not on a block boundary.
  const WavAudio track = Tone(12000, 245, 9000);
  const std::string entry = MusicEntry(track, 3000, kBlockFrames);
  Place("bgm", "M07", entry);
  StartCapture();
  StartSounds("*music 7\n\\\n");
  EXPECT_EQ(engine().vars.S(5), 7);
  Tick(40);  // 2.2 s: the loop comes round five times
  const std::vector<int16_t> heard = CapturedLeft();
  const std::vector<int16_t> want = StreamedSamples(entry, heard.size());
  ASSERT_GE(heard.size(), FramesOf(40));
  // Sample for sample the decoded track, its loop section and the section again.
  for (size_t i = 0; i < heard.size(); ++i) {
    ASSERT_EQ(heard[i], want[i]) << "frame " << i;
  }
  // And the join matches the source: the frames after each end are the source's frames after
  // the loop start, within the codec's error, so the loop point has no jump.
  int worstStep = 0;
  for (size_t i = 1; i < 12000; ++i)
    worstStep = std::max(worstStep, std::abs(want[i] - want[i - 1]));
  for (size_t end = 12000; end + 1 < heard.size(); end += 9000) {
    EXPECT_LE(std::abs(heard[end] - heard[end - 1]), worstStep) << "loop at " << end;
    for (size_t k = 0; k < 20; ++k) {
      EXPECT_NEAR(heard[end + k], track.samples[3000 + k], 1200) << "after the loop at " << end;
    }
  }
}

TEST_F(MusicTest, ChangingTracksRestartsOnlyForADifferentTrack) {
  Place("bgm", "M01", MusicEntry(Sweep(44100, 12000, 200, 900, 9000), 0, kBlockFrames));
  Place("bgm", "M02", MusicEntry(Sweep(44100, 12000, 300, 600, 9000), 0, kBlockFrames));
  StartSounds("*music 1\n\\\n*music 1\n\\\n*music 2\n*music 9\n\\\n");
  ASSERT_TRUE(Playing(kStreamChannel));
  const uint64_t first = engine().sound.stream->layout().dataStart;
  Tick(3);
  engine().run.waitKind = 0;
  Run(1);
  // The same track plays on from where it was; a restart would be back at 0.
  ASSERT_TRUE(Playing(kStreamChannel));
  EXPECT_EQ(engine().sound.stream->layout().dataStart, first);
  EXPECT_GT(Channel(kStreamChannel)->position(), 0u);
  engine().run.waitKind = 0;
  Run(1);
  // Track 2 replaced track 1. Track 9 is not in the archive: starting it starts nothing, so
  // track 2 plays on, yet 9 is the track asked for.
  ASSERT_TRUE(Playing(kStreamChannel));
  EXPECT_NE(engine().sound.stream->layout().dataStart, first);
  EXPECT_EQ(engine().vars.S(3), 9);
  EXPECT_EQ(engine().vars.S(5), 9);
  // Closing the game stops the music.
  engine().FormDestroy();
  EXPECT_EQ(Channel(kStreamChannel), nullptr);
  EXPECT_EQ(engine().vars.S(5), 0);
}

TEST_F(MusicTest, AFadeOfOneHundredStopsBelowMinus3000AfterThirtyTicks) {
  Place("bgm", "M03", MusicEntry(Sweep(44100, 20000, 200, 900, 9000), 0, kBlockFrames));
  StartSounds("*music 3\n*music -100\n\\\n");
  EXPECT_EQ(engine().vars.S(3), 0);
  EXPECT_EQ(engine().vars.S(5), 0);
  // From volume 0 the level starts at -1 and drops 100 a tick: -2901 after 29 ticks.
  Tick(29);
  ASSERT_NE(Channel(kStreamChannel), nullptr);
  EXPECT_EQ(Channel(kStreamChannel)->volume(), -2901);
  Tick(1);
  EXPECT_EQ(Channel(kStreamChannel), nullptr);
  EXPECT_FALSE(engine().sound.stream.has_value());
}

TEST_F(MusicTest, PlayOnceGoesSilentAtTheEndAndSaysSo) {
  const WavAudio track = Sweep(44100, 15000, 200, 900, 9000);
  const std::string entry = MusicEntry(track, 4000, kBlockFrames);
  Place("bgm", "M04", entry);
  StartCapture();
  Start("*music 4\n\\\n");
  engine().vars.S(57) = 1;
  Run(2);
  EXPECT_EQ(engine().vars.S(57), 1);
  Tick(20);  // 1.1 s, the track is 0.34 s
  EXPECT_EQ(engine().vars.S(57), 2);
  EXPECT_TRUE(Playing(kStreamChannel));  // the stream goes on, silently
  const std::vector<int16_t> heard = CapturedLeft();
  const std::vector<int16_t> want = StreamedSamples(entry, 15000);
  for (size_t i = 0; i < 15000; ++i) ASSERT_EQ(heard[i], want[i]) << "frame " << i;
  for (size_t i = 15000; i < heard.size(); ++i) ASSERT_EQ(heard[i], 0) << "frame " << i;
}

TEST_F(MusicTest, AnEntryShorterThanTheRingLoopsWhatItHas) {
  // 1.5 blocks of data rising by 2 a frame, looping to its start with the running value 1000,
  // and a claimed end far past the entry: only the entry's bytes play, not those of the entry
  // after it.
  WadyHeader h;
  h.channels = 1;
  h.scale = 1;
  h.blockFrames = 2000;
  h.dataEnd = 1u << 30;
  h.loopStart = 0;
  h.loopLeft = 1000;
  h.format = Pcm16Format(1, 44100);
  std::vector<uint8_t> bytes;
  AppendWadyHeader(h, &bytes);
  bytes.insert(bytes.end(), 3000, uint8_t{1});  // ByteDeltas[1] = 2
  const std::string entry(bytes.begin(), bytes.end());
  Place("bgm", "M05", entry);
  Place("bgm", "M06", std::string(entry.size(), '\x40'));
  StartCapture();
  StartSounds("*music 5\n\\\n");
  Tick(8);
  const std::vector<int16_t> heard = CapturedLeft();
  ASSERT_GE(heard.size(), 15000u);
  for (size_t i = 0; i < heard.size(); ++i) {
    const int want = (i < 3000 ? 0 : 1000) + 2 * static_cast<int>(i % 3000 + 1);
    ASSERT_EQ(heard[i], want) << "frame " << i;
  }
}

TEST_F(MusicTest, MusicAskedForInTheBackgroundStartsOnceTheWindowIsActive) {
  Place("bgm", "M06", MusicEntry(Sweep(44100, 12000, 200, 900, 9000), 0, kBlockFrames));
  Start("*music 6\n\\\n");
  Run(1);
  engine().FormDeactivate();
  Run(1);
  EXPECT_EQ(Channel(kStreamChannel), nullptr);
  EXPECT_EQ(engine().vars.S(5), 6);
  Tick(10);  // tried again every few ticks, deferred again each time
  EXPECT_EQ(Channel(kStreamChannel), nullptr);
  engine().FormActivate();
  Tick(3);
  EXPECT_TRUE(Playing(kStreamChannel));
}

TEST_F(MusicTest, MusicSwitchedOffStopsTheTrack) {
  Place("bgm", "M08", MusicEntry(Sweep(44100, 12000, 200, 900, 9000), 0, kBlockFrames));
  StartSounds("*music 8\n\\\n");
  ASSERT_TRUE(Playing(kStreamChannel));
  engine().settings.BGM_ENA = 0;
  engine().RestartMusic();
  EXPECT_EQ(Channel(kStreamChannel), nullptr);
  EXPECT_EQ(engine().vars.S(5), 0);
  engine().settings.BGM_ENA = 1;
  engine().RestartMusic();
  EXPECT_TRUE(Playing(kStreamChannel));
  EXPECT_EQ(engine().vars.S(5), 8);
}

}  // namespace
}  // namespace qe::testing
