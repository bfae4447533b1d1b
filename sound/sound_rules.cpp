#include "sound/sound_rules.h"

namespace qe {

std::vector<int> VoiceSearchOrder(bool secondArchiveOn) {
  if (secondArchiveOn) return {2, 1, 0};
  return {2, 0};
}

int EffectCategory(std::string_view upper) {
  if (upper.size() < 4 || upper.substr(0, 3) != "SEH") return -1;
  const char k = upper[3];
  if (k < '0' || k > '4') return -1;
  return k - '0';
}

bool EffectCategoryOn(std::string_view upper, const std::array<int32_t, 5>& categories) {
  const int k = EffectCategory(upper);
  return k < 0 || categories[k] != 0;
}

std::string LoopEffectVariant(std::string upper, const std::array<int32_t, 5>& levels) {
  if (EffectCategory(upper) != 4 || upper.size() < 11) return upper;
  const char j = upper[8];
  if (j < '1' || j > '5') return upper;
  const int32_t level = levels[j - '1'];
  // The level is a small count of letters; the character wraps as a byte would.
  upper[10] = static_cast<char>(static_cast<uint8_t>(upper[10]) + static_cast<uint8_t>(level));
  return upper;
}

std::array<int, kSoundChannelCount> ChannelVolumes(const std::array<int32_t, 4>& vol) {
  return {vol[0], vol[1], vol[1], vol[2], vol[2], vol[2], vol[3], vol[3]};
}

bool AdvancePendingMusic(PendingMusic& pending) {
  if (pending.countdown <= 0) return false;
  if (--pending.countdown > 1) return false;
  pending.countdown = 0;
  return true;
}

MusicFade StartFade(int currentVolume, int step) {
  return {true, currentVolume - 1, step};
}

bool StepFade(MusicFade& fade) {
  // Checked against the floor before it could overflow: a step is at most a 32-bit number.
  const int64_t next = static_cast<int64_t>(fade.level) - fade.step;
  if (next < kFadeFloor) {
    fade = {};
    return false;
  }
  fade.level = static_cast<int>(next);
  return true;
}

}  // namespace qe
