// Fuzz target: a picture file as an author hands it to `qe pack` and `qe image encode` (PNG or
// BMP; JPEG files go to the engine's own decoder, fuzzed by jpeg_image). It is refused with a
// reason, or read into pixels of an allowed size; the packed picture made of it decodes back
// to those same pixels.
#include <cstdint>
#include <span>
#include <string>

#include "data/memory_byte_source.h"
#include "gfx/packed_image.h"
#include "tests/fuzz/picture_checks.h"
#include "tools/lib/image_codec.h"
#include "tools/lib/image_codec_input.h"

namespace {

using namespace qe;

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
int32_t LittleEndian32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                              uint32_t{p[3]} << 24);
}

// Whether the header claims a picture the tools accept but the fuzzer would spend most of its
// time on (pictures past the limits are refused before any pixel is read, so they stay in).
bool ClaimsLargeAllowedPicture(std::span<const uint8_t> bytes) {
  int64_t width = 0, height = 0;
  if (bytes.size() >= 24 && bytes[0] == 0x89 && bytes[1] == 'P') {
    width = BigEndian32(&bytes[16]);
    height = BigEndian32(&bytes[20]);
  } else if (bytes.size() >= 26 && bytes[0] == 'B' && bytes[1] == 'M') {
    width = LittleEndian32(&bytes[18]);
    height = LittleEndian32(&bytes[22]);
    if (height < 0) height = -height;
  }
  return PictureSizeProblem(width, height) == nullptr && width * height > fuzz::kMaxFuzzedPixels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (IsJpegFile(bytes) || ClaimsLargeAllowedPicture(bytes)) return 0;
  Result<BgrPicture> read = ReadPictureFile(bytes);
  if (!read) {
    QE_FUZZ_CHECK(!read.error().empty());
    QE_FUZZ_CHECK(!PackPictureFile(bytes).ok());
    return 0;
  }
  QE_FUZZ_CHECK(PictureSizeProblem(read->width, read->height) == nullptr);
  QE_FUZZ_CHECK(read->pixels.size() == size_t(read->width) * size_t(read->height) * 3);
  if (int64_t{read->width} * read->height > fuzz::kMaxRoundTripPixels) return 0;

  Result<std::string> packed = PackPictureFile(bytes);
  QE_FUZZ_CHECK(packed.ok());
  MemoryByteSource source(std::move(*packed));
  Bitmap decoded;
  Result<PackedImageDecode> back = DecodePackedImage(source, 0, decoded);
  QE_FUZZ_CHECK(back.ok() && back->complete);
  QE_FUZZ_CHECK(decoded.width() == read->width && decoded.height() == read->height);
  const size_t row = size_t(read->width) * 3;
  for (int y = 0; y < read->height; ++y) {
    QE_FUZZ_CHECK(std::equal(decoded.Row(y), decoded.Row(y) + row, read->pixels.data() + y * row));
  }
  return 0;
}
