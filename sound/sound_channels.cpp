// The output channels: starting the sound system, voices and effects by name, stopping,
// volumes and the active-window rule.
#include <algorithm>

#include "data/archive_file.h"
#include "data/limits.h"
#include "platform/cp932_text.h"
#include "shell/main.h"
#include "sound/ogg_decode.h"
#include "sound/wady_token_decode.h"

namespace qe {

namespace {

// The voice test of the settings plays even while another window is active.
constexpr std::string_view kSampleVoice = "SAMPLECV";

}  // namespace

void TForm1::InitSound() {
  // A repeated call must not read the master volume again, as ApplyVolumes may have set the device
  // to silent and that level would then be kept as the normal one.
  if (sound.available || !platform_.audio.available()) return;
  sound.masterVolume = platform_.audio.masterVolume();
  // Set before the call below, because ApplyVolumes returns at once while sound is unavailable.
  sound.available = true;
  ApplyVolumes();
}

void TForm1::FormActivate() {
  sound.windowActive = true;
  ApplyVolumes();
}

// Channels already playing go on; only the master volume may change. New music is deferred by
// StartMusic, and PlaySoundDirect drops new sounds other than the sample voice.
void TForm1::FormDeactivate() {
  sound.windowActive = false;
  ApplyVolumes();
}

bool TForm1::SoundWindowActive(std::string_view name) const {
  return sound.windowActive || UpperSjis(name) == kSampleVoice;
}

void TForm1::ReleaseChannel(int channel) {
  sound.channels[channel].reset();
}

// The channel's previous sound is released first, so it ends even when this returns false. The new
// buffer is stored only once it has been created and written.
bool TForm1::StartChannel(int channel, const PcmSound& decoded, int volume, bool loop) {
  ReleaseChannel(channel);
  const PcmFormat format{static_cast<int>(decoded.format.sampleRate),
                         decoded.format.channels == 1 ? 1 : 2};
  // Cuts a partial last frame: with 4-byte frames, 1002 bytes become 1000.
  const size_t bytes = decoded.pcm.size() / format.frameBytes() * format.frameBytes();
  if (bytes == 0) return false;
  Result<std::unique_ptr<AudioBuffer>> buffer = platform_.audio.CreateBuffer(format, bytes);
  if (!buffer) return false;
  if (!(*buffer)->Write(0, std::span(decoded.pcm).first(bytes))) return false;
  (void)(*buffer)->SetPosition(0);
  (*buffer)->SetVolume(volume);
  (*buffer)->Play(loop);
  sound.channels[channel] = std::move(*buffer);
  return true;
}

// Silent while skipping. Callers that apply their own skip rule, such as the effect command, use
// PlaySoundDirect.
void TForm1::PlaySound(std::string_view name) {
  if (run.skipLevel != 0) return;
  PlaySoundDirect(name);
}

void TForm1::PlaySoundDirect(std::string_view name) {
  if (!sound.available || !SoundWindowActive(name)) return;
  // Voices are searched before effects, so a voice hides an effect of the same name. With voices
  // switched off, the name is looked up among the effects only.
  if (settings.CV1 != 0) {
    for (int slot : VoiceSearchOrder(settings.CV2 != 0)) {
      const ArchiveIndex& archive = archives.voices[slot];
      const int64_t index = archive.Find(name);
      if (index < 0) continue;
      // The first archive holding the voice decides; a voice that cannot be read is silent.
      Result<std::vector<uint8_t>> bytes = ReadEntryAtMost(
          platform_.files, archive, static_cast<size_t>(index), kSoundEntryMaxBytes);
      if (!bytes) return;
      Result<PcmSound> decoded = DecodeOggToPcm(*bytes);
      if (decoded) StartChannel(kVoiceChannel, *decoded, settings.Vol[0], false);
      return;
    }
  }
  if (settings.SE_ENA == 0) return;
  for (int slot = 0; slot < static_cast<int>(archives.effects.size()); ++slot) {
    const ArchiveIndex& archive = archives.effects[slot];
    const int64_t index = archive.Find(name);
    if (index < 0) continue;
    // The archive slot alone decides whether an effect loops, and looping effects have their own
    // channel, so a one-shot effect does not cut them off.
    const bool loops = slot == kLoopingEffectSlot;
    if (loops) sound.loopEffect = std::string(name);
    Result<std::vector<uint8_t>> bytes =
        ReadEntryAtMost(platform_.files, archive, static_cast<size_t>(index), kSoundEntryMaxBytes);
    if (!bytes) return;
    Result<PcmSound> decoded = DecodeWadyTokens(*bytes);
    if (decoded) {
      StartChannel(loops ? kLoopEffectChannel : kEffectChannel, *decoded, settings.Vol[1], loops);
    }
    return;
  }
}

// Looks only at the archives: a sound exists even if its switch is off.
bool TForm1::SoundExists(std::string_view name) const {
  return static_cast<bool>(FindSoundEntry(archives, name));
}

void TForm1::StopVoice() {
  ReleaseChannel(kVoiceChannel);
}

void TForm1::StopLoopEffect() {
  ReleaseChannel(kLoopEffectChannel);
  sound.loopEffect.clear();
}

// The stream goes together with its channel, but the playing track and any deferred request stay
// as they are.
void TForm1::StopAllChannels() {
  for (int c = 0; c < kSoundChannelCount; ++c) ReleaseChannel(c);
  sound.stream.reset();
  sound.loopEffect.clear();
}

bool TForm1::IsVoiceOrEffectPlaying() const {
  // A finished sound still occupies its channel, so the buffer itself must be asked whether it is
  // playing.
  auto playing = [&](int c) { return sound.channels[c] && sound.channels[c]->playing(); };
  return playing(kVoiceChannel) || playing(kEffectChannel);
}

void TForm1::ApplyVolumes() {
  if (!sound.available) return;
  // Without DirectSoundGlobal the game is quiet while another window is active.
  const bool quiet = sound.muted || (!sound.windowActive && settings.DirectSoundGlobal == 0);
  // Silence is applied at the device only; the stored master volume is kept so that it can be
  // restored later.
  platform_.audio.SetMasterVolume(quiet ? kVolumeSilent : sound.masterVolume);
  const std::array<int, kSoundChannelCount> volumes = ChannelVolumes(settings.Vol);
  for (int c = 0; c < kSoundChannelCount; ++c) {
    // This sets the plain settings level even during a fade; StreamTick writes the faded level
    // back.
    if (sound.channels[c]) sound.channels[c]->SetVolume(volumes[c]);
  }
}

void TForm1::MuteMaster() {
  sound.muted = true;
  ApplyVolumes();
}

// Clears only the mute flag: in the background with DirectSoundGlobal at 0, the game stays silent
// until FormActivate.
void TForm1::UnmuteMaster() {
  sound.muted = false;
  ApplyVolumes();
}

}  // namespace qe
