// Decoding an 800 x 600 JPEG with DecodeJpeg into the engine's bitmap, beside a bare libjpeg
// decode of the same bytes into one buffer of blue-green-red rows. DecodeJpeg adds only the
// error manager, the size check and the row pointers into the padded bitmap, so the ratio
// stays close to 1.
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bare_jpeg.h"
#include "bench/best_time.h"
#include "bench/goal.h"
#include "gfx/bitmap.h"
#include "gfx/jpeg_image.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kRounds = 60;

// A picture with smooth shading, edges and fine detail, compressed the way a game's
// backgrounds usually are (quality 90, chroma halved both ways).
std::vector<uint8_t> MakeJpeg() {
  std::vector<uint8_t> rows(static_cast<size_t>(kWidth) * kHeight * 3);
  uint32_t noise = 12345;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      noise = noise * 1103515245 + 12345;
      const double wave = std::sin(x * 0.02) * std::cos(y * 0.03);
      const bool inside = (x / 100 + y / 75) % 2 == 0;
      uint8_t* p = &rows[(static_cast<size_t>(y) * kWidth + x) * 3];
      p[0] = static_cast<uint8_t>(128 + 100 * wave + (noise >> 28));
      p[1] = static_cast<uint8_t>((x * 255) / kWidth + (inside ? 0 : 40));
      p[2] = static_cast<uint8_t>((y * 255) / kHeight);
    }
  }
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&info, &out, &outSize);
  info.image_width = kWidth;
  info.image_height = kHeight;
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = &rows[static_cast<size_t>(info.next_scanline) * kWidth * 3];
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> bytes(out, out + outSize);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

}  // namespace

int main() {
  const std::vector<uint8_t> jpeg = MakeJpeg();
  std::vector<uint8_t> buffer;
  qe::Bitmap bitmap;

  // Warm both paths (page faults of the first allocation, library set-up).
  qe::bench::BareJpegDecode(jpeg, buffer);
  qe::DecodeJpeg(jpeg, bitmap);

  const double bareUs = BestMicroseconds(kRounds, [&] { qe::bench::BareJpegDecode(jpeg, buffer); });
  const double oursUs = BestMicroseconds(kRounds, [&] { qe::DecodeJpeg(jpeg, bitmap); });
  const double freshUs = BestMicroseconds(kRounds, [&] {
    qe::Bitmap fresh;
    qe::DecodeJpeg(jpeg, fresh);
  });

  // Both decodes give the same pixels.
  for (int y = 0; y < kHeight; ++y) {
    const uint8_t* ours = bitmap.Row(y);
    const uint8_t* bare = &buffer[static_cast<size_t>(y) * kWidth * 3];
    for (int i = 0; i < kWidth * 3; ++i) {
      if (ours[i] != bare[i]) {
        std::fprintf(stderr, "pixels differ at row %d byte %d\n", y, i);
        return 1;
      }
    }
  }

  std::printf("JPEG of %d x %d pixels, %zu bytes\n", kWidth, kHeight, jpeg.size());
  std::printf("reference: bare libjpeg decode into a buffer   %10.1f us\n", bareUs);
  std::printf("ours: DecodeJpeg into a bitmap of that size    %10.1f us\n", oursUs);
  std::printf("ours: DecodeJpeg into a new bitmap             %10.1f us\n", freshUs);
  std::printf("ratio ours / reference                         %10.3f\n", oursUs / bareUs);
  std::printf("ratio new bitmap / reference                   %10.3f\n", freshUs / bareUs);
  qe::bench::PrintGoal("DecodeJpeg at most 1.1x the bare decode", oursUs / bareUs <= 1.1);
  return 0;
}
