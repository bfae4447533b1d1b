/*
 * CreateBuffer puts a zeroed voice into the shared core under a fresh id and returns a handle that
 * finds the voice by that id. The handle's calls change the voice's samples, position, volume and
 * play flag; Render then adds up the playing voices, advances them and writes clamped 16-bit
 * samples. Each handle shares ownership of the core, and its destructor removes the voice.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace qe {

double VolumeToGain(int hundredthsDb) {
  if (hundredthsDb <= kVolumeSilent) return 0.0;
  if (hundredthsDb >= kVolumeFull) return 1.0;
  // Between the two limits, -2000 (minus 20 dB) gives 10^-1 = 0.1.
  return std::pow(10.0, hundredthsDb / 2000.0);
}

namespace {

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 192000;
constexpr int kFracBits = 32;

struct Voice {
  PcmFormat format;
  std::vector<uint8_t> bytes;
  uint64_t frames = 0;
  uint64_t pos = 0;   // source frame, 32.32 fixed point
  uint64_t step = 0;  // source frames per device frame, 32.32
  bool playing = false;
  bool looping = false;
  int volume = kVolumeFull;
  float gain = 1.0f;

  // Builds a sample from two bytes, low byte first, so 0x00 0x80 gives -32768. The caller keeps
  // `frame` below `frames`.
  int Sample(uint64_t frame, int channel) const {
    const uint8_t* p = bytes.data() + (frame * format.channels + channel) * 2;
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  }
};

int ClampVolume(int hundredthsDb) {
  return std::clamp(hundredthsDb, kVolumeSilent, kVolumeFull);
}

}  // namespace

struct Mixer::Core {
  std::mutex lock;
  std::map<uint64_t, Voice> voices;
  uint64_t nextId = 1;
  int master = kVolumeFull;
  float masterGain = 1.0f;
  std::vector<float> mix;  // scratch sum, kept to spare the device thread an allocation
};

namespace {

class MixerBuffer : public AudioBuffer {
 public:
  MixerBuffer(std::shared_ptr<Mixer::Core> core, uint64_t id, PcmFormat format, size_t size)
      : core_(std::move(core)), id_(id), format_(format), size_(size) {}
  ~MixerBuffer() override {
    std::lock_guard guard(core_->lock);
    core_->voices.erase(id_);
  }

  PcmFormat format() const override { return format_; }
  size_t size() const override { return size_; }

  Status Write(size_t offset, std::span<const uint8_t> bytes) override {
    // The offset is tested first so that the subtraction cannot wrap, as the sum of offset and
    // length could.
    if (offset > size_ || bytes.size() > size_ - offset) {
      return Error{"sound buffer write past its end"};
    }
    std::lock_guard guard(core_->lock);
    // An empty span may hold a null pointer, which memcpy must not get even for zero bytes.
    if (!bytes.empty()) std::memcpy(voice().bytes.data() + offset, bytes.data(), bytes.size());
    return Ok{};
  }

  Status SetPosition(size_t offset) override {
    if (offset >= size_) return Error{"sound buffer position past its end"};
    std::lock_guard guard(core_->lock);
    // Rounds down to a whole frame and clears the fraction: offset 10 in 16-bit stereo becomes
    // frame 2.
    voice().pos = static_cast<uint64_t>(offset / format_.frameBytes()) << kFracBits;
    return Ok{};
  }

  // Continues from the current position, so Stop acts as a pause; a voice that ran out starts
  // again at frame 0, where MixVoice left it.
  void Play(bool loop) override {
    std::lock_guard guard(core_->lock);
    voice().playing = true;
    voice().looping = loop;
  }
  void Stop() override {
    std::lock_guard guard(core_->lock);
    voice().playing = false;
  }
  void SetVolume(int hundredthsDb) override {
    std::lock_guard guard(core_->lock);
    voice().volume = ClampVolume(hundredthsDb);
    voice().gain = static_cast<float>(VolumeToGain(voice().volume));
  }
  int volume() const override {
    std::lock_guard guard(core_->lock);
    return voice().volume;
  }
  bool playing() const override {
    std::lock_guard guard(core_->lock);
    return voice().playing;
  }
  size_t position() const override {
    std::lock_guard guard(core_->lock);
    return static_cast<size_t>(voice().pos >> kFracBits) * format_.frameBytes();
  }

 private:
  // Callers hold the lock. The id stays in the map until this handle's destructor, so at() finds
  // it.
  Voice& voice() const { return core_->voices.at(id_); }

  std::shared_ptr<Mixer::Core> core_;
  uint64_t id_;
  PcmFormat format_;
  size_t size_;
};

// Adds `frames` device frames of one voice into `mix` and advances it.
void MixVoice(Voice& v, float gain, float* mix, size_t frames) {
  const uint64_t end = v.frames << kFracBits;
  // The fraction is used as a raw integer below 2^32, so the division by 2^32 is folded into the
  // gain once per call.
  const float scale = gain / static_cast<float>(uint64_t{1} << kFracBits);
  const uint64_t fracMask = (uint64_t{1} << kFracBits) - 1;
  for (size_t f = 0; f < frames && v.playing; ++f) {
    const uint64_t i = v.pos >> kFracBits;
    uint64_t next = i + 1;
    if (next >= v.frames) next = v.looping ? 0 : i;  // once: the last frame holds
    // With samples 100 and 200, gain 1 and a fraction of 2^31 (one half), the result is 100 + 100
    // * 0.5 = 150.
    const float frac = static_cast<float>(v.pos & fracMask);
    float left;
    float right;
    {
      const int a = v.Sample(i, 0);
      left =
          static_cast<float>(a) * gain + static_cast<float>(v.Sample(next, 0) - a) * frac * scale;
    }
    if (v.format.channels == 2) {
      const int a = v.Sample(i, 1);
      right =
          static_cast<float>(a) * gain + static_cast<float>(v.Sample(next, 1) - a) * frac * scale;
    } else {
      right = left;
    }
    mix[2 * f] += left;
    mix[2 * f + 1] += right;
    v.pos += v.step;
    if (v.pos >= end) {
      if (v.looping) {
        // The remainder also handles a step longer than the whole buffer, which one subtraction
        // would not.
        v.pos %= end;
      } else {
        v.playing = false;
        v.pos = 0;
      }
    }
  }
}

}  // namespace

// The clamp also keeps the rate above zero, since CreateBuffer divides by it.
Mixer::Mixer(int deviceRate)
    : rate_(std::clamp(deviceRate, kMinRate, kMaxRate)), core_(std::make_shared<Core>()) {}

Mixer::~Mixer() = default;

Result<std::unique_ptr<AudioBuffer>> Mixer::CreateBuffer(PcmFormat format, size_t bytes) {
  if (format.channels != 1 && format.channels != 2) {
    return Error{"sound buffer with " + std::to_string(format.channels) + " channels"};
  }
  if (format.sampleRate < kMinRate || format.sampleRate > kMaxRate) {
    return Error{"sound buffer at " + std::to_string(format.sampleRate) + " Hz"};
  }
  // Refusing empty buffers keeps the modulo in MixVoice from dividing by zero, and whole frames
  // keep its reads inside the samples.
  if (bytes == 0 || bytes % format.frameBytes() != 0 || bytes > kAudioBufferMaxBytes) {
    return Error{"sound buffer of " + std::to_string(bytes) + " bytes"};
  }
  Voice v;
  v.format = format;
  v.bytes.assign(bytes, 0);
  v.frames = bytes / format.frameBytes();
  // A 22050 Hz buffer on a 44100 Hz device steps 2^31, half a source frame per device frame.
  // Widening comes before the shift, which would overflow an int.
  v.step = (static_cast<uint64_t>(format.sampleRate) << kFracBits) / rate_;
  std::lock_guard guard(core_->lock);
  const uint64_t id = core_->nextId++;
  core_->voices.emplace(id, std::move(v));
  return std::unique_ptr<AudioBuffer>(std::make_unique<MixerBuffer>(core_, id, format, bytes));
}

void Mixer::SetMasterVolume(int hundredthsDb) {
  std::lock_guard guard(core_->lock);
  core_->master = ClampVolume(hundredthsDb);
  core_->masterGain = static_cast<float>(VolumeToGain(core_->master));
}

int Mixer::masterVolume() const {
  std::lock_guard guard(core_->lock);
  return core_->master;
}

void Mixer::Render(std::span<int16_t> out) {
  const size_t frames = out.size() / kChannels;
  std::lock_guard guard(core_->lock);
  std::vector<float>& mix = core_->mix;
  mix.assign(frames * kChannels, 0.0f);
  for (auto& [id, v] : core_->voices) {
    if (v.playing) MixVoice(v, v.gain * core_->masterGain, mix.data(), frames);
  }
  for (size_t i = 0; i < frames * kChannels; ++i) {
    // Clamping must precede the cast, because converting an out-of-range float is undefined; a sum
    // of 40000 becomes 32767.
    const float s = std::clamp(std::nearbyint(mix[i]), -32768.0f, 32767.0f);
    out[i] = static_cast<int16_t>(s);
  }
  // A span of odd length has one sample beyond the last whole frame; it is silenced.
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(frames * kChannels), out.end(), 0);
}

}  // namespace qe
