// Voices and effects through the engine: which archive a name is taken from, the player's
// switches, skipping, and the rule that keeps a background window quiet.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/state_dump.h"
#include "sound/ogg_decode.h"
#include "sound/sound_rules.h"
#include "tests/sound/sound_game.h"

namespace qe::testing {
namespace {

size_t DecodedVoiceBytes(const std::string& entry) {
  Result<PcmSound> pcm =
      DecodeOggToPcm({reinterpret_cast<const uint8_t*>(entry.data()), entry.size()});
  EXPECT_TRUE(pcm);
  return pcm ? pcm->pcm.size() / 2 * 2 : 0;
}

class SoundChannelsTest : public SoundGame {
 protected:
  // The same voice name in voice archives 1, 2 and 3 at lengths that tell them apart, and
  // voices found in only one archive.
  void PlaceVoices() {
    for (int a = 1; a <= 3; ++a) {
      voice_[a] = VoiceEntry(4000 * a);
      Place("ogg" + std::to_string(a), "V_ALL", voice_[a]);
    }
    Place("ogg1", "V_ONE", voice_[1]);
    Place("ogg2", "V_TWO", voice_[2]);
    Place("ogg1", "V_ONE_TWO", voice_[1]);
    Place("ogg2", "V_ONE_TWO", voice_[2]);
  }
  // The archive (1-3) the voice on the voice channel came from; 0 when none plays.
  int VoiceArchivePlaying() {
    if (!Playing(kVoiceChannel)) return 0;
    for (int a = 1; a <= 3; ++a) {
      if (Channel(kVoiceChannel)->size() == DecodedVoiceBytes(voice_[a])) return a;
    }
    return -1;
  }
  std::string voice_[4];
};

TEST_F(SoundChannelsTest, VoicesComeFromTheLastVoiceArchiveFirstAndTheSwitchesSkipArchives) {
  PlaceVoices();
  StartSounds("\\\n");
  struct Case {
    const char* name;
    int cv1, cv2;
    int archive;
  } cases[] = {
      {"V_ALL", 1, 1, 3},     {"v_all", 1, 0, 3},  // any letter case
      {"V_ONE_TWO", 1, 1, 2}, {"V_ONE_TWO", 1, 0, 1}, {"V_TWO", 1, 0, 0},
      {"V_TWO", 1, 1, 2},     {"V_ONE", 0, 1, 0},     {"NOWHERE", 1, 1, 0},
  };
  for (const Case& c : cases) {
    engine().StopVoice();
    engine().settings.CV1 = c.cv1;
    engine().settings.CV2 = c.cv2;
    engine().PlaySoundDirect(c.name);
    EXPECT_EQ(VoiceArchivePlaying(), c.archive) << c.name << " CV1=" << c.cv1 << " CV2=" << c.cv2;
  }
}

TEST_F(SoundChannelsTest, EffectsOfTheThirdArchiveLoopAndSeEnaSilencesEffects) {
  Place("se0", "S_FIRST", EffectEntry(2000));
  Place("se1", "S_FIRST", EffectEntry(3000));
  Place("se1", "S_SECOND", EffectEntry(3000));
  Place("se2", "S_LOOP", EffectEntry(5000));
  StartSounds("*se S_FIRST\n\\\n*se s_loop\n\\\n");
  ASSERT_TRUE(Playing(kEffectChannel));
  EXPECT_EQ(Channel(kEffectChannel)->size(), 4000u);  // the first archive's entry
  EXPECT_FALSE(Playing(kLoopEffectChannel));

  engine().run.waitKind = 0;  // the player clicks on
  Run(1);
  // "se" of a name in the third archive loops on the looping channel.
  ASSERT_TRUE(Playing(kLoopEffectChannel));
  EXPECT_EQ(engine().sound.loopEffect, "S_LOOP");
  Tick(4);  // longer than the effect: it goes round again
  EXPECT_TRUE(Playing(kLoopEffectChannel));
  EXPECT_FALSE(Playing(kEffectChannel));  // the one-shot effect has ended

  engine().settings.SE_ENA = 0;
  engine().PlaySoundDirect("S_SECOND");
  EXPECT_FALSE(Playing(kEffectChannel));
  engine().settings.SE_ENA = 1;
  engine().PlaySoundDirect("S_SECOND");
  EXPECT_TRUE(Playing(kEffectChannel));
}

TEST_F(SoundChannelsTest, EffectCategoriesAndLoopVariantsFollowTheSettings) {
  Place("se0", "SEH2DOOR", EffectEntry(2000));
  Place("se2", "SEH4LOOP2_A", EffectEntry(2000));
  Place("se2", "SEH4LOOP2_C", EffectEntry(2000));
  Start("*se seh2door\n\\\n*seloop seh4loop2_a\n\\\n*seoff\n\\\n");
  engine().settings.SE[2] = 0;
  engine().settings.SE_LVL[1] = 2;
  Run(2);
  EXPECT_FALSE(Playing(kEffectChannel));  // category 2 is off

  engine().run.waitKind = 0;
  Run(1);
  // Ninth character '2': the eleventh is raised by SE_LVL1 = 2, from A to C.
  EXPECT_TRUE(Playing(kLoopEffectChannel));
  EXPECT_EQ(engine().sound.loopEffect, "SEH4LOOP2_C");

  engine().run.waitKind = 0;
  Run(1);
  EXPECT_EQ(Channel(kLoopEffectChannel), nullptr);
  EXPECT_EQ(engine().sound.loopEffect, "");
}

TEST_F(SoundChannelsTest, SkippingDropsVoicesAndCutEffectsButNotLoopingOnes) {
  PlaceVoices();
  Place("se0", "S_HIT", EffectEntry(2000));
  Place("se2", "S_RAIN", EffectEntry(2000));
  Start("*cv V_ALL\n*se S_HIT\n*seloop S_RAIN\n\\\n*se S_HIT\n\\\n");
  engine().run.skipLevel = 1;
  Run(2);
  EXPECT_FALSE(Playing(kVoiceChannel));
  EXPECT_FALSE(Playing(kEffectChannel));
  EXPECT_TRUE(Playing(kLoopEffectChannel));
  // The voice is still the page's (recorded with it at the stop) and the last one.
  EXPECT_EQ(engine().sound.lastVoice, "V_ALL");
  EXPECT_EQ(FirstVoice(engine().pageHistory.slots[0]), "V_ALL");

  engine().settings.EFX_CUT = 0;
  Run(1);  // skipping passes the stop
  EXPECT_TRUE(Playing(kEffectChannel));
}

TEST_F(SoundChannelsTest, TheVoiceCommandPrefersThePlayersOwnRecordingAndIsLogged) {
  Place("ogg1", "V_NAME", VoiceEntry(4000));
  Place("ogg1", "V_NAMEX", VoiceEntry(8000));
  Start("*cv V_NAME\n\\\nText[cv V_NAME]\n\\\n");
  engine().vars.S(6) = 1;
  Run(2);
  EXPECT_EQ(engine().sound.lastVoice, "V_NAMEX");
  EXPECT_EQ(Channel(kVoiceChannel)->size(), 16000u);
  const std::vector<std::string> log = BacklogCompletedLines(engine().backlog);
  EXPECT_NE(std::find(log.begin(), log.end(), "@V_NAMEX"), log.end());
  EXPECT_EQ(std::string(engine().pageHistory.slots[0].voices.data()), "V_NAMEX ");

  // The inline tag plays the name as written.
  engine().run.waitKind = 0;
  Run(2);
  EXPECT_EQ(engine().sound.lastVoice, "V_NAME");
  EXPECT_EQ(Channel(kVoiceChannel)->size(), 8000u);
  EXPECT_EQ(std::string(engine().pageHistory.slots[1].voices.data()), "V_NAME ");
}

TEST_F(SoundChannelsTest, WaitForTheVoiceHoldsTheScriptUntilTheVoiceEnds) {
  Place("ogg1", "V_LONG", VoiceEntry(44100));  // one second
  StartSounds("*cv V_LONG\n*wait_v_end\n!V001=1\n\\\n");
  EXPECT_EQ(engine().run.voiceWait, 1);
  Tick(5);
  Run(1);
  EXPECT_EQ(engine().vars.V(1), 0);  // still speaking
  for (int i = 0; i < 30 && engine().vars.V(1) == 0; ++i) {
    Tick();
    Run(1);
  }
  EXPECT_FALSE(engine().IsVoiceOrEffectPlaying());
  EXPECT_EQ(engine().vars.V(1), 1);
}

TEST_F(SoundChannelsTest, ABackgroundWindowDropsNewSoundsButTheVoiceTest) {
  Place("ogg1", "SAMPLECV", VoiceEntry(4000));
  Place("ogg1", "V_LINE", VoiceEntry(4000));
  Place("se0", "S_HIT", EffectEntry(2000));
  StartSounds("\\\n");
  engine().FormDeactivate();
  engine().PlaySoundDirect("S_HIT");
  engine().PlaySoundDirect("V_LINE");
  EXPECT_FALSE(Playing(kEffectChannel));
  EXPECT_FALSE(Playing(kVoiceChannel));
  engine().PlaySoundDirect("samplecv");
  EXPECT_TRUE(Playing(kVoiceChannel));
  // Without DirectSoundGlobal the whole output is quiet meanwhile.
  EXPECT_EQ(audio_.masterVolume(), kVolumeSilent);
  engine().FormActivate();
  EXPECT_EQ(audio_.masterVolume(), kVolumeFull);
  engine().PlaySoundDirect("S_HIT");
  EXPECT_TRUE(Playing(kEffectChannel));
}

TEST_F(SoundChannelsTest, VolumesFollowTheSettingsAndTheMasterMute) {
  Place("ogg1", "V_LINE", VoiceEntry(40000));
  Place("se0", "S_HIT", EffectEntry(40000));
  StartSounds("\\\n");
  engine().settings.Vol = {-100, -200, -300, -400};
  engine().PlaySoundDirect("V_LINE");
  engine().PlaySoundDirect("S_HIT");
  EXPECT_EQ(Channel(kVoiceChannel)->volume(), -100);
  EXPECT_EQ(Channel(kEffectChannel)->volume(), -200);
  engine().settings.Vol = {-1000, -2000, -300, -400};
  engine().ApplyVolumes();
  EXPECT_EQ(Channel(kVoiceChannel)->volume(), -1000);
  EXPECT_EQ(Channel(kEffectChannel)->volume(), -2000);
  engine().MuteMaster();
  EXPECT_EQ(audio_.masterVolume(), kVolumeSilent);
  engine().UnmuteMaster();
  EXPECT_EQ(audio_.masterVolume(), kVolumeFull);
}

TEST_F(SoundChannelsTest, TheStateDumpShowsTheChannels) {
  Place("se2", "S_RAIN", EffectEntry(2000));
  StartSounds("*seloop S_RAIN\n*cv NOWHERE\n\\\n");
  const nlohmann::json dump = DumpEngineState(engine())["sound"];
  EXPECT_EQ(dump["loopEffect"], "S_RAIN");
  EXPECT_EQ(dump["lastVoice"], "NOWHERE");
  ASSERT_EQ(dump["channels"].size(), 8u);
  EXPECT_EQ(dump["channels"][2]["playing"], true);
  EXPECT_EQ(dump["channels"][0]["playing"], false);
  EXPECT_EQ(dump["requestedTrack"], 0);
}

}  // namespace
}  // namespace qe::testing

namespace qe::testing {
namespace {

TEST_F(SoundChannelsTest, WithoutAnAudioOutputEverySoundIsSilentlyNothing) {
  Place("se0", "S_HIT", EffectEntry(2000));
  Place("bgm", "M01", MusicEntry(Tone(12000, 245), 0, 2205));
  Start("\\\n");  // builds the game; the engine below runs it without an output
  TForm1 e(rig_.PlatformFor({.gameDir = game_, .audio = false, .fonts = false}));
  e.FormCreate();
  e.AppIdle();
  e.PlaySoundDirect("S_HIT");
  e.PlayMusic(1);
  e.Timer1Timer();
  EXPECT_FALSE(e.sound.available);
  for (const auto& c : e.sound.channels) EXPECT_EQ(c, nullptr);
  EXPECT_FALSE(e.IsVoiceOrEffectPlaying());
  EXPECT_TRUE(boxes_.shown().empty());
  // wait_v_end does not wait without a wave output.
  EXPECT_EQ(e.ExecuteCommand(static_cast<int>(Command::kWaitVEnd), "*wait_v_end"), 1);
  EXPECT_EQ(e.run.voiceWait, 0);
}

}  // namespace
}  // namespace qe::testing
