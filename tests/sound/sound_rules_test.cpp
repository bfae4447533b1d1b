// The pure rules of the sound channels: effect categories and variants, the waiting music
// request, fades, and the limits the stream keeps a music entry's header to.
#include "sound/sound_rules.h"

#include <gtest/gtest.h>

#include "data/memory_byte_source.h"
#include "sound/music_stream.h"
#include "sound/wady_header.h"

namespace qe {
namespace {

TEST(EffectCategoryTest, OnlySehNamesWithADigitFromZeroToFourHaveACategory) {
  // Indexed by category, so 2 and 4 are off. A name without a category gives -1 and plays whatever
  // the switches say: SEH5A has a digit out of range, and XSEH2 does not start with SEH.
  const std::array<int32_t, 5> on = {1, 1, 0, 1, 0};
  struct Case {
    const char* name;
    int category;
    bool plays;
  } cases[] = {
      {"SEH0A", 0, true}, {"SEH2", 2, false}, {"SEH4LOOP", 4, false}, {"SEH5A", -1, true},
      {"SEH", -1, true},  {"SE2A", -1, true}, {"XSEH2", -1, true},    {"SEHA", -1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EffectCategory(c.name), c.category) << c.name;
    EXPECT_EQ(EffectCategoryOn(c.name, on), c.plays) << c.name;
  }
}

TEST(EffectCategoryTest, LoopVariantsRaiseTheEleventhCharacterByTheLevelOfTheNinth) {
  // The ninth character picks the level, counting from '1': '2' takes the second level, 2, and
  // turns A into C; '5' takes the fifth, 4, and gives E. A '3' finds level 0 and changes nothing,
  // and '6' has no level.
  const std::array<int32_t, 5> levels = {1, 2, 0, 0, 4};
  struct Case {
    const char* name;
    const char* plays;
  } cases[] = {
      {"SEH4LOOP2_A", "SEH4LOOP2_C"}, {"SEH4LOOP1_A", "SEH4LOOP1_B"},
      {"SEH4LOOP5_A", "SEH4LOOP5_E"}, {"SEH4LOOP3_A", "SEH4LOOP3_A"},
      {"SEH4LOOP6_A", "SEH4LOOP6_A"}, {"SEH3LOOP2_A", "SEH3LOOP2_A"},  // not category 4
      {"SEH4LOOP2_", "SEH4LOOP2_"},                                    // too short for the rule
  };
  for (const Case& c : cases) EXPECT_EQ(LoopEffectVariant(c.name, levels), c.plays) << c.name;
}

TEST(VoiceOrderTest, TheSecondArchiveIsSkippedWhenItsVoicesAreOff) {
  // Archive numbers count from 0 and the last is searched first, so the second archive is number
  // 1.
  EXPECT_EQ(VoiceSearchOrder(true), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(VoiceSearchOrder(false), (std::vector<int>{2, 0}));
}

TEST(ChannelVolumeTest, EachChannelTakesItsCategorysVolume) {
  // Channel 0 takes the first setting, 1 and 2 the second, 3 to 5 the third, 6 and 7 the fourth.
  EXPECT_EQ(ChannelVolumes({-1, -2, -3, -4}), (std::array<int, 8>{-1, -2, -2, -3, -3, -3, -4, -4}));
}

TEST(PendingMusicTest, ARequestIsTriedAgainOnTheSecondTick) {
  PendingMusic p{5, kPendingMusicTicks};
  EXPECT_FALSE(AdvancePendingMusic(p));
  EXPECT_TRUE(AdvancePendingMusic(p));
  EXPECT_EQ(p.countdown, 0);
  // A countdown of 0 means nothing is waiting, so a request comes due once and not again on later
  // ticks.
  EXPECT_FALSE(AdvancePendingMusic(p));
}

TEST(FadeTest, TheFadeEndsOnTheTickItFallsBelowTheFloor) {
  struct Case {
    int volume, step, ticks;
  } cases[] = {{0, 100, 30}, {-500, 100, 25}, {0, 3000, 1},
               {0, 2999, 2}, {-2999, 1, 1},   {0, 2147483647, 1}};
  for (const Case& c : cases) {
    MusicFade f = StartFade(c.volume, c.step);
    // The call that ends the fade returns false but is a tick too, so counting starts at 1. A
    // level of -2999 still runs and -3000 ends it: from -500 by 100 that is the 25th tick.
    int ticks = 1;
    while (StepFade(f)) {
      EXPECT_GE(f.level, kFadeFloor);
      ++ticks;
      ASSERT_LT(ticks, 10000);
    }
    EXPECT_EQ(ticks, c.ticks) << c.volume << " by " << c.step;
    EXPECT_FALSE(f.running);
  }
}

std::string StreamHeader(uint32_t blockFrames, uint32_t dataEnd, uint32_t loopStart,
                         uint16_t channels) {
  WadyHeader h;
  h.channels = channels;
  h.blockFrames = blockFrames;
  h.dataEnd = dataEnd;
  h.loopStart = loopStart;
  h.format = Pcm16Format(channels, 22050);
  std::vector<uint8_t> out;
  AppendWadyHeader(h, &out);
  return std::string(out.begin(), out.end());
}

TEST(StreamLayoutTest, EndAndLoopStartStayInsideTheEntryOnWholeFrames) {
  // A stereo frame is two compressed bytes, so an end of 999 is rounded down to 998 and a loop
  // start of 201 to 200.
  struct Case {
    uint32_t dataEnd, loopStart;
    uint16_t channels;
    size_t dataBytes;
    uint64_t end, loop;  // relative to the data start
  } cases[] = {
      {1000, 200, 1, 1000, 1000, 200}, {5000, 200, 1, 1000, 1000, 200},  // end cut to the entry
      {1000, 1000, 1, 1000, 1000, 0},  {1000, 4000, 1, 1000, 1000, 0},   // loop past the end
      {999, 201, 2, 1000, 998, 200},   {1u << 31, 0, 2, 7, 6, 0},
  };
  for (const Case& c : cases) {
    // The entry sits behind 100 other bytes, followed by bytes of the next entry.
    const std::string entry =
        StreamHeader(100, c.dataEnd, c.loopStart, c.channels) + std::string(c.dataBytes, '\x10');
    // The bytes after the entry make reading past it possible, so the limits have to come from the
    // entry's size and not from the end of the source.
    MemoryByteSource source(std::string(100, 'x') + entry + std::string(500, 'y'));
    Result<StreamLayout> layout = ReadStreamLayout(source, 100, entry.size());
    ASSERT_TRUE(layout) << layout.error();
    // 100 bytes before the entry plus the 48-byte header.
    EXPECT_EQ(layout->dataStart, 148u);
    EXPECT_EQ(layout->end - layout->dataStart, c.end) << c.dataEnd;
    EXPECT_EQ(layout->loopStart - layout->dataStart, c.loop) << c.loopStart;
  }
}

TEST(StreamLayoutTest, EntriesThatCannotStreamAreRefused) {
  const std::string ok = StreamHeader(100, 10, 0, 1) + std::string(10, '\x10');
  // A full entry here is 58 bytes: the 48-byte header and 10 of data. Read from offset 10, those
  // 58 bytes would end at 68, past the end of the source.
  struct Case {
    const char* why;
    std::string entry;
    uint64_t offset, size;
  } cases[] = {
      {"no data", StreamHeader(100, 0, 0, 1), 0, 48},
      {"no block length", StreamHeader(0, 10, 0, 1) + std::string(10, '\x10'), 0, 58},
      {"block over the buffer", StreamHeader(44101, 10, 0, 2) + std::string(10, '\x10'), 0, 58},
      {"shorter than the header", ok, 0, 40},
      {"past the archive", ok, 10, 58},
      {"no magic", "XXXX" + ok.substr(4), 0, 58},
  };
  for (const Case& c : cases) {
    MemoryByteSource source(c.entry);
    EXPECT_FALSE(ReadStreamLayout(source, c.offset, c.size)) << c.why;
  }
}

}  // namespace
}  // namespace qe
