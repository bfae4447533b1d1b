// Fuzz target: a voice entry in Ogg Vorbis, any bytes, decoded through the decoder's memory
// callbacks. It decodes to PCM within the size limit, or is refused with a reason.
#include <cstdint>
#include <span>

#include "sound/ogg_decode.h"
#include "tests/fuzz/sound_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qe::Result<qe::PcmSound> sound = qe::DecodeOggToPcm({data, size});
  if (!sound) {
    QE_FUZZ_CHECK(!sound.error().empty());
    return 0;
  }
  qe::fuzz::CheckPcm(*sound);
  QE_FUZZ_CHECK(sound->pcm.size() % 2 == 0);
  QE_FUZZ_CHECK(qe::TrailingSilenceLength(sound->pcm) == sound->pcm.size() ||
                sound->pcm.size() >= 30001);
  return 0;
}
