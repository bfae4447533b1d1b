// WAV files of 16-bit PCM, mono or stereo: the authoring tools' form of a sound.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/result.h"

namespace qe {

struct WavAudio {
  uint16_t channels = 1;
  uint32_t rate = 44100;
  std::vector<int16_t> samples;  // interleaved left/right for stereo

  size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

// Reads a RIFF WAVE file of 16-bit PCM with one or two channels. Chunks are walked with their
// sizes checked against the file; an error names what is missing or unsupported.
Result<WavAudio> ReadWav(std::span<const uint8_t> file);

// The canonical 44-byte-header WAV file of `audio`.
std::string WriteWav(const WavAudio& audio);

// `pcm` (16-bit little-endian, interleaved) as WavAudio; a trailing odd byte is dropped.
WavAudio WavFromPcm(std::span<const uint8_t> pcm, uint16_t channels, uint32_t rate);

}  // namespace qe
