// The headless host's audio device: the mixer without a sound card. Play positions move with
// virtual time only: the host reports each step of its clock and exactly the frames of that
// step are rendered (time t has rendered t * 44100 / 1000 frames, rounded down), optionally
// into a WAV file of the whole mix.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/audio_device.h"
#include "platform/mixer.h"

namespace qe {

class HeadlessAudio : public AudioDevice {
 public:
  static constexpr int kRate = 44100;

  bool available() const override { return true; }
  Result<std::unique_ptr<AudioBuffer>> CreateBuffer(PcmFormat format, size_t bytes) override {
    return mixer_.CreateBuffer(format, bytes);
  }
  void SetMasterVolume(int hundredthsDb) override { mixer_.SetMasterVolume(hundredthsDb); }
  int masterVolume() const override { return mixer_.masterVolume(); }

  // Renders the frames between the time of the last call and `nowMs` (virtual milliseconds
  // from 0). Time that goes backwards renders nothing.
  void AdvanceTo(int64_t nowMs);
  uint64_t framesRendered() const { return rendered_; }

  // Writes everything rendered from now on to a 44100 Hz 16-bit stereo WAV file.
  Status StartRecording(const std::string& path);
  // Completes the file's header and closes it.
  Status FinishRecording();

 private:
  Mixer mixer_{kRate};
  uint64_t rendered_ = 0;
  std::ofstream wav_;
  std::string wavPath_;
  uint64_t wavBytes_ = 0;
  bool wavFull_ = false;
};

}  // namespace qe
