// The small picture of the scene a save keeps: 160 x 120 pixels, each the average of the block
// of the scene it covers (5 x 5 pixels of an 800 x 600 scene), rounded to the nearest value.
#pragma once
#include <cstdint>
#include <span>

#include "gfx/bitmap.h"

namespace qe {

// Writes the thumbnail of `scene` into `out` (kThumbnailBytes: blue, green, red, top row
// first, 480 bytes per row). A scene smaller than the thumbnail gives a black one.
void MakeThumbnail(const Bitmap& scene, std::span<uint8_t> out);

}  // namespace qe
