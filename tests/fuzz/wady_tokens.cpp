// Fuzz target: a sound-effect entry of the token codec, any bytes. It decodes to exactly the
// PCM size its header states, or is refused with a reason.
#include <cstdint>
#include <span>

#include "sound/wady_header.h"
#include "sound/wady_token_decode.h"
#include "tests/fuzz/sound_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> entry(data, size);
  if (qe::fuzz::ClaimsLargeSound(entry)) return 0;
  qe::Result<qe::PcmSound> sound = qe::DecodeWadyTokens(entry);
  if (!sound) {
    QE_FUZZ_CHECK(!sound.error().empty());
    return 0;
  }
  qe::fuzz::CheckPcm(*sound);
  const qe::Result<qe::WadyHeader> header = qe::ReadWadyHeader(entry);
  QE_FUZZ_CHECK(header.ok() && sound->pcm.size() == (header->pcmBytes & ~1u));
  return 0;
}
