// The block copies every transition draws with.
#include <algorithm>
#include <cstring>

#include "gfx/transition_kinds.h"
#include "platform/window.h"

namespace qe {

void ShowPicture(const Bitmap& picture, uint8_t* surface) {
  CopyRect(picture, surface, 0, 0, kSceneWidth, kSceneHeight);
}

void CopyRect(const Bitmap& picture, uint8_t* surface, int x, int y, int width, int height) {
  CopyRectTo(picture, surface, x, y, width, height, x, y);
}

void CopyRectTo(const Bitmap& picture, uint8_t* surface, int sx, int sy, int width, int height,
                int dx, int dy) {
  // Clip to the picture, then to the surface, moving both corners together.
  auto clip = [&](int& from, int& to, int& length, int limit_from, int limit_to) {
    // Finds how far either start lies below zero and advances both by that much, keeping source
    // and target aligned: from -10, to 20, length 50 becomes 0, 30 and 40.
    const int under = std::max({0, -from, -to});
    from += under;
    to += under;
    length -= under;
    // Trims the far end to the tighter limit, so callers may ask for too much: 101 columns from
    // source column 700 become 100.
    length = std::min({length, limit_from - from, limit_to - to});
  };
  clip(sx, dx, width, picture.width(), kSceneWidth);
  clip(sy, dy, height, picture.height(), kSceneHeight);
  // A rectangle wholly outside ends with a length of zero or less, which as size_t would be a huge
  // copy.
  if (width <= 0 || height <= 0) return;
  for (int row = 0; row < height; ++row) {
    std::memcpy(surface + static_cast<size_t>(dy + row) * kSceneStride + dx * 3,
                picture.Row(sy + row) + sx * 3, static_cast<size_t>(width) * 3);
  }
}

}  // namespace qe
