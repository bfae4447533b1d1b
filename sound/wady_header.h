// The 48-byte header at the start of every "WADY" sound entry. Both "WADY" codecs share it;
// which codec the data after it uses is fixed by the archive the entry comes from.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/result.h"
#include "sound/pcm_sound.h"

namespace qe {

constexpr size_t kWadyHeaderBytes = 48;

struct WadyHeader {
  uint8_t scale = 1;         // byte-delta multiplier
  uint16_t channels = 1;     // 1 = mono, any other value = stereo
  uint32_t blockFrames = 0;  // streaming block length in frames
  uint32_t dataEnd = 0;      // end of the compressed data, counted from the data start
  uint32_t frameCount = 0;   // frames of a whole-sound byte-delta decode
  uint32_t pcmBytes = 0;     // size of the decoded PCM
  uint32_t loopStart = 0;    // loop start, counted from the data start
  int16_t loopLeft = 0;      // running values of the byte-delta decoder at the loop start
  int16_t loopRight = 0;
  WaveFormat format;

  bool Stereo() const { return channels != 1; }
};

// Reads the header of `entry`: an error when the entry is too short, lacks the "WADY" magic or
// its format record is not 16-bit PCM of one or two channels.
Result<WadyHeader> ReadWadyHeader(std::span<const uint8_t> entry);

// Appends the 48 header bytes to `out` (byte 4 is written as 0).
void AppendWadyHeader(const WadyHeader& header, std::vector<uint8_t>* out);

}  // namespace qe
