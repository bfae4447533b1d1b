// The audio device as the sound channels see it: a master volume and any number of
// independent buffers of 16-bit signed little-endian PCM, each played once or looping.
//
// Availability: a device either has an output or has none for the whole run. A device
// without one answers available() false and refuses every CreateBuffer, so the sound
// channels mark sound unavailable and do nothing, silently. NullAudioDevice is such a device;
// the SDL device is one when no output could be opened.
//
// Volumes are in hundredths of a decibel: 0 is full level, -600 is -6 dB, and -9999 or less is
// silence. Values above 0 are taken as 0 (the device never amplifies).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/result.h"

namespace qe {

constexpr int kVolumeFull = 0;
constexpr int kVolumeSilent = -9999;
// The largest buffer a device creates (about 12 minutes of 44100 Hz stereo).
constexpr size_t kAudioBufferMaxBytes = size_t{128} << 20;

// Samples are always 16-bit signed little-endian; a frame holds one sample per channel.
struct PcmFormat {
  int sampleRate = 44100;  // frames per second, 1000..192000
  int channels = 2;        // 1 (mono) or 2 (stereo, left first)
  int frameBytes() const { return 2 * channels; }
};

// The linear gain of a volume in hundredths of a decibel: 10^(volume / 2000), 0 at or below
// kVolumeSilent, 1 at or above kVolumeFull.
double VolumeToGain(int hundredthsDb);

// One buffer. It lives until its owner destroys it (which also stops it). Positions and sizes
// are in bytes; a position always falls on a frame boundary.
class AudioBuffer {
 public:
  virtual ~AudioBuffer() = default;
  virtual PcmFormat format() const = 0;
  virtual size_t size() const = 0;
  // Copies `bytes` into the buffer at `offset`; a range past the end is refused and nothing is
  // written. Allowed while the buffer plays (a stream refills the blocks it is not playing).
  virtual Status Write(size_t offset, std::span<const uint8_t> bytes) = 0;
  // Moves the play position (rounded down to a frame); a position at or past the end is
  // refused.
  virtual Status SetPosition(size_t offset) = 0;
  // Plays from the current position: once to the end, or looping from the end straight back
  // to byte 0. Calling it on a playing buffer only changes the mode.
  virtual void Play(bool loop) = 0;
  // Stops where it is; the position stays.
  virtual void Stop() = 0;
  virtual void SetVolume(int hundredthsDb) = 0;
  virtual int volume() const = 0;
  // A buffer played once stops by itself at its end and its position goes back to 0.
  virtual bool playing() const = 0;
  // The byte the device plays next.
  virtual size_t position() const = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Whether the device has an output. Fixed for the device's whole life.
  virtual bool available() const = 0;
  // A stopped buffer of `bytes` zero bytes (silence) at position 0 and full volume. Fails when
  // the device has no output, the format is not one described above, or the size is 0, not a
  // whole number of frames, or over kAudioBufferMaxBytes.
  virtual Result<std::unique_ptr<AudioBuffer>> CreateBuffer(PcmFormat format, size_t bytes) = 0;
  // The master volume scales every buffer; it starts at kVolumeFull.
  virtual void SetMasterVolume(int hundredthsDb) = 0;
  virtual int masterVolume() const = 0;
};

}  // namespace qe
