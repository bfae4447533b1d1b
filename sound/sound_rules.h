// The player's sound switches and the naming rules of sound effects, as pure functions: which
// voice archives a voice is looked for in, whether an effect's category is switched on, the
// variant a looping effect plays, and the level each output channel runs at.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

constexpr int kSoundChannelCount = 8;

// The output channels and what each carries.
enum SoundChannel : int {
  kVoiceChannel = 0,       // voices, once
  kEffectChannel = 1,      // sound effects, once
  kLoopEffectChannel = 2,  // the looping sound effect
  kStreamChannel = 3,      // streamed music and streamed animation sound
  kMusicReserveChannel = 4,
  kMusicChannel = 5,  // one-shot animation sound
};

// The voice archive slots (0 = the first voice archive) searched for a voice, in order: the
// third archive first, the second only while its voices are switched on.
std::vector<int> VoiceSearchOrder(bool secondArchiveOn);

// The sound-effect archive slot whose effects loop (the third one).
constexpr int kLoopingEffectSlot = 2;

// The category (0-4) of an effect name starting "SEH" followed by a digit 0-4; -1 for any
// other name. `upper` is the name upper-cased.
int EffectCategory(std::string_view upper);
// Whether an effect may play with the category switches SE0-SE4.
bool EffectCategoryOn(std::string_view upper, const std::array<int32_t, 5>& categories);

// The variant a looping effect of category 4 plays: the ninth character is a digit j from 1
// to 5, and the eleventh character is raised by level SE_LVL(j - 1). Any other name, or a
// name too short for the rule, is played as it is.
std::string LoopEffectVariant(std::string upper, const std::array<int32_t, 5>& levels);

// The level of each channel: voices Vol1, effects Vol2, music Vol3, the unused channels Vol4.
std::array<int, kSoundChannelCount> ChannelVolumes(const std::array<int32_t, 4>& vol);

// A music request made while the game window is in the background waits for a few timer
// ticks and is tried again.
struct PendingMusic {
  int32_t track = 0;
  int countdown = 0;  // 0: nothing waits
};
constexpr int kPendingMusicTicks = 3;
// One timer tick of a waiting request; true when the request is to be tried now (it is then
// no longer waiting).
bool AdvancePendingMusic(PendingMusic& pending);

// A fade-out of the music: each timer tick lowers the level by the step; below the floor the
// music stops.
struct MusicFade {
  bool running = false;
  int level = 0;
  int step = 0;
};
constexpr int kFadeFloor = -3000;
// Starts a fade from the music's current volume.
MusicFade StartFade(int currentVolume, int step);
// One tick: false when the music is to stop (the fade then ends); otherwise the fade's new
// level is the music's volume.
bool StepFade(MusicFade& fade);

}  // namespace qe
