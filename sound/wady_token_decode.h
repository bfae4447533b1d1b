// The token codec of "WADY" sound effects: whole-sound decode to PCM.
#pragma once
#include <cstdint>
#include <span>

#include "platform/result.h"
#include "sound/pcm_sound.h"

namespace qe {

// Decodes a sound-effect entry: PCM of the header's decoded size (made even) and its format
// record. Corrupt tokens decode as they come (values wrap); decoding never reads past the
// entry nor writes past the decoded size. An error for a missing header or magic, a stereo
// layout whose blocks lie past the entry, or a decoded size over kMaxDecodedSoundBytes.
Result<PcmSound> DecodeWadyTokens(std::span<const uint8_t> entry);

}  // namespace qe
