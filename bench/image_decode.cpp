// Decoding an 800 x 600 packed picture into a frame bitmap, beside zlib inflating the same raw
// frame and libpng decoding the same picture as a PNG. A flat colour is the common case of
// backgrounds and masks; a gradient with noise stands for a painted picture.
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/best_time.h"
#include "bench/goal.h"
#include "data/memory_byte_source.h"
#include "gfx/bitmap.h"
#include "gfx/packed_image.h"
#include "tools/lib/image_codec.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kRounds = 200;

// Three bytes per pixel, rows without padding: 800 * 600 * 3 = 1,440,000 bytes. The encoders and
// the check in Run rely on this layout.
std::vector<uint8_t> Flat() {
  std::vector<uint8_t> bgr;
  for (int i = 0; i < kWidth * kHeight; ++i) bgr.insert(bgr.end(), {0x40, 0x90, 0xD0});
  return bgr;
}

// The noise n is 0 to 4 and shared by the first two channels. The peaks are 199 + 4 = 203 for both
// and 1398 / 6 = 233 for the third, so no cast wraps. The fixed seed repeats the same picture on
// each run.
std::vector<uint8_t> Painted() {
  std::mt19937 random(7);
  std::vector<uint8_t> bgr;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int n = static_cast<int>(random() % 5);
      bgr.insert(bgr.end(), {static_cast<uint8_t>(x / 4 + n), static_cast<uint8_t>(y / 3 + n),
                             static_cast<uint8_t>((x + y) / 6)});
    }
  }
  return bgr;
}

// `flags` < 0: the encoder's choice of stages.
// Returns whether the picture decoded at least as fast as zlib inflates it and 1.5x as fast as
// libpng decodes it.
bool Run(const char* what, const std::vector<uint8_t>& bgr, int flags = -1) {
  qe::Result<std::string> packed =
      flags < 0 ? qe::EncodePackedImage(bgr, kWidth, kHeight)
                : qe::EncodePackedImageWith(bgr, kWidth, kHeight, static_cast<uint8_t>(flags));
  if (!packed) std::abort();
  const qe::MemoryByteSource source(*packed);

  // compressBound gives the worst-case size for the buffer; compress2 then replaces zippedSize
  // with the real length, which the inflating and the report use.
  uLongf zippedSize = compressBound(bgr.size());
  std::vector<uint8_t> zipped(zippedSize);
  if (compress2(zipped.data(), &zippedSize, bgr.data(), bgr.size(), 9) != Z_OK) std::abort();

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kWidth;
  image.height = kHeight;
  image.format = PNG_FORMAT_BGR;
  png_alloc_size_t pngSize = 0;
  // With no buffer, this call only reports the size needed; the second call writes the picture
  // into a buffer of that size.
  png_image_write_to_memory(&image, nullptr, &pngSize, 0, bgr.data(), 0, nullptr);
  std::vector<uint8_t> png(pngSize);
  if (!png_image_write_to_memory(&image, png.data(), &pngSize, 0, bgr.data(), 0, nullptr)) {
    std::abort();
  }

  qe::Bitmap frame;
  if (!frame.Resize(kWidth, kHeight)) std::abort();
  const double packedUs = BestMicroseconds(kRounds, [&] {
    auto decoded = qe::DecodePackedImage(source, 0, frame);
    if (!decoded || !decoded->complete) std::abort();
  });
  // The bitmap is created inside the timed code, so this figure includes its set-up, unlike the
  // one above, which reuses a sized frame.
  const double freshUs = BestMicroseconds(kRounds, [&] {
    qe::Bitmap fresh;
    if (!qe::DecodePackedImage(source, 0, fresh)) std::abort();
  });
  // Checks the reused frame against the source pixels, outside any timing, so a fast but wrong
  // decode never yields a figure.
  for (int y = 0; y < kHeight; ++y) {
    if (std::memcmp(frame.Row(y), bgr.data() + y * kWidth * 3, kWidth * 3) != 0) std::abort();
  }

  std::vector<uint8_t> raw(bgr.size());
  const double zlibUs = BestMicroseconds(kRounds, [&] {
    // uncompress reads this as the buffer's capacity and overwrites it with the length produced,
    // so it is set anew each round.
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, zipped.data(), zippedSize) != Z_OK) std::abort();
  });
  const double pngUs = BestMicroseconds(kRounds, [&] {
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&read, png.data(), pngSize)) std::abort();
    // Must stand between the two calls: beginning the read fills in the format of the stored
    // picture, and finishing it converts to the one set here.
    read.format = PNG_FORMAT_BGR;
    if (!png_image_finish_read(&read, nullptr, raw.data(), 0, nullptr)) std::abort();
  });

  // The cast to uint8_t keeps a flags byte of 0x80 or above from being sign-extended and printed
  // as 0xFFFFFF80.
  std::printf("%s, %d x %d (%zu bytes): packed %zu bytes (flags 0x%02X), zlib %lu, PNG %zu\n", what,
              kWidth, kHeight, bgr.size(), packed->size(), static_cast<uint8_t>((*packed)[2]),
              static_cast<unsigned long>(zippedSize), static_cast<size_t>(pngSize));
  std::printf("  DecodePackedImage  %8.1f us (into a new bitmap %8.1f us)\n", packedUs, freshUs);
  std::printf("  zlib inflate       %8.1f us   packed is %.2fx as fast (goal: 1x or more)\n",
              zlibUs, zlibUs / packedUs);
  std::printf("  libpng decode      %8.1f us   packed is %.2fx as fast (goal: 1.5x or more)\n",
              pngUs, pngUs / packedUs);
  // Each ratio is the other decoder's time over ours, so larger is better: 600 us against 900 and
  // 1500 gives 1.5 and 2.5, which passes. The new-bitmap time does not count.
  return zlibUs / packedUs >= 1 && pngUs / packedUs >= 1.5;
}

}  // namespace

int main() {
  // Only this result reaches the goal line; the other two runs just print their figures. The 0
  // passed next is a real flags value, while the default of -1 leaves the choice to the encoder.
  const bool flatMet = Run("flat colour", Flat());
  Run("flat colour, dictionary stage only (overlapping matches)", Flat(), 0);
  Run("painted (gradient and noise)", Painted());
  qe::bench::PrintGoal("the flat-colour picture no slower than zlib, 1.5x libpng", flatMet);
  return 0;
}
