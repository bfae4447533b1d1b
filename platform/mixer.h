// The software mixer both hosts' devices play through: it owns every buffer's samples and play
// state and renders the sum of the playing buffers as interleaved 16-bit stereo at the
// device's rate.
//
// - Each buffer is scaled by its volume and the master volume; the sum saturates at the 16-bit
//   limits.
// - Any sample rate is resampled to the device rate by linear interpolation between
//   neighbouring frames (a 32.32 fixed-point source position). A mono buffer feeds both sides.
// - A looping buffer interpolates across its end into frame 0 and wraps its position by the
//   buffer length, keeping the fraction, so the loop point has no gap and no click.
// - One lock guards all state: buffers are changed on the engine thread while the SDL device
//   renders on its own thread. Buffers keep that state alive, so a buffer outliving its mixer
//   is harmless.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio_device.h"

namespace qe {

class Mixer {
 public:
  static constexpr int kChannels = 2;
  explicit Mixer(int deviceRate = 44100);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int deviceRate() const { return rate_; }
  Result<std::unique_ptr<AudioBuffer>> CreateBuffer(PcmFormat format, size_t bytes);
  void SetMasterVolume(int hundredthsDb);
  int masterVolume() const;
  // Renders out.size() / 2 frames (left, right) and advances every playing buffer by them.
  void Render(std::span<int16_t> out);

  struct Core;

 private:
  int rate_;
  std::shared_ptr<Core> core_;
};

}  // namespace qe
