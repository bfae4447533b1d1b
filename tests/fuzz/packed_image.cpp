// Fuzz target: a packed picture of any bytes at an entry offset of its archive. A refused
// picture leaves the bitmap alone; an accepted one decodes the same into a fresh bitmap and
// into one that held another picture of that size, and a small one survives re-encoding.
#include <cstdint>
#include <span>

#include "data/memory_byte_source.h"
#include "gfx/packed_image.h"
#include "tests/fuzz/picture_checks.h"
#include "tools/lib/image_codec.h"

using namespace qe;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte places the picture in its archive (0 to 3 bytes of other data before it).
  const uint64_t offset = std::min<uint64_t>(data[0] & 3, size - 1);
  const std::span<const uint8_t> file(data + 1, size - 1);
  if (file.size() >= offset + kPackedImageHeaderBytes) {
    const uint8_t* header = file.data() + offset;
    const int64_t width = header[12] | header[13] << 8;
    const int64_t height = header[14] | header[15] << 8;
    if (width * height > fuzz::kMaxFuzzedPixels) return 0;
  }
  MemoryByteSource source(file);

  Bitmap fresh = fuzz::PatternBitmap();
  const Bitmap pattern = fuzz::PatternBitmap();
  Result<PackedImageDecode> decoded = DecodePackedImage(source, offset, fresh);
  if (!decoded) {
    QE_FUZZ_CHECK(!decoded.error().empty() && fuzz::SamePixels(fresh, pattern));
    return 0;
  }
  QE_FUZZ_CHECK(decoded->complete == decoded->stop.empty());

  // Whatever the bitmap held before, the picture decodes to the same pixels.
  Bitmap reused;
  QE_FUZZ_CHECK(reused.Resize(fresh.width(), fresh.height()).ok());
  reused.Fill(0xA5, 0x5A, 0xC3);
  Result<PackedImageDecode> again = DecodePackedImage(source, offset, reused);
  QE_FUZZ_CHECK(again.ok() && again->complete == decoded->complete && again->stop == decoded->stop);
  QE_FUZZ_CHECK(fuzz::SamePixels(fresh, reused));

  if (int64_t{fresh.width()} * fresh.height() <= fuzz::kMaxRoundTripPixels) {
    std::vector<uint8_t> bgr;
    for (int y = 0; y < fresh.height(); ++y) {
      bgr.insert(bgr.end(), fresh.Row(y), fresh.Row(y) + size_t(fresh.width()) * 3);
    }
    Result<std::string> encoded = EncodePackedImage(bgr, fresh.width(), fresh.height());
    QE_FUZZ_CHECK(encoded.ok());
    MemoryByteSource packed(std::move(*encoded));
    Bitmap round;
    Result<PackedImageDecode> back = DecodePackedImage(packed, 0, round);
    QE_FUZZ_CHECK(back.ok() && back->complete && fuzz::SamePixels(round, fresh));
  }
  return 0;
}
