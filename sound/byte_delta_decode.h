// The byte-delta codec of "WADY" music and animation sounds: one byte per sample. Streamed
// music is decoded one block at a time, the running values carried from block to block.
#pragma once
#include <cstdint>
#include <span>

#include "platform/result.h"
#include "sound/pcm_sound.h"

namespace qe {

// The decoder's running value of each channel (right is unused for mono).
struct ByteDeltaState {
  int16_t left = 0;
  int16_t right = 0;
  bool operator==(const ByteDeltaState&) const = default;
};

// What a run of the decoder did: the state to start the next run from, and the frames written.
struct ByteDeltaRun {
  ByteDeltaState state;
  uint32_t frames = 0;
};

// Decodes up to `frames` frames of `channels` (1 = mono, any other value = stereo) from
// `bytes`, starting from `state`, writing 16-bit little-endian PCM to the start of `out`.
// Stops early at the end of `bytes` or of `out`. With `mute` the samples written are 0 while
// the running values still follow the data (a track that has passed its end).
ByteDeltaRun DecodeByteDeltaRun(std::span<const uint8_t> bytes, uint32_t frames, uint16_t channels,
                                uint8_t scale, ByteDeltaState state, bool mute,
                                std::span<uint8_t> out);

// Decodes a whole animation-sound entry: the header's frame count from running values 0, into
// PCM of the header's decoded size (frames past it are dropped, a shorter decode leaves
// silence). An error for a missing header or magic, or a decoded size over
// kMaxDecodedSoundBytes.
Result<PcmSound> DecodeWadyBytes(std::span<const uint8_t> entry);

}  // namespace qe
