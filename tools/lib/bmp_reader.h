// Reads an uncompressed Windows bitmap file in memory into blue-green-red pixels: 24-bit,
// 32-bit (the fourth byte dropped) and 8-bit with a palette. Every size and offset in the
// file is checked against the file before it is used.
#pragma once
#include <cstdint>
#include <span>

#include "platform/result.h"
#include "tools/lib/image_codec.h"

namespace qe {

Result<BgrPicture> ReadBmp(std::span<const uint8_t> bytes);

}  // namespace qe
