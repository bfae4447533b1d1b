// Reads a PNG file in memory into blue-green-red pixels, through libpng.
#pragma once
#include <cstdint>
#include <span>

#include "platform/result.h"
#include "tools/lib/image_codec.h"

namespace qe {

// Any PNG colour type and depth becomes 8-bit blue-green-red; transparency is laid over
// black. A picture larger than PictureSizeProblem allows is refused before its pixels are
// read.
Result<BgrPicture> ReadPng(std::span<const uint8_t> bytes);

}  // namespace qe
