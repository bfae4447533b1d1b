/*
 * Compresses a bitmap in memory with libjpeg, and draws pictures of flat blocks. The compressor's
 * calls keep a fixed order: destination, image description, defaults, changes to the defaults,
 * start, rows, finish. BlockPicture takes its pixels from BlockColour, so a test can work out a
 * block's expected colour without the picture.
 */
#include "tests/support/jpeg_encode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace qe::testing {

std::vector<uint8_t> EncodeJpeg(const Bitmap& picture, const JpegOptions& options) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&info, &out, &outSize);
  info.image_width = static_cast<JDIMENSION>(picture.width());
  info.image_height = static_cast<JDIMENSION>(picture.height());
  const bool grey = options.grey || options.everyBitItsOwnScan;
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
  // Derives the JPEG's components from in_color_space, so that is set before, and the sampling
  // factors after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, options.quality, TRUE);
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  if (options.progressive) jpeg_simple_progression(&info);
  std::vector<jpeg_scan_info> scans;
  if (options.everyBitItsOwnScan) {
    scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < DCTSIZE2; ++k) {
      scans.push_back({1, {0}, k, k, 0, 8});
      for (int bit = 8; bit > 0; --bit) scans.push_back({1, {0}, k, k, bit, bit - 1});
    }
    // Taken after the last push_back, which could move the array; libjpeg keeps the pointer, so
    // scans has to live until compression finishes.
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> greyRow(static_cast<size_t>(picture.width()));
  while (info.next_scanline < info.image_height) {
    const uint8_t* row = picture.Row(static_cast<int>(info.next_scanline));
    if (grey) {
      for (int x = 0; x < picture.width(); ++x) greyRow[x] = row[x * 3 + 1];
      row = greyRow.data();
    }
    JSAMPROW rows[1] = {const_cast<uint8_t*>(row)};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // Finishing flushes the last bytes and sets out and outSize. The buffer comes from malloc and is
  // the caller's to free.
  std::vector<uint8_t> bytes(out, out + outSize);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

void BlockColour(int bx, int by, uint8_t bgr[3]) {
  static constexpr uint8_t kLevels[] = {20, 130, 235};
  // Block (1, 0) has n = 5: blue is level 5 % 3 = 2 (235), green 5 / 3 = 1 (130), red (0 + 1) % 3
  // = 1 (130).
  const int n = bx * 5 + by * 7;
  bgr[0] = kLevels[n % 3];
  bgr[1] = kLevels[(n / 3) % 3];
  bgr[2] = kLevels[(n / 9 + bx) % 3];
}

Bitmap BlockPicture(int width, int height) {
  Bitmap picture;
  EXPECT_TRUE(picture.Resize(width, height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) BlockColour(x / 8, y / 8, picture.Pixel(x, y));
  }
  return picture;
}

}  // namespace qe::testing
