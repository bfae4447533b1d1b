// Encodes voices as Ogg Vorbis with libvorbisenc.
#pragma once
#include <string>

#include "platform/result.h"
#include "tools/lib/wav_file.h"

namespace qe {

// Variable-bitrate quality from -0.1 (smallest) to 1.0 (best); 0.4 suits voices.
constexpr float kDefaultOggQuality = 0.4f;

// The Ogg Vorbis file of `audio`. The same input always gives the same bytes (a fixed stream
// serial number), so packing a tree twice gives the same archives.
Result<std::string> EncodeOggVorbis(const WavAudio& audio, float quality = kDefaultOggQuality);

}  // namespace qe
