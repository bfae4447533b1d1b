// Fuzz target: a JPEG picture of any bytes, as the picture loader decodes it. It decodes or
// throws the loader's error; a decoded picture fills every pixel, so decoding it again into a
// bitmap that held other pixels gives the same picture.
#include <cstdint>
#include <span>

#include "gfx/jpeg_image.h"
#include "tests/fuzz/picture_checks.h"

namespace {

// Whether any frame header in the bytes claims more pixels than the fuzzer decodes. Every
// byte pair that could start one is looked at, so the header the decoder reads is among them.
bool ClaimsLargePicture(std::span<const uint8_t> bytes) {
  for (size_t i = 0; i + 9 <= bytes.size(); ++i) {
    const uint8_t marker = bytes[i + 1];
    const bool frame = bytes[i] == 0xFF && marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                       marker != 0xC8 && marker != 0xCC;
    if (!frame) continue;
    const int64_t height = bytes[i + 5] << 8 | bytes[i + 6];
    const int64_t width = bytes[i + 7] << 8 | bytes[i + 8];
    if (width * height > qe::fuzz::kMaxFuzzedPixels) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (ClaimsLargePicture(bytes)) return 0;
  qe::Bitmap first;
  try {
    qe::DecodeJpeg(bytes, first);
  } catch (const qe::JpegError& error) {
    QE_FUZZ_CHECK(error.what()[0] != '\0');
    return 0;
  }
  QE_FUZZ_CHECK(first.width() > 0 && first.height() > 0);
  qe::Bitmap reused;
  QE_FUZZ_CHECK(reused.Resize(first.width(), first.height()).ok());
  reused.Fill(0xA5, 0x5A, 0xC3);
  qe::DecodeJpeg(bytes, reused);
  QE_FUZZ_CHECK(qe::fuzz::SamePixels(first, reused));
  return 0;
}
