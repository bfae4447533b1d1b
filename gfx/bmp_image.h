// Plain picture files ("BM" files) outside the archives, such as the boss screen's picture:
// uncompressed 24-bit and 32-bit pixels and 8-bit palette indices, stored bottom-up or
// top-down, each row padded to four bytes.
#pragma once
#include <cstdint>
#include <span>

#include "gfx/bitmap.h"
#include "platform/result.h"

namespace qe {

// Decodes a whole file. Every size is checked against the bitmap limit before anything is
// allocated; a truncated file, a compressed one or an unknown header is refused. A palette
// index past the palette gives black.
Result<Bitmap> DecodeBmp(std::span<const uint8_t> bytes);

}  // namespace qe
