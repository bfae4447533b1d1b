#include "platform/picture_scaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace qe {

namespace {

constexpr int kWeightOne = 256;

// The larger of two sizes that keep the scene's 4:3 shape within width x height.
PicturePlacement Fit(int width, int height) {
  PicturePlacement p;
  const int64_t w = width, h = height;
  if (w * kSceneHeight <= h * kSceneWidth) {
    p.width = width;
    p.height = static_cast<int>(std::min<int64_t>(h, (w * kSceneHeight) / kSceneWidth));
  } else {
    p.height = height;
    p.width = static_cast<int>(std::min<int64_t>(w, (h * kSceneWidth) / kSceneHeight));
  }
  return p;
}

// Output pixel i of `size` over `source` pixels: the pixel under its centre (nearest), or the
// pair around its centre's position in the source and the share of the second (bilinear).
std::vector<int> NearestIndex(int size, int source) {
  std::vector<int> index(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) {
    index[i] = static_cast<int>((int64_t{2} * i + 1) * source / (int64_t{2} * size));
  }
  return index;
}

}  // namespace

PicturePlacement PlacePicture(int areaWidth, int areaHeight, bool sharp) {
  if (areaWidth <= 0 || areaHeight <= 0) return {0, 0, 0, 0};
  PicturePlacement p;
  const int whole = std::min(areaWidth / kSceneWidth, areaHeight / kSceneHeight);
  if (sharp && whole >= 1) {
    p.width = kSceneWidth * whole;
    p.height = kSceneHeight * whole;
  } else {
    p = Fit(areaWidth, areaHeight);
  }
  p.x = (areaWidth - p.width) / 2;
  p.y = (areaHeight - p.height) / 2;
  return p;
}

Point SceneAt(const PicturePlacement& placement, double x, double y) {
  if (placement.width <= 0 || placement.height <= 0) return {-1, -1};
  const double sx = (x - placement.x) * kSceneWidth / placement.width;
  const double sy = (y - placement.y) * kSceneHeight / placement.height;
  return {static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy))};
}

void PictureScaler::Configure(const PicturePlacement& placement, bool sharp) {
  placement_ = placement;
  sharp_ = sharp;
  identity_ = placement.width == kSceneWidth && placement.height == kSceneHeight;
  auto taps = [sharp](int size, int source) {
    std::vector<Tap> taps(static_cast<size_t>(std::max(size, 0)));
    if (sharp) {
      std::vector<int> index = NearestIndex(size, source);
      for (int i = 0; i < size; ++i) taps[i] = {index[i], 0};
      return taps;
    }
    for (int i = 0; i < size; ++i) {
      // The centre of output pixel i in source pixels, less half a pixel, in 1/256ths.
      const int64_t num = (int64_t{2} * i + 1) * source - size;
      const int64_t at = num <= 0 ? 0 : num * kWeightOne / (int64_t{2} * size);
      Tap tap{static_cast<int>(at / kWeightOne), static_cast<int>(at % kWeightOne)};
      if (tap.index >= source - 1) tap = {source - 1, 0};
      taps[i] = tap;
    }
    return taps;
  };
  columns_ = taps(placement.width, kSceneWidth);
  rows_ = taps(placement.height, kSceneHeight);
  // The columns in the loops' form, the last group padded with repeats of the last output.
  const int width = std::max(placement.width, 0);
  const int groups = (width + kScalerGroup - 1) / kScalerGroup;
  const size_t padded = static_cast<size_t>(groups) * kScalerGroup;
  columnIndex_.assign(padded, 0);
  columnWeight_.assign(padded, 0);
  byteWeights_.assign(padded * 4, 0);
  for (size_t i = 0; i < padded; ++i) {
    const Tap t = columns_[std::min(i, static_cast<size_t>(width) - 1)];
    columnIndex_[i] = t.index;
    columnWeight_[i] = t.weight;
    for (size_t k = 0; k < 4; ++k) byteWeights_[i * 4 + k] = static_cast<uint16_t>(t.weight * 128);
  }
  PlanPairs(groups);
  plan_.index = columnIndex_.data();
  plan_.weight = columnWeight_.data();
  plan_.byteWeights = byteWeights_.data();
  plan_.pairStart = pairStart_.data();
  plan_.pairShuffles = pairShuffles_.data();
  plan_.pairWeights = pairWeights_.data();
  plan_.pairsFit = pairsFit_.data();
  source_.assign(kScalerWidenedPixels, 0);
  for (std::vector<uint32_t>& row : scaled_) row.assign(padded, 0);
}

void PictureScaler::PlanPairs(int groups) {
  // The first output of each pair, by vector and half (see ScalerColumns).
  constexpr int kPairFirst[2][2] = {{0, 4}, {2, 6}};
  constexpr uint8_t kZero = 0x80;  // a shuffle index that gives 0
  pairStart_.assign(static_cast<size_t>(groups) * 4, 0);
  pairShuffles_.assign(static_cast<size_t>(groups) * 64, kZero);
  pairWeights_.assign(static_cast<size_t>(groups) * 32, 0);
  pairsFit_.assign(static_cast<size_t>(groups), 1);
  for (size_t g = 0; g < static_cast<size_t>(groups); ++g) {
    for (size_t v = 0; v < 2; ++v) {
      for (size_t half = 0; half < 2; ++half) {
        const size_t first = g * kScalerGroup + static_cast<size_t>(kPairFirst[v][half]);
        // Sixteen bytes that lie within the row: at the row's end they start before the pair.
        const int start = std::min(columnIndex_[first] * 3, kSceneStride - 16);
        pairStart_[g * 4 + v * 2 + half] = start;
        for (size_t slot = 0; slot < 2; ++slot) {
          const size_t i = first + slot;
          const int a = columnIndex_[i] * 3 - start;
          const int weight = columnWeight_[i];
          // The pixel's three bytes within the sixteen, and the next pixel's too where it
          // counts (weight 0 takes the pixel's own bytes for it).
          if (a + 2 >= 16 || (weight != 0 && a + 3 + 2 >= 16)) pairsFit_[g] = 0;
          const int next = weight != 0 ? a + 3 : a;
          const size_t lane = half * 8 + slot * 4;
          for (size_t c = 0; c < 4; ++c) {
            uint8_t* pick = &pairShuffles_[g * 64 + v * 32 + (lane + c) * 2];
            if (c < 3) {
              pick[0] = static_cast<uint8_t>((a + static_cast<int>(c)) & 15);
              pick[1] = static_cast<uint8_t>((next + static_cast<int>(c)) & 15);
            }
            pairWeights_[g * 32 + v * 16 + lane + c] = static_cast<uint16_t>(weight * 128);
          }
        }
      }
    }
  }
}

bool PictureScaler::UsePath(ScalerPath path) {
  const ScalerKernels* kernels = ScalerKernelsFor(path);
  if (!kernels) return false;
  kernels_ = kernels;
  return true;
}

PixelRect PictureScaler::AreaOf(const PixelRect& scene) const {
  // The outputs that read a source pixel in [from, to): their first index lies in
  // [from - 1, to) (a bilinear output also reads the next pixel).
  auto span = [this](const std::vector<Tap>& taps, int from, int to) {
    const int reach = sharp_ ? 0 : 1;
    auto first = std::partition_point(taps.begin(), taps.end(),
                                      [&](const Tap& t) { return t.index < from - reach; });
    auto last = std::partition_point(first, taps.end(), [&](const Tap& t) { return t.index < to; });
    return std::pair<int, int>(static_cast<int>(first - taps.begin()),
                               static_cast<int>(last - taps.begin()));
  };
  const int x0 = std::clamp(scene.x, 0, kSceneWidth);
  const int y0 = std::clamp(scene.y, 0, kSceneHeight);
  const int x1 = std::clamp(scene.x + std::max(scene.width, 0), x0, kSceneWidth);
  const int y1 = std::clamp(scene.y + std::max(scene.height, 0), y0, kSceneHeight);
  const auto [c0, c1] = span(columns_, x0, x1);
  const auto [r0, r1] = span(rows_, y0, y1);
  if (c0 >= c1 || r0 >= r1) return {placement_.x, placement_.y, 0, 0};
  return {placement_.x + c0, placement_.y + r0, c1 - c0, r1 - r0};
}

void PictureScaler::ScaleSharpScalar(const uint8_t* bgr, int c0, int c1, int r0, int r1,
                                     uint8_t* area, int areaStride) {
  auto areaRow = [&](int r) {
    return area + static_cast<size_t>(placement_.y + r) * areaStride +
           static_cast<size_t>(placement_.x) * 4;
  };
  int previous = -1;
  for (int r = r0; r < r1; ++r) {
    uint8_t* d = areaRow(r);
    if (rows_[r].index == previous) {
      // A row repeated by the scale: the one above, copied.
      std::memcpy(d + c0 * 4, areaRow(r - 1) + c0 * 4, static_cast<size_t>(c1 - c0) * 4);
      continue;
    }
    previous = rows_[r].index;
    const uint8_t* s = bgr + static_cast<size_t>(previous) * kSceneStride;
    for (int i = c0; i < c1; ++i) {
      const uint8_t* p = s + columns_[i].index * 3;
      d[i * 4 + 0] = p[0];
      d[i * 4 + 1] = p[1];
      d[i * 4 + 2] = p[2];
      d[i * 4 + 3] = 255;
    }
  }
}

PixelRect PictureScaler::Scale(const uint8_t* bgr, const PixelRect& scene, uint8_t* area,
                               int areaStride) {
  const PixelRect out = AreaOf(scene);
  if (out.width <= 0 || out.height <= 0) return out;
  const int c0 = out.x - placement_.x, c1 = c0 + out.width;
  const int r0 = out.y - placement_.y, r1 = r0 + out.height;
  auto areaRow = [&](int r) {
    return area + static_cast<size_t>(placement_.y + r) * areaStride +
           static_cast<size_t>(placement_.x) * 4;
  };
  if (identity_) {
    for (int r = r0; r < r1; ++r) {
      const uint8_t* s = bgr + static_cast<size_t>(r) * kSceneStride;
      uint8_t* d = areaRow(r);
      for (int i = c0; i < c1; ++i) {
        d[i * 4 + 0] = s[i * 3 + 0];
        d[i * 4 + 1] = s[i * 3 + 1];
        d[i * 4 + 2] = s[i * 3 + 2];
        d[i * 4 + 3] = 255;
      }
    }
    return out;
  }
  if (sharp_ && kernels_ == &ScalarScalerKernels()) {
    ScaleSharpScalar(bgr, c0, c1, r0, r1, area, areaStride);
    return out;
  }
  const int g0 = c0 / kScalerGroup, g1 = (c1 + kScalerGroup - 1) / kScalerGroup;
  auto bgrRow = [bgr](int index) { return bgr + static_cast<size_t>(index) * kSceneStride; };
  auto bytes = [](std::vector<uint32_t>& row) { return reinterpret_cast<uint8_t*>(row.data()); };
  if (sharp_) {
    // Nearest pixels are blends of weight 0: each source row scaled across once, then put
    // into every output row that repeats it.
    std::vector<uint32_t>& row = scaled_[0];
    int previous = -1;
    for (int r = r0; r < r1; ++r) {
      if (rows_[r].index != previous) {
        previous = rows_[r].index;
        kernels_->across(bgrRow(previous), plan_, g0, g1, row.data(), source_.data());
      }
      kernels_->down(bytes(row), bytes(row), 0, c0, c1, areaRow(r));
    }
    return out;
  }
  // Bilinear: each source row is scaled across once into the cache of scaled rows (two at a
  // time where the loops can, when the next one is read too), then every output row blends
  // the pair around it byte by byte.
  std::array<int, kScaledRows> held;
  held.fill(-1);
  // Whether an output row from r on reads source row `index` (a row reads its index, and the
  // next one where it blends them).
  auto read = [&](int r, int index) {
    for (; r < r1 && rows_[r].index <= index; ++r) {
      if (rows_[r].index == index || (rows_[r].index + 1 == index && rows_[r].weight != 0)) {
        return true;
      }
    }
    return false;
  };
  // The scaled row `index` for output row r, leaving the one of source row `keep` (if any)
  // cached.
  auto fetch = [&](int r, int index, int keep) -> uint8_t* {
    for (size_t k = 0; k < held.size(); ++k) {
      if (held[k] == index) return bytes(scaled_[k]);
    }
    // The rows behind go first (the output rows only move down the source).
    auto freeSlot = [&](size_t other) {
      size_t best = held.size();
      for (size_t k = 0; k < held.size(); ++k) {
        if (k == other || (keep >= 0 && held[k] == keep)) continue;
        if (best == held.size() || held[k] < held[best]) best = k;
      }
      return best;
    };
    const size_t slot = freeSlot(held.size());
    held[slot] = index;
    if (kernels_->acrossTwo && index + 1 < kSceneHeight && read(r, index + 1)) {
      const size_t next = freeSlot(slot);
      held[next] = index + 1;
      kernels_->acrossTwo(bgrRow(index), bgrRow(index + 1), plan_, g0, g1, scaled_[slot].data(),
                          scaled_[next].data(), source_.data());
    } else {
      kernels_->across(bgrRow(index), plan_, g0, g1, scaled_[slot].data(), source_.data());
    }
    return bytes(scaled_[slot]);
  };
  for (int r = r0; r < r1; ++r) {
    const Tap t = rows_[r];
    const uint8_t* upper = fetch(r, t.index, -1);
    if (t.weight == 0) {
      kernels_->down(upper, upper, 0, c0, c1, areaRow(r));
      continue;
    }
    const uint8_t* lower = fetch(r, t.index + 1, t.index);
    if (r + 1 < r1 && rows_[r + 1].index == t.index && rows_[r + 1].weight != 0) {
      // The next output row blends the same pair.
      kernels_->downTwice(upper, lower, t.weight, rows_[r + 1].weight, c0, c1, areaRow(r),
                          areaRow(r + 1));
      ++r;
      continue;
    }
    kernels_->down(upper, lower, t.weight, c0, c1, areaRow(r));
  }
  return out;
}

}  // namespace qe
