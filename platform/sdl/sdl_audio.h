// The Qt host's audio device: SDL2 audio (its PipeWire, PulseAudio or ALSA back end) pulling
// 44100 Hz 16-bit stereo from the mixer on SDL's own thread. When SDL has no output to open,
// the device is unavailable and sound stays off, without a message.
#pragma once
#include <cstdint>

#include "platform/audio_device.h"
#include "platform/mixer.h"

namespace qe {

class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool available() const override { return device_ != 0; }
  Result<std::unique_ptr<AudioBuffer>> CreateBuffer(PcmFormat format, size_t bytes) override;
  void SetMasterVolume(int hundredthsDb) override { mixer_.SetMasterVolume(hundredthsDb); }
  int masterVolume() const override { return mixer_.masterVolume(); }

 private:
  static void Pull(void* self, uint8_t* stream, int length);

  Mixer mixer_;
  bool initialised_ = false;
  uint32_t device_ = 0;
};

}  // namespace qe
