// Fuzz target: a movie file of any bytes, read as both hosts' video players read it before
// showing it. A movie that reads has a length and a picture size within their limits.
#include <cstdint>
#include <span>

#include "data/memory_byte_source.h"
#include "platform/movie_probe.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const qe::MemoryByteSource source(std::span<const uint8_t>(data, size));
  const qe::Result<qe::MovieInfo> info = qe::ProbeMovie(source);
  if (!info) {
    QE_FUZZ_CHECK(!info.error().empty());
    return 0;
  }
  QE_FUZZ_CHECK(info->durationMs > 0);
  QE_FUZZ_CHECK(info->width > 0 && info->width <= 16384);
  QE_FUZZ_CHECK(info->height > 0 && info->height <= 16384);
  return 0;
}
