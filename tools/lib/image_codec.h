// Writes pictures in the engine's packed format (the decoder is gfx/packed_image.h): a 16-byte
// header, then dictionary-coded data, optionally over a run-length stream and over per-channel
// differences. The encoder tries every combination of the two optional stages and keeps the
// smallest file.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gfx/bitmap.h"

#include "platform/result.h"

namespace qe {

// A picture read from a file: rows top to bottom, each pixel blue, green, red, no padding.
struct BgrPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// The largest picture the tools write is the largest the engine loads: kPictureMaxSide and
// kPictureMaxBytes (of rows padded to 4 bytes) in data/limits.h.

// What keeps a width x height picture from being written, or nullptr when it may be.
const char* PictureSizeProblem(int64_t width, int64_t height);

// Header flags of the optional stages.
inline constexpr uint8_t kRunLengthStage = 0x40;
inline constexpr uint8_t kDifferenceStage = 0x80;

// The packed file of `bgr` (width x height pixels, rows top to bottom) with the stages `flags`
// names. Matches are found greedily with one step of lazy evaluation over hash chains of
// three-byte prefixes; literal stretches of 9 or more bytes are coded as literal runs.
Result<std::string> EncodePackedImageWith(std::span<const uint8_t> bgr, int width, int height,
                                          uint8_t flags);
// The smallest of the four packed files EncodePackedImageWith gives.
Result<std::string> EncodePackedImage(std::span<const uint8_t> bgr, int width, int height);

}  // namespace qe
