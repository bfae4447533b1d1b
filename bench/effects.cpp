// One frame of each screen effect's pixel work on the fastest blend path, against the frame
// budget of 20 ms; and the two blends of the effects (the overlay animation's masked blend
// and the sepia fade's constant blend) beside the plain loops of the blend benchmark.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "bench/best_time.h"
#include "bench/goal.h"
#include "bench/plain_loops.h"
#include "gfx/bitmap.h"
#include "gfx/blend_dispatch.h"
#include "gfx/effects/effect_pixels.h"
#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "gfx/transition_kinds.h"

namespace {

using qe::Bitmap;
using qe::bench::BestMicroseconds;

constexpr int kRounds = 200;
// One effect may use a fifth of the 20 ms frame: 20000 us * 0.2 = 4000 us. The percentages printed
// later are of this 4000, so an effect of 1000 us reads as 25.0%.
constexpr double kFrameBudgetUs = 20000.0 * 0.2;
// The span calls below take their length in blend groups, not pixels or bytes. The division
// truncates, so a whole row is covered only while the stride is a multiple of the group size.
constexpr size_t kGroups = qe::kSceneStride / qe::kBlendGroupBytes;

// The generator comes in by reference, so each frame continues the sequence: the frames differ
// from one another, yet the fixed seed in main gives the same ones on every run.
Bitmap RandomFrame(int width, int height, std::mt19937& rng) {
  Bitmap b;
  if (!b.Resize(width, height)) std::abort();
  for (int y = 0; y < height; ++y) {
    for (int i = 0; i < width * 3; ++i) b.Row(y)[i] = static_cast<uint8_t>(rng());
  }
  return b;
}

}  // namespace

int main() {
  std::mt19937 rng(7);
  const Bitmap display = RandomFrame(800, 600, rng);
  const Bitmap previous = RandomFrame(800, 600, rng);
  const Bitmap animation = RandomFrame(1600, 600, rng);  // image left, mask right
  // The same animation picture with its left 400 columns transparent, as an overlay usually
  // is in part: the span copies the frame there.
  Bitmap sparse = animation;
  for (int y = 0; y < 600; ++y) {
    // Clears 1200 bytes from the start of the mask half, which are mask pixels 0 to 399 of 800.
    // The image half keeps its random bytes, so only the mask differs from the animation.
    if (uint8_t* row = sparse.Row(y)) std::memset(row + 2400, 0, 400 * 3);
  }
  const Bitmap pan = RandomFrame(1600, 600, rng);
  Bitmap image = RandomFrame(800, 600, rng), mask = RandomFrame(800, 600, rng);
  // The 3-frame plain loop takes image and mask as two bitmaps, so both halves of the animation
  // are copied out. Both loops then blend the same bytes and their ratio compares like with like.
  for (int y = 0; y < 600; ++y) {
    std::copy_n(animation.Row(y), 2400, image.Row(y));
    std::copy_n(animation.Row(y) + 2400, 2400, mask.Row(y));
  }
  Bitmap work = RandomFrame(800, 600, rng);
  Bitmap scratch = RandomFrame(800, 600, rng);
  std::vector<uint8_t> surface(static_cast<size_t>(qe::kSceneStride) * qe::kSceneHeight);
  // Chosen before the first timing, so that every round runs on the path whose name the report
  // prints.
  if (!qe::SelectBlendPath(qe::BestBlendPath())) std::abort();
  qe::BlendWeight weight;

  double plain = 1e300, plain3 = 1e300, efxanim = 1e300, efxSparse = 1e300, sepiaFade = 1e300;
  double negative = 1e300, sepia = 1e300, band = 1e300, panFrame = 1e300, flash = 1e300;
  // Each round times every candidate once and keeps the smallest figure, instead of finishing one
  // candidate before the next. A slow spell of the machine then falls on both sides of a ratio.
  for (int round = 0; round < kRounds; ++round) {
    plain = std::min(plain,
                     BestMicroseconds(1, [&] { qe::bench::PlainLoop(previous, display, work); }));
    plain3 = std::min(
        plain3, BestMicroseconds(1, [&] { qe::bench::PlainLoop3(display, image, mask, work); }));
    efxanim = std::min(efxanim, BestMicroseconds(1, [&] {
                         for (int y = 0; y < 600; ++y) {
                           const uint8_t* row = animation.Row(y);
                           qe::MaskBlendSpan(display.Row(y), row, work.Row(y), row + 2400, kGroups);
                         }
                       }));
    efxSparse =
        std::min(efxSparse, BestMicroseconds(1, [&] {
                   for (int y = 0; y < 600; ++y) {
                     const uint8_t* row = sparse.Row(y);
                     qe::MaskBlendSpan(display.Row(y), row, work.Row(y), row + 2400, kGroups);
                   }
                 }));
    sepiaFade =
        std::min(sepiaFade, BestMicroseconds(1, [&] {
                   // The weight is set once per frame, inside the timing. Over 200 rounds it runs
                   // from 48 to 247, so the best time is not tied to a single weight.
                   qe::SetBlendWeight(weight, 48 + round % 200);
                   for (int y = 0; y < 600; ++y) {
                     qe::BlendSpan(weight, previous.Row(y), display.Row(y), work.Row(y), kGroups);
                   }
                 }));
    negative =
        std::min(negative, BestMicroseconds(1, [&] { qe::NegativeFrame(display, scratch); }));
    sepia = std::min(sepia, BestMicroseconds(1, [&] {
                       // SepiaFrame changes its picture in place, so each round starts from a
                       // fresh copy; without it, later rounds would tint an already tinted frame.
                       // The copy is part of the figure.
                       qe::CopyFrame(display, scratch);
                       qe::SepiaFrame(scratch);
                     }));
    band = std::min(band, BestMicroseconds(1, [&] {
                      qe::CopyFrame(display, scratch);
                      qe::DarkenOutsideBand(scratch, 120, 380, 6);
                    }));
    panFrame = std::min(panFrame, BestMicroseconds(1, [&] {
                          // The modulo keeps the 800-pixel view inside the 1600-pixel picture, as
                          // 799 + 800 = 1599. With 200 rounds the view starts at columns 0 to 199.
                          qe::CopyRectTo(pan, surface.data(), round % 800, 0, 800, 600, 0, 0);
                        }));
    flash = std::min(flash, BestMicroseconds(1, [&] {
                       qe::CrossfadeFrames(weight, previous, display, work, 128);
                     }));
  }
  std::printf("One frame of each effect on the %s path, best of %d rounds; budget %.0f us\n",
              qe::BlendPathName(qe::BestBlendPath()), kRounds, kFrameBudgetUs);
  // The half-transparent blend and the plain loops are absent here: they serve only the ratios
  // below and cannot fail the budget.
  const struct {
    const char* name;
    double us;
  } frames[] = {{"efxanim masked blend", efxanim},   {"sepia fade blend", sepiaFade},
                {"negative picture", negative},      {"sepia picture (with copy)", sepia},
                {"darkened band (with copy)", band}, {"scroll view copy", panFrame},
                {"effect colour blend", flash}};
  bool ok = true;
  for (const auto& f : frames) {
    std::printf("  %-28s %8.1f us  %5.1f%% of the budget\n", f.name, f.us,
                100.0 * f.us / kFrameBudgetUs);
    // One effect over budget keeps this false to the end, while the loop still prints the
    // remaining rows.
    ok = ok && f.us <= kFrameBudgetUs;
  }
  std::printf("  efxanim vs the 3-frame plain loop   %.2fx (goal 1.3x)\n", efxanim / plain3);
  std::printf("  efxanim, half transparent, vs it    %.2fx\n", efxSparse / plain3);
  std::printf("  sepia fade vs the 2-frame plain loop %.2fx (goal 1.3x)\n", sepiaFade / plain);
  std::printf("%s\n",
              ok ? "every effect frame within its budget" : "AN EFFECT FRAME IS OVER BUDGET");
  qe::bench::PrintGoal("every effect frame at most 20% of the 20 ms frame", ok);
  qe::bench::PrintGoal("efxanim at most 1.3x the 3-frame plain loop", efxanim / plain3 <= 1.3);
  qe::bench::PrintGoal("the sepia fade at most 1.3x the 2-frame plain loop",
                       sepiaFade / plain <= 1.3);
  // A missed goal shows only in the printed text; the exit status stays 0.
  return 0;
}
