// One picture's work of every transition kind 5 to 22 at 800 x 600, beside the 20 ms frame
// budget and a full-frame memcpy: the pacing and the presents are left out, only the drawing
// into the work frame or the window surface is timed, on the fastest blend path available.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "bench/goal.h"
#include "gfx/bitmap.h"
#include "gfx/blend_dispatch.h"
#include "gfx/scene.h"
#include "gfx/transition_kinds.h"
#include "platform/window.h"

namespace {

using qe::Bitmap;

// The mean of `rounds` runs after one to warm the caches.
template <typename F>
double MeanMicroseconds(int rounds, F&& work) {
  // This run is not timed. The buffers keep whatever it leaves in them, so the timed runs start
  // from a picture already drawn once.
  work();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) work();
  const std::chrono::duration<double, std::micro> total = std::chrono::steady_clock::now() - start;
  // A mean takes in the slow rounds too, so one interruption raises the figure. `rounds` must be
  // above 0, as it is the divisor.
  return total.count() / rounds;
}

constexpr int kRounds = 60;
constexpr double kBudgetUs = 20000.0;

// Fills a scene-sized bitmap with the low byte of successive draws. The generator is passed by
// reference, so each call goes on where the last stopped and the frames differ, while a fixed seed
// repeats them from run to run. There is no way to report a failed Resize here, so it ends the
// program.
Bitmap RandomFrame(std::mt19937& rng) {
  Bitmap b;
  if (!b.Resize(qe::kSceneWidth, qe::kSceneHeight)) std::abort();
  for (int y = 0; y < qe::kSceneHeight; ++y) {
    for (int i = 0; i < qe::kSceneStride; ++i) b.Row(y)[i] = static_cast<uint8_t>(rng());
  }
  return b;
}

}  // namespace

int main() {
  // Tried in this order, the first path that SelectBlendPath accepts ends the loop and serves all
  // the timings below.
  for (qe::BlendPath path : {qe::BlendPath::kAvx2, qe::BlendPath::kSse2, qe::BlendPath::kScalar}) {
    if (qe::SelectBlendPath(path)) break;
  }
  std::mt19937 rng(7);
  const Bitmap previous = RandomFrame(rng);
  const Bitmap display = RandomFrame(rng);
  const Bitmap rule = RandomFrame(rng);
  Bitmap work = RandomFrame(rng);
  Bitmap scratch_previous = RandomFrame(rng);
  // One whole frame, widened to size_t before the multiplication. The vector is never resized, so
  // the pointer `s` taken from it stays valid for all the lambdas.
  std::vector<uint8_t> surface(static_cast<size_t>(qe::kSceneStride) * qe::kSceneHeight);
  qe::TransitionScratch scratch;
  qe::BlendWeight weight;
  std::minstd_rand random(3);
  // Gives values from 0 to 32767. `random` is captured by reference, so both shuffles draw on one
  // continuing sequence.
  const qe::RandomSource source = [&] { return static_cast<int>(random() % 32768); };
  // The tables in `scratch` are filled before the timing, so their set-up is not counted in the
  // pictures that take `scratch`.
  qe::ShuffleTiles(scratch, source);
  qe::ShuffleRowHalves(scratch, source);
  qe::FillDissolveTable(scratch, 5, 16);
  uint8_t* s = surface.data();

  const double memcpy_us =
      MeanMicroseconds(kRounds, [&] { std::memcpy(s, display.data(), surface.size()); });
  struct Kind {
    int kind;
    const char* what;  // the picture timed
    std::function<void()> picture;
  };
  // The lambdas hold references to the locals above and must not outlive main. Their arguments are
  // fixed, so each round asks for the same step, but `work`, `scratch_previous` and `surface` are
  // not reset between rounds or kinds.
  const Kind kinds[] = {
      {5, "rule lowered by 100",
       [&] { qe::RuleWipePicture(previous, display, rule, work, 100, false); }},
      {6, "strips, frame 40", [&] { qe::StripFrame(display, s, 40); }},
      {7, "disc, r = 495", [&] { qe::DiscFrame(display, s, 495); }},
      {8, "tiles, step 60", [&] { qe::TileStep(previous, display, work, s, scratch, 60, 44); }},
      {9, "five row pairs",
       [&] {
         // Five calls make up one timed picture, at 300, 302, 304, 306 and 308.
         for (int y = 0; y < 10; y += 2) qe::RowPairFrame(display, s, 300 + y);
       }},
      {10, "five column pairs",
       [&] {
         for (int x = 0; x < 10; x += 2) qe::ColumnPairFrame(display, s, 400 + x);
       }},
      {11, "squares, frame 30", [&] { qe::SquareFrame(display, s, 30); }},
      {12, "mosaic of 2", [&] { qe::Pixelate(previous, work, 2); }},
      {13, "soft edge at 400", [&] { qe::SoftWipePicture(previous, display, work, scratch, 400); }},
      {14, "24 row halves", [&] { qe::RowHalfGroup(display, s, scratch, 20); }},
      {15, "melt band at 200", [&] { qe::MeltBand(display, scratch_previous, 200); }},
      {16, "slant frame 50", [&] { qe::SlantFrame(display, scratch_previous, 50); }},
      {17, "one interlaced pass", [&] { qe::DissolvePass(display, work, scratch, 1); }},
      {18, "edges, w = 200", [&] { qe::EdgeEntryFrame(display, s, 200); }},
      {19, "push, x = 400", [&] { qe::PushFrame(previous, display, s, 400); }},
      {20, "zoom fade, s = 128",
       [&] { qe::ZoomFadePicture(weight, previous, display, work, scratch, 128); }},
      {21, "slide left, s = 128",
       [&] { qe::SlideFadePicture(weight, previous, display, work, scratch, 128, false); }},
      {22, "slide right, s = 128",
       [&] { qe::SlideFadePicture(weight, previous, display, work, scratch, 128, true); }},
  };
  std::printf("blend path %s; full-frame memcpy %.0f us; frame budget %.0f us\n",
              qe::BlendPathName(qe::SelectedBlendPath()), memcpy_us, kBudgetUs);
  std::printf("%-4s %-22s %10s %9s %9s\n", "kind", "picture", "us", "memcpys", "budget%");
  double longest = 0;
  for (const Kind& k : kinds) {
    // Each kind runs 61 times, 60 of them timed. A mean of 5000 us is printed as 25.0% of the
    // budget.
    const double us = MeanMicroseconds(kRounds, k.picture);
    std::printf("%-4d %-22s %10.1f %9.2f %8.1f%%\n", k.kind, k.what, us, us / memcpy_us,
                100.0 * us / kBudgetUs);
    longest = std::max(longest, us);
  }
  // The goal is judged by the slowest kind, so a single one over the budget misses it. The exit
  // status is 0 either way.
  qe::bench::PrintGoal("every kind's picture within the frame budget", longest <= kBudgetUs);
  return 0;
}
