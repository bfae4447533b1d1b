// The sound channels' state held by the engine object: the eight output channels, the player's
// current sounds, the waiting music request and the running music stream. The track numbers
// themselves are system variables (S3 requested, S5 playing, S57 play-once).
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio_device.h"
#include "sound/music_stream.h"
#include "sound/sound_rules.h"

namespace qe {

struct SoundState {
  // Set by InitSound when the device has an output; without it every sound operation does
  // nothing.
  bool available = false;
  // The system has a wave output at all (wait_v_end waits only then).
  bool waveOutput = false;
  // The game window (or one of its dialogs) is the active window. New sounds are dropped and
  // music waits while it is not.
  bool windowActive = true;
  bool muted = false;
  int masterVolume = kVolumeFull;
  std::array<std::unique_ptr<AudioBuffer>, kSoundChannelCount> channels;
  std::string loopEffect;  // the looping effect playing on its channel
  std::string lastVoice;   // for the player's replay
  PendingMusic pending;
  // The stream on the stream channel, with the level it plays at and its fade.
  std::optional<MusicStream> stream;
  int musicVolume = kVolumeFull;
  MusicFade fade;
  int streamTicks = 0;
};

}  // namespace qe
