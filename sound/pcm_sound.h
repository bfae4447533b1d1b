// Decoded sound as the output channels take it: 16-bit signed little-endian PCM, interleaved
// left/right for stereo, with the format record that describes it.
#pragma once
#include <cstdint>
#include <vector>

#include "data/limits.h"
#include "platform/audio_device.h"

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

// The decoded-size limits (kMaxDecodedSoundBytes, kMaxStreamBlockBytes) are in data/limits.h.
// Every decoded sound fits one buffer of the output device.
static_assert(kMaxDecodedSoundBytes <= kAudioBufferMaxBytes);

}  // namespace qe
