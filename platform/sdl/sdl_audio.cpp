#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

namespace qe {

namespace {
constexpr int kRate = 44100;
constexpr int kFramesPerPull = 1024;  // about 23 ms at 44100 Hz
}  // namespace

SdlAudioDevice::SdlAudioDevice() : mixer_(kRate) {
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "qengine");
  // Audio brings up SDL's event system, whose signal handlers would turn SIGINT and SIGTERM
  // into events nobody reads: the process must still end on them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  initialised_ = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = Mixer::kChannels;
  want.samples = kFramesPerPull;
  want.callback = &SdlAudioDevice::Pull;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts our format to the hardware's itself.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) return;
  device_ = id;
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<std::unique_ptr<AudioBuffer>> SdlAudioDevice::CreateBuffer(PcmFormat format, size_t bytes) {
  if (!available()) return Error{"no audio device"};
  return mixer_.CreateBuffer(format, bytes);
}

void SdlAudioDevice::Pull(void* self, uint8_t* stream, int length) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // SDL's stream is suitably aligned for its own sample format.
  auto* samples = reinterpret_cast<int16_t*>(stream);
  const size_t count = static_cast<size_t>(length) / sizeof(int16_t);
  device->mixer_.Render({samples, count});
  if (length % 2 != 0) stream[length - 1] = 0;
}

}  // namespace qe
