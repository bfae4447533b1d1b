// Fuzz target: a WAV file of any bytes, as `qe pack` and `qe audio encode` read an author's
// sound. It is refused with a reason, or read into samples that write back to a file that
// reads the same.
#include <cstdint>
#include <span>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "tools/lib/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qe::Result<qe::WavAudio> read = qe::ReadWav({data, size});
  if (!read) {
    QE_FUZZ_CHECK(!read.error().empty());
    return 0;
  }
  QE_FUZZ_CHECK(read->channels == 1 || read->channels == 2);
  QE_FUZZ_CHECK(read->samples.size() % read->channels == 0);
  const std::string written = qe::WriteWav(*read);
  qe::Result<qe::WavAudio> again =
      qe::ReadWav({reinterpret_cast<const uint8_t*>(written.data()), written.size()});
  QE_FUZZ_CHECK(again.ok() && again->channels == read->channels && again->rate == read->rate &&
                again->samples == read->samples);
  return 0;
}
