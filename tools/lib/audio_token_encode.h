// Encodes sound effects in the token codec of "WADY" entries.
#pragma once
#include <string>

#include "platform/result.h"
#include "tools/lib/wav_file.h"

namespace qe {

// The "WADY" entry whose token decode gives back `audio` as closely as the codec allows:
// one-byte tokens where the signal moves fast, ramps where a straight line holds it. The
// running value's restart 300 tokens before the end of each channel is encoded for.
Result<std::string> EncodeWadyTokens(const WavAudio& audio);

}  // namespace qe
