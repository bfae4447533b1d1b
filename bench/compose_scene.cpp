// ComposeScene with a background, four 400 x 600 sprites whose left halves are transparent and
// a half-opaque overlay, beside a plain copy of as many frame bytes as it writes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "bench/best_time.h"
#include "bench/goal.h"
#include "gfx/blend_dispatch.h"
#include "gfx/scene.h"

namespace {

using qe::Bitmap;
using qe::bench::BestMicroseconds;

constexpr int kSpriteWidth = 400;
constexpr int kOverlayWidth = 400;
constexpr int kOverlayHeight = 200;
constexpr int kRounds = 200;

void Randomise(Bitmap& b, int width, int height, std::mt19937& rng) {
  if (!b.Resize(width, height)) std::abort();
  for (int y = 0; y < height; ++y) {
    for (int i = 0; i < width * 3; ++i) b.Row(y)[i] = static_cast<uint8_t>(rng());
  }
}

}  // namespace

int main() {
  qe::SelectBlendPath(qe::BestBlendPath());
  std::mt19937 rng(7);
  qe::FrameSet frames;
  frames.Create();
  Randomise(frames.background, 800, 600, rng);
  Randomise(frames.overlayImage, kOverlayWidth, kOverlayHeight, rng);
  qe::SpriteLayout layout;
  layout.count = 4;
  for (int i = 0; i < 4; ++i) {
    Randomise(frames.spriteImage[i], kSpriteWidth, 600, rng);
    Bitmap& mask = frames.spriteMask[i];
    if (!mask.Resize(kSpriteWidth, 600)) std::abort();
    for (int y = 0; y < 600; ++y) {
      // The left half transparent, the right half opaque.
      uint8_t* row = mask.Row(y);
      if (row) std::memset(row + kSpriteWidth / 2 * 3, 255, kSpriteWidth / 2 * 3);
    }
    layout.names[i] = "B0" + std::to_string(i);
    layout.slots[i] = i;
  }
  qe::SceneSettings settings;
  settings.overlayShown = true;
  settings.overlayOrder = 1;
  settings.overlayX = 200;
  settings.overlayY = 400;
  settings.overlayOpacity = 128;
  for (int k = 0; k < 4; ++k) {
    settings.centreX[6 + k] = 100 + 200 * k;
    settings.topY[6 + k] = 0;
  }
  qe::BlendWeight weight;
  const double compose = BestMicroseconds(
      kRounds, [&] { qe::ComposeScene(frames, layout, settings, weight, nullptr); });
  // The bytes the composition writes: the background copy, the sprites and the overlay.
  const size_t bytes = size_t{800} * 600 * 3 + size_t{4} * kSpriteWidth * 600 * 3 +
                       size_t{kOverlayWidth} * kOverlayHeight * 3;
  std::vector<uint8_t> from(bytes, 1);
  std::vector<uint8_t> to(bytes);
  const double copy = BestMicroseconds(kRounds, [&] {
    std::memcpy(to.data(), from.data(), bytes);
    asm volatile("" : : "r"(to.data()) : "memory");
  });
  std::printf("ComposeScene (background, 4 sprites 400x600, overlay): %.1f us\n", compose);
  std::printf("plain copy of the same %zu bytes: %.1f us\n", bytes, copy);
  std::printf("ratio compose / copy: %.2f\n", compose / copy);
  qe::bench::PrintNoGoal("the composition");
  return 0;
}
