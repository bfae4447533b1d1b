// The loops the picture scaler runs, in a scalar form and, where the processor offers them,
// SSE2 and AVX2 forms. Every form gives the same bytes as the scalar one; the scaler picks the
// fastest the processor runs. This header holds plain types only: the AVX2 file includes it,
// and an inline library function built there could be picked for the whole program.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qe {

enum class ScalerPath {
  kScalar,
  kSse2,
  kAvx2,
};

// The width of the rows scaled: the scene's (checked against it where both are seen).
constexpr int kScalerSourceWidth = 800;
// Outputs are worked in groups of this many; the columns are padded to whole groups with
// repeats of the last output.
constexpr int kScalerGroup = 8;
// The 32-bit pixels of a widened source row (the last one repeated past the end).
constexpr int kScalerWidenedPixels = kScalerSourceWidth + kScalerGroup;

// The columns of an output row, for the loops.
struct ScalerColumns {
  // Per output: the first source pixel it reads and the weight of the next one (0-255, of
  // 256); and that weight times 128, four times over (one per byte).
  const int32_t* index = nullptr;
  const int32_t* weight = nullptr;
  const uint16_t* byteWeights = nullptr;
  // Per group, for the AVX2 loops, which work a group as two pairs of outputs per 128-bit
  // half: pairs (0,1) and (4,5) in the first vector, (2,3) and (6,7) in the second, each
  // output's channels in 16-bit lanes. Per pair: where its 16 bytes of the blue-green-red row
  // start; per vector: the byte shuffle that puts each channel's byte of the output's first
  // pixel in the low byte of its lane and that of its second pixel (3 bytes on) in the high
  // byte (alpha lanes 0); per lane, the output's weight times 128; and whether the group can be
  // worked so (its pixels lie within those bytes, which lie within the row), else output by
  // output.
  const int32_t* pairStart = nullptr;     // 4 per group
  const uint8_t* pairShuffles = nullptr;  // 64 per group: vector 0, vector 1
  const uint16_t* pairWeights = nullptr;  // 32 per group: vector 0, vector 1
  const uint8_t* pairsFit = nullptr;      // 1 per group
};

struct ScalerKernels {
  // Source row `bgrRow` (kScalerSourceWidth blue-green-red pixels) scaled across into groups
  // [first, last) of `row` (32-bit pixels blue, green, red, 255); `widened` is room for
  // kScalerWidenedPixels.
  void (*across)(const uint8_t* bgrRow, const ScalerColumns& columns, int first, int last,
                 uint32_t* row, uint32_t* widened);
  // Outputs [from, to) of an area row (`out` at output 0): each byte (upper * (256 - weight) +
  // lower * weight + 128) / 256 of two scaled rows (weight 0-255; 0 reads `upper` alone).
  void (*down)(const uint8_t* upper, const uint8_t* lower, int weight, int from, int to,
               uint8_t* out);
  // Two area rows from the same two scaled rows at once (weights 1-255).
  void (*downTwice)(const uint8_t* upper, const uint8_t* lower, int weight, int weight2, int from,
                    int to, uint8_t* out, uint8_t* out2);
  // Two source rows scaled across at once, as `across` twice (the columns read once for both);
  // nullptr where the path has no such loop.
  void (*acrossTwo)(const uint8_t* bgrRow, const uint8_t* bgrRow2, const ScalerColumns& columns,
                    int first, int last, uint32_t* row, uint32_t* row2,
                    uint32_t* widened) = nullptr;
};

const ScalerKernels& ScalarScalerKernels();
// nullptr where this build holds no such loops.
const ScalerKernels* Sse2ScalerKernels();
const ScalerKernels* Avx2ScalerKernels();

const char* ScalerPathName(ScalerPath path);
// The loops of `path`, or nullptr where this build or this processor lacks them.
const ScalerKernels* ScalerKernelsFor(ScalerPath path);
// The fastest path this processor runs.
ScalerPath BestScalerPath();

// The scalar loops' parts, which the faster forms share for what they leave.
// The source pixels outputs [from, to) read, widened to 32 bits (a small redraw, such as the
// click-wait mark, widens a few dozen pixels, not the whole row).
void WidenScalerRow(const uint8_t* bgrRow, const ScalerColumns& columns, int from, int to,
                    uint32_t* widened);
// Outputs [from, to) of a widened row into `out` (32-bit pixels).
void ScaleAcrossScalar(const uint32_t* widened, const ScalerColumns& columns, int from, int to,
                       uint32_t* out);
void BlendDownScalar(const uint8_t* upper, const uint8_t* lower, uint8_t* out, size_t bytes,
                     int weight);

}  // namespace qe
