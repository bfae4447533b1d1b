// The 800x600 picture on a bigger (or smaller) area: the largest size that keeps its aspect
// ratio, centred, the rest black (letterbox); with sharp scaling only whole-number factors and
// nearest pixels, otherwise any factor with bilinear filtering. Pointer positions on the area
// map back to the scene pixel drawn there. Shared by the Qt host's window and the benchmarks.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/picture_scaler_kernels.h"
#include "platform/window.h"

namespace qe {

// Where the picture stands on the area, in the area's (device) pixels.
struct PicturePlacement {
  int x = 0;
  int y = 0;
  int width = kSceneWidth;
  int height = kSceneHeight;
};

// Sharp: the largest whole factor that fits (a smaller area than the scene scales down, as
// without sharp scaling).
PicturePlacement PlacePicture(int areaWidth, int areaHeight, bool sharp);

// The scene pixel drawn at area point (x, y) (fractional, in area pixels; a pixel's centre is
// at +0.5). Outside the picture the result lies outside the scene.
Point SceneAt(const PicturePlacement& placement, double x, double y);

// An area rectangle, or a scene one.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class PictureScaler {
 public:
  // Where the picture stands on the area; sharp: nearest pixels.
  void Configure(const PicturePlacement& placement, bool sharp);
  const PicturePlacement& placement() const { return placement_; }
  // The area pixels that show scene pixels of `scene`.
  PixelRect AreaOf(const PixelRect& scene) const;
  // Redraws the area pixels that show `scene` from the 800x600 blue-green-red picture `bgr`
  // (rows of kSceneStride bytes) into `area` (32-bit pixels, blue, green, red, 255, rows of
  // `areaStride` bytes). Returns the area rectangle written. The letterbox bars are the
  // caller's (they never change).
  PixelRect Scale(const uint8_t* bgr, const PixelRect& scene, uint8_t* area, int areaStride);
  // Runs the loops of `path` from now on (the fastest the processor runs unless told); every
  // path gives the same bytes. A path this build or processor lacks is refused (false).
  bool UsePath(ScalerPath path);

 private:
  // One output column or row: the first source index, the weight of the next one (0-256).
  struct Tap {
    int index = 0;
    int weight = 0;
  };
  // The AVX2 loops' columns (ScalerColumns) for `groups` groups of outputs.
  void PlanPairs(int groups);
  // The scalar loops' nearest-pixel copy (the reference the faster paths match).
  void ScaleSharpScalar(const uint8_t* bgr, int c0, int c1, int r0, int r1, uint8_t* area,
                        int areaStride);

  PicturePlacement placement_;
  bool sharp_ = false;
  bool identity_ = false;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  const ScalerKernels* kernels_ = ScalerKernelsFor(BestScalerPath());
  // The columns as the loops read them (ScalerColumns).
  std::vector<int32_t> columnIndex_;
  std::vector<int32_t> columnWeight_;
  std::vector<uint16_t> byteWeights_;
  std::vector<int32_t> pairStart_;
  std::vector<uint8_t> pairShuffles_;
  std::vector<uint16_t> pairWeights_;
  std::vector<uint8_t> pairsFit_;
  ScalerColumns plan_;
  // One source row as 32-bit pixels, and source rows scaled across (in the loops' form).
  static constexpr size_t kScaledRows = 4;
  std::vector<uint32_t> source_;
  std::array<std::vector<uint32_t>, kScaledRows> scaled_;
};

}  // namespace qe
