// The glyph cell loops: the reference gives the formula's bytes with its group rule, and every
// vector path gives the reference's bytes on random cells, rows and step ranges.
#include "gfx/cell_kernels.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gfx/blend_dispatch.h"

namespace qe {
namespace {

struct NamedKernels {
  const char* name;
  const CellKernels* kernels;
};

// Lists only the paths that BlendPathAvailable reports, so the caller never runs a loop the
// machine lacks. The list may be empty.
std::vector<NamedKernels> VectorKernels() {
  std::vector<NamedKernels> out;
  if (BlendPathAvailable(BlendPath::kSse2)) out.push_back({"SSE2", Sse2CellKernels()});
  if (BlendPathAvailable(BlendPath::kAvx2)) out.push_back({"AVX2", Avx2CellKernels()});
  return out;
}

TEST(CellKernels, TheReferenceBlendsWholeGroupsCountedFromTheCellsFirstByte) {
  // Pixel 2 (bytes 6 to 8) alone has a weight: groups 0 and 1 (bytes 0 to 15) are blended,
  // their other bytes with weight 0, which still gives (200 x 255) >> 8 = 199; the rest stays.
  struct Case {
    const char* what;
    int firstStep, endStep;
    // A weighted byte gives (200 x 127 + 100 x 128) >> 8 = 38200 >> 8 = 149, which tells it apart
    // from both 199 and 200.
    int weighted, darkened, untouched;  // bytes 6-8, the rest of bytes 0-15, bytes 16 on
  } const cases[] = {
      {"all steps", 0, kCellSteps, (200 * 127 + 100 * 128) >> 8, 199, 200},
      {"the first step alone", 0, 1, (200 * 127 + 100 * 128) >> 8, 199, 200},
      {"steps after the weight", 1, kCellSteps, 200, 200, 200},
  };
  const std::vector<uint8_t> colour(kCellRowBytes, 100);
  std::vector<uint8_t> weights(kCellPixels, 0);
  // Weights count pixels while colours count bytes. Pixel 2 is chosen because its bytes 6 to 8
  // straddle the edge between groups 0 and 1, so one weight brings in both.
  weights[2] = 128;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // blendRows changes the row in place, so each case needs a fresh one.
    std::vector<uint8_t> row(kCellRowBytes, 200);
    ScalarCellKernels().blendRows(row.data(), kCellRowBytes, colour.data(), weights.data(), 1,
                                  c.firstStep, c.endStep);
    for (int b = 0; b < kCellRowBytes; ++b) {
      const int want = b >= 6 && b <= 8 ? c.weighted : b < 16 ? c.darkened : c.untouched;
      ASSERT_EQ(row[b], want) << "byte " << b;
    }
  }
}

// Weights in runs: 0, 255, random, and 0 but for a lone pixel, so that whole steps, whole
// groups and groups with one weighted byte all occur.
std::vector<uint8_t> RandomWeights(size_t rows, std::mt19937& rng) {
  std::vector<uint8_t> w(rows * kCellPixels);
  // The inner loop advances i, and a run is at least one long, so this ends. Runs ignore row ends
  // and may carry on into the next row.
  for (size_t i = 0; i < w.size();) {
    const unsigned kind = rng() % 4;
    const size_t run = 1 + rng() % 12;
    for (size_t j = 0; j < run && i < w.size(); ++j, ++i) {
      w[i] = kind == 0   ? 0
             : kind == 1 ? 255
             : kind == 2 ? static_cast<uint8_t>(rng())
                         : static_cast<uint8_t>(j == 0 ? 1 + rng() % 255 : 0);
    }
  }
  return w;
}

TEST(CellKernels, VectorLoopsGiveTheReferenceBytes) {
  const auto paths = VectorKernels();
  // With no paths the loop below would compare nothing and still pass.
  ASSERT_FALSE(paths.empty()) << "no vector path in this build";
  // The fixed seed repeats the same trials on each run. The paths share one generator, so the
  // second path's data depends on the first having run.
  std::mt19937 rng(34);
  // Room behind the last row, where a stray write shows up. The copy source needs it too: with
  // five rows it ends up to 3 + 4 x 4 = 19 bytes past rows * stride.
  constexpr size_t kSlack = 40;
  for (const NamedKernels& path : paths) {
    for (int trial = 0; trial < 60; ++trial) {
      const size_t rows = 1 + rng() % 5;
      const size_t stride = kCellRowBytes + rng() % 20;
      // Shifts the first row by 0 to 7 bytes, so rows also start at unaligned addresses.
      const size_t offset = rng() % 8;
      const bool black = trial % 3 == 0;
      std::vector<uint8_t> colour(kCellRowBytes, 0);
      if (!black) {
        for (uint8_t& v : colour) v = static_cast<uint8_t>(rng());
      }
      const std::vector<uint8_t> weights = RandomWeights(rows, rng);
      std::vector<uint8_t> frame(offset + rows * stride + kSlack);
      for (uint8_t& v : frame) v = static_cast<uint8_t>(rng());
      for (int first = 0; first <= kCellSteps; ++first) {
        // Starting at first includes the empty range, where the vector loop must also match the
        // reference.
        for (int end = first; end <= kCellSteps; ++end) {
          SCOPED_TRACE(std::string(path.name) + " trial " + std::to_string(trial) + " steps " +
                       std::to_string(first) + "-" + std::to_string(end));
          // Both sides start from the same random bytes, because blending reads what it
          // overwrites.
          std::vector<uint8_t> want = frame, got = frame;
          ScalarCellKernels().blendRows(want.data() + offset, stride, colour.data(), weights.data(),
                                        rows, first, end);
          path.kernels->blendRows(got.data() + offset, stride, colour.data(), weights.data(), rows,
                                  first, end);
          // Compares the whole buffer, so the gaps between rows and the slack must match as well.
          ASSERT_EQ(got, want);
        }
      }
      std::vector<uint8_t> want(offset + rows * stride + kSlack), got = want;
      // The source starts at byte 3 with a stride four bytes longer than the destination's, so a
      // loop that mixes up the two strides goes wrong from the second row.
      ScalarCellKernels().copyRows(want.data() + offset, stride, frame.data() + 3, stride + 4,
                                   rows);
      path.kernels->copyRows(got.data() + offset, stride, frame.data() + 3, stride + 4, rows);
      ASSERT_EQ(got, want) << path.name << " copy, trial " << trial;
    }
  }
}

TEST(CellKernels, TheLoopsInUseFollowTheSelectedBlendPath) {
  // The selection outlives this test, so it is saved here and put back at the end.
  const BlendPath saved = SelectedBlendPath();
  const struct {
    BlendPath path;
    const CellKernels* kernels;
  } cases[] = {{BlendPath::kScalar, &ScalarCellKernels()},
               {BlendPath::kSse2, Sse2CellKernels()},
               {BlendPath::kAvx2, Avx2CellKernels()}};
  for (const auto& c : cases) {
    // A path that cannot be selected is skipped, not counted as a failure.
    if (!SelectBlendPath(c.path)) continue;
    // Compares addresses, so each getter must return the same object on every call. EXPECT rather
    // than ASSERT lets a mismatch still reach the restore below.
    EXPECT_EQ(&ActiveCellKernels(), c.kernels) << BlendPathName(c.path);
  }
  SelectBlendPath(saved);
}

}  // namespace
}  // namespace qe
