// Small "WADY" entries built in a test, and the PCM they decode to as numbers.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "sound/wady_header.h"

namespace qe::testing {

inline void Append32(std::vector<uint8_t>* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A header for `channels` with decoded size `pcmBytes`, followed by `data`.
inline std::vector<uint8_t> WadyEntry(uint16_t channels, uint32_t pcmBytes,
                                      const std::vector<uint8_t>& data, uint8_t scale = 1,
                                      uint32_t frames = 0) {
  WadyHeader h;
  h.channels = channels;
  h.pcmBytes = pcmBytes;
  h.scale = scale;
  h.frameCount = frames;
  h.format = Pcm16Format(channels == 1 ? 1 : 2, 22050);
  std::vector<uint8_t> out;
  AppendWadyHeader(h, &out);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// A token channel block: 4 unused bytes, token count, first sample, tokens.
inline std::vector<uint8_t> TokenBlock(int32_t count, int16_t first,
                                       const std::vector<uint8_t>& tokens) {
  std::vector<uint8_t> out(4, 0);
  Append32(&out, static_cast<uint32_t>(count));
  out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(first)));
  out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(first) >> 8));
  out.insert(out.end(), tokens.begin(), tokens.end());
  return out;
}

inline std::vector<int16_t> Samples(std::span<const uint8_t> pcm) {
  std::vector<int16_t> out(pcm.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<int16_t>(pcm[2 * i] | pcm[2 * i + 1] << 8);
  }
  return out;
}

}  // namespace qe::testing
