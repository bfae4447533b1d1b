// Decoded sound as the output channels take it: 16-bit signed little-endian PCM, interleaved
// left/right for stereo, with the format record that describes it.
#pragma once
#include <cstdint>
#include <vector>

namespace qe {

// The PCM format record handed to the output device (16 bytes in a "WADY" header).
struct WaveFormat {
  uint16_t formatTag = 1;  // 1 = PCM
  uint16_t channels = 1;
  uint32_t sampleRate = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 16;
};

// The record of 16-bit PCM with `channels` channels at `rate` frames a second.
WaveFormat Pcm16Format(uint16_t channels, uint32_t rate);

struct PcmSound {
  WaveFormat format;
  std::vector<uint8_t> pcm;  // 16-bit signed little-endian samples
};

// The largest PCM a whole-sound decode produces (about twelve minutes of 44.1 kHz stereo);
// a sound claiming more is refused rather than allocated.
constexpr uint64_t kMaxDecodedSoundBytes = 128ull << 20;

// The streaming player's working buffers: one block decodes to at most this many bytes, from
// at most half as many compressed bytes.
constexpr uint32_t kMaxStreamBlockBytes = 176400;

}  // namespace qe
