// A device without an output: sound is unavailable for the whole run. It refuses every buffer
// and keeps the master volume it is given, so the engine's settings still read back.
#pragma once
#include "platform/audio_device.h"

namespace qe {

class NullAudioDevice : public AudioDevice {
 public:
  bool available() const override { return false; }
  Result<std::unique_ptr<AudioBuffer>> CreateBuffer(PcmFormat, size_t) override {
    return Error{"no audio device"};
  }
  void SetMasterVolume(int hundredthsDb) override { master_ = hundredthsDb; }
  int masterVolume() const override { return master_; }

 private:
  int master_ = kVolumeFull;
};

}  // namespace qe
