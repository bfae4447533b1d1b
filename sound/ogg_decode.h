// Ogg Vorbis sounds (voices, and music in that form), decoded whole in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/result.h"
#include "sound/pcm_sound.h"

namespace qe {

// Decodes an Ogg Vorbis entry to 16-bit PCM with the stream's channels and rate, dropping
// trailing silence (TrailingSilenceLength). An error when the stream does not open, has more
// than two channels, or claims a decoded size over kMaxDecodedSoundBytes.
Result<PcmSound> DecodeOggToPcm(std::span<const uint8_t> entry);

// The length `pcm` keeps once trailing silence is dropped: from 30001 bytes on, whole 4-byte
// groups of zeros at the end go, but never below half of the length.
size_t TrailingSilenceLength(std::span<const uint8_t> pcm);

}  // namespace qe
