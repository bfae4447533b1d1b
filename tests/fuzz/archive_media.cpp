// Fuzz target: a media archive (pictures, sounds) of any bytes.
#include "tests/fuzz/archive_directory_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qe::fuzz::FuzzArchiveDirectory(qe::ArchiveLayout::kMedia, {data, size});
  return 0;
}
