// The pictures of the transition kinds 5 to 22, as pure functions of the previous frame, the
// display frame and the renderer's scratch tables: each draws one picture (or one step of one)
// onto a window surface of kSceneWidth x kSceneHeight pixels, kSceneStride bytes a row. The
// pacing, the interrupt and the presents are the engine's (gfx/transitions.cpp). Every frame
// here is an 800 x 600 picture; the engine checks that before calling.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/mmx.h"

namespace qe {

// The soft-edge mask row of kind 13: 32 pixels of 0, then the ramp 0 to 255, three bytes each.
constexpr std::array<uint8_t, 288 * 3> SoftEdgeRow() {
  std::array<uint8_t, 288 * 3> row{};
  for (size_t i = 0; i < row.size(); ++i) {
    const size_t pixel = i / 3;
    row[i] = pixel < 32 ? 0 : static_cast<uint8_t>(pixel - 32);
  }
  return row;
}

// The tables the transitions work in, allocated once with the renderer.
struct TransitionScratch {
  static constexpr int kRowPixels = 1056;
  static constexpr int kSoftEdgePixels = 288;
  static constexpr int kSoftEdgeZeros = 32;
  std::vector<uint8_t> rowA = std::vector<uint8_t>(kRowPixels * 3);  // kinds 20 to 22
  std::vector<uint8_t> rowB = std::vector<uint8_t>(kRowPixels * 3);
  std::array<uint8_t, kSoftEdgePixels* 3> softEdge = SoftEdgeRow();  // kind 13
  std::array<int16_t, 1200> lineOrder{};                             // kind 14
  std::array<int16_t, 600> split{};                                  // kind 14
  std::array<uint8_t, 100> tileOrder{};                              // kind 8
  std::array<int16_t, 800> zoomColumns{};  // kind 20: source column per pixel
  std::vector<uint8_t> blendTable = std::vector<uint8_t>(65536);  // kind 17
};

// A generator of values 0 to 32,767 (the engine's random generator).
using RandomSource = std::function<int()>;

// Block copies onto the surface: the whole picture, and its rectangle (clipped) to the same
// place or to (dx, dy).
void ShowPicture(const Bitmap& picture, uint8_t* surface);
void CopyRect(const Bitmap& picture, uint8_t* surface, int x, int y, int width, int height);
void CopyRectTo(const Bitmap& picture, uint8_t* surface, int sx, int sy, int width, int height,
                int dx, int dy);

// --- wipes (gfx/transition_wipes.cpp) ---
// Kind 5: the rule picture's mask lowered by `v` (phase 1) or raised by it (phase 2) blends the
// old picture into the new one in `work`.
void RuleWipePicture(const Bitmap& previous, const Bitmap& display, const Bitmap& rule,
                     Bitmap& work, int v, bool raised);
// Kind 6: frame l (0 to 69) of the 16-pixel strips.
void StripFrame(const Bitmap& display, uint8_t* surface, int l);
// Kinds 9 and 10: row y and row 599 - y; column x and column 799 - x.
void RowPairFrame(const Bitmap& display, uint8_t* surface, int y);
void ColumnPairFrame(const Bitmap& display, uint8_t* surface, int x);
// Kind 13: the soft edge at column p over `work`, which starts as the previous frame.
void SoftWipePicture(const Bitmap& previous, const Bitmap& display, Bitmap& work,
                     const TransitionScratch& scratch, int p);
// Kind 16: frame f (0 to 94) of the slanted strips, copied into `previous`.
void SlantFrame(const Bitmap& display, Bitmap& previous, int f);

// --- tiles and shapes (gfx/transition_tiles.cpp) ---
// Kind 7: the longest radius for the variables S20 and S21 (at most 2,100), and the disc of
// radius r.
int DiscRadiusLimit(int32_t s20, int32_t s21);
void DiscFrame(const Bitmap& display, uint8_t* surface, int r);
// Kind 8: the shuffled tile order; step t of the dissolve into `work` and onto the surface.
// `complete` is the first order position not yet drawn new: positions from it to t - 16 are
// drawn new first, so steps dropped by a slow frame still leave their tiles whole. Returns the
// new value of `complete`.
void ShuffleTiles(TransitionScratch& scratch, const RandomSource& random);
int TileStep(const Bitmap& previous, const Bitmap& display, Bitmap& work, uint8_t* surface,
             const TransitionScratch& scratch, int t, int complete);
// Kind 8 at the end: the positions from `complete` to 99 drawn new. True when any was drawn.
bool FinishTiles(const Bitmap& previous, const Bitmap& display, Bitmap& work, uint8_t* surface,
                 const TransitionScratch& scratch, int complete);
// Kind 11: frame f (0 to 56) of the growing squares.
void SquareFrame(const Bitmap& display, uint8_t* surface, int f);
// Kind 12: the block sizes, and `source` pixelated into `out` with blocks of b x b.
inline constexpr std::array<int, 10> kMosaicBlocks{2, 3, 4, 6, 8, 12, 16, 20, 28, 40};
void Pixelate(const Bitmap& source, Bitmap& out, int b);
// Kind 14: the line order and split tables, and group g (0 to 49) of 24 row halves.
void ShuffleRowHalves(TransitionScratch& scratch, const RandomSource& random);
void RowHalfGroup(const Bitmap& display, uint8_t* surface, const TransitionScratch& scratch, int g);
// Kind 17: N for system variable S16, the blend table of picture s of N, and one of the four
// interlaced passes over `work` (0 even rows and pixels, 1 odd rows and pixels, 2 even rows and
// odd pixels, 3 odd rows and even pixels).
int DissolveSteps(int32_t s16);
void FillDissolveTable(TransitionScratch& scratch, int s, int n);
void DissolvePass(const Bitmap& display, Bitmap& work, const TransitionScratch& scratch, int pass);

// --- melts and slides (gfx/transition_slides.cpp) ---
// Kind 15: the band starting at row b moves `previous` toward the display frame by 16.
void MeltBand(const Bitmap& display, Bitmap& previous, int b);
// Kind 18: the new picture entering from both side edges, w pixels from each.
void EdgeEntryFrame(const Bitmap& display, uint8_t* surface, int w);
// Kind 19: the new picture pushing the old one x pixels to the right.
void PushFrame(const Bitmap& previous, const Bitmap& display, uint8_t* surface, int x);
// Kind 20: the old picture zoomed by (300 + s) / 300 faded with the new one at s into `work`.
void ZoomFadePicture(BlendWeight& weight, const Bitmap& previous, const Bitmap& display,
                     Bitmap& work, TransitionScratch& scratch, int s);
// Kinds 21 and 22: the pictures slid by s while fading, into `work`; the row buffers are
// cleared to black by the caller once per run.
void ClearSlideRows(TransitionScratch& scratch);
void SlideFadePicture(BlendWeight& weight, const Bitmap& previous, const Bitmap& display,
                      Bitmap& work, TransitionScratch& scratch, int s, bool to_right);

}  // namespace qe
