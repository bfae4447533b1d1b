// Encodes music in the byte-delta codec of "WADY" entries, laid out for block streaming.
#pragma once
#include <cstdint>
#include <string>

#include "platform/result.h"
#include "tools/lib/wav_file.h"

namespace qe {

struct DeltaEncodeOptions {
  uint32_t loopStartFrame = 0;  // where the track loops back to after its end
  uint32_t blockFrames = 0;     // streaming block length; 0 picks one (half a second at most)
  uint8_t scale = 0;            // byte-delta multiplier; 0 picks the one that follows best
};

// The "WADY" entry of `audio` for the music archive (or an animation sound). The header holds
// the loop start and the running values there, so the streamed loop joins without a click.
// An error when the track cannot stream: a block over the player's buffer, a track shorter
// than the four blocks of the first fill, or a loop section shorter than one block.
Result<std::string> EncodeWadyBytes(const WavAudio& audio, const DeltaEncodeOptions& options);

}  // namespace qe
