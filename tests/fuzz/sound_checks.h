// Checks shared by the sound targets.
#pragma once
#include <cstdint>
#include <span>

#include "sound/pcm_sound.h"
#include "sound/wady_header.h"
#include "tests/fuzz/fuzz_check.h"

namespace qe::fuzz {

// Decoded sizes the fuzzer allocates on every input; a header claiming more is skipped (the
// limit itself, kMaxDecodedSoundBytes, is checked before any allocation and tested on its own).
constexpr uint32_t kMaxFuzzedPcmBytes = uint32_t{1} << 22;

inline bool ClaimsLargeSound(std::span<const uint8_t> entry) {
  Result<WadyHeader> header = ReadWadyHeader(entry);
  return header && header->pcmBytes > kMaxFuzzedPcmBytes;
}

// A decoded sound is 16-bit PCM of one or two channels within the decoded-size limit. (A size
// that is not whole frames is cut to them when the sound starts playing.)
inline void CheckPcm(const PcmSound& sound) {
  QE_FUZZ_CHECK(sound.format.bitsPerSample == 16);
  QE_FUZZ_CHECK(sound.format.channels == 1 || sound.format.channels == 2);
  QE_FUZZ_CHECK(sound.format.sampleRate > 0);
  QE_FUZZ_CHECK(sound.pcm.size() <= kMaxDecodedSoundBytes);
}

}  // namespace qe::fuzz
