// Small JPEG pictures for the tests, made with libjpeg's compressor.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/bitmap.h"

namespace qe::testing {

struct JpegOptions {
  int quality = 95;
  bool progressive = false;
  bool grey = false;  // one grey channel, from the picture's green bytes
  // Progressive grey with one scan for the DC coefficients and nine for each AC coefficient
  // (the first at a ninth of its precision, then one refinement per bit): 568 scans.
  bool everyBitItsOwnScan = false;
};

// Compresses `picture` (no chroma subsampling, so flat colours survive).
std::vector<uint8_t> EncodeJpeg(const Bitmap& picture, const JpegOptions& options = {});

// A width x height picture of flat 8 x 8 blocks, block (bx, by) in BlockColour(bx, by).
Bitmap BlockPicture(int width, int height);
// Blue, green, red of block (bx, by): distinct, well apart colours.
void BlockColour(int bx, int by, uint8_t bgr[3]);

}  // namespace qe::testing
