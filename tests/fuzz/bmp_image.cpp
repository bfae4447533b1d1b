// Fuzz target: a plain picture file such as the boss screen's "panic.bmp". A picture that
// decodes has a size within the bitmap limit and its rows are all there to read.
#include <cstdint>
#include <span>

#include "gfx/bmp_image.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qe::Result<qe::Bitmap> picture = qe::DecodeBmp(std::span<const uint8_t>(data, size));
  if (!picture) return 0;
  QE_FUZZ_CHECK(picture->width() > 0 && picture->height() > 0);
  // Touch the last pixel so a short allocation shows under the address sanitizer.
  const uint8_t* last = picture->Pixel(picture->width() - 1, picture->height() - 1);
  volatile uint8_t sink = last[0] ^ last[1] ^ last[2];
  static_cast<void>(sink);
  return 0;
}
