// The row loops under the glyph cells of the message text: a 32-pixel cell whose mask holds one
// weight per pixel (a third of the bytes of a weight per byte), blended into a 24-bit frame,
// and the cell's rows copied to the window. One table per instruction set, all giving exactly
// the same bytes; the table in use follows the blend path start-up selects.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qe {

inline constexpr int kCellPixels = 32;
inline constexpr int kCellRowBytes = kCellPixels * 3;
// A cell row is blended in steps of 32 bytes (four groups of 8).
inline constexpr int kCellStepBytes = 32;
inline constexpr int kCellSteps = kCellRowBytes / kCellStepBytes;

struct CellKernels {
  // Over `rows` rows of `dest` (destStride bytes apart, each starting at the cell's first
  // pixel) and of `weights` (kCellPixels a row): byte b of a row takes the weight
  // w = weights[b / 3] and becomes (dest x (255 - w) + colour[b] x w) >> 8, except that a group
  // of 8 bytes (counted from the cell's first byte) whose weights are all 0 stays as it is.
  // Only the steps [firstStep, endStep) of each row are touched.
  void (*blendRows)(uint8_t* dest, size_t destStride, const uint8_t* colour, const uint8_t* weights,
                    size_t rows, int firstStep, int endStep);
  // Copies kCellRowBytes bytes of each of `rows` rows.
  void (*copyRows)(uint8_t* dest, size_t destStride, const uint8_t* src, size_t srcStride,
                   size_t rows);
};

// The plain loops, straight from the formula: the reference the others match.
const CellKernels& ScalarCellKernels();
// The SSE2 loops, or nullptr where the build has no SSE2.
const CellKernels* Sse2CellKernels();
// The AVX2 loops, or nullptr where the build has none. Call them only on a processor that
// reports AVX2.
const CellKernels* Avx2CellKernels();
// The loops of the selected blend path.
const CellKernels& ActiveCellKernels();

}  // namespace qe
