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
// Outputs are worked in groups of this many.
constexpr int kScalerGroup = 8;
// Pixels past the end of a widened source row that a group may load.
constexpr int kScalerSourcePad = kScalerGroup;

// The columns of an output row. Per output i: the first source pixel it reads and the weight
// of the next one (0-255, of 256). Per group g of kScalerGroup outputs (the last one padded
// with repeats of the last output): the first source pixel any of them reads, each output's
// offset from it, whether all pairs lie within kScalerGroup pixels from there (else they are
// fetched one by one), and each output's weight times 128, four times over (one per byte).
struct ScalerColumns {
  const int32_t* index = nullptr;
  const int32_t* weight = nullptr;
  const int32_t* groupFirst = nullptr;
  const int32_t* offsets = nullptr;
  const uint8_t* groupNear = nullptr;
  const uint16_t* byteWeights = nullptr;
};

struct ScalerKernels {
  // kScalerSourceWidth blue-green-red pixels to 32-bit ones (the fourth byte is not used).
  void (*widen)(const uint8_t* bgr, uint32_t* out);
  // Outputs [from, to) of a row widened by the same loops (padded by kScalerSourcePad
  // pixels), blended across
  // into out[from, to) as blue, green, red, 255.
  void (*across)(const uint32_t* source, const ScalerColumns& columns, int from, int to,
                 uint32_t* out);
  // Each byte of out: (upper * (256 - weight) + lower * weight + 128) / 256; weight 0-255.
  void (*down)(const uint8_t* upper, const uint8_t* lower, uint8_t* out, size_t bytes, int weight);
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

}  // namespace qe
