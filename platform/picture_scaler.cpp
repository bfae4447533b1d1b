#include "platform/picture_scaler.h"

#include <algorithm>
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
  source_.assign(kSceneWidth + 1, 0);
  upper_.assign(static_cast<size_t>(std::max(placement.width, 0)), 0);
  lower_.assign(upper_.size(), 0);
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

void PictureScaler::ScaleRowHorizontally(const uint8_t* bgrRow, int from, int to, uint32_t* out) {
  // The row as 32-bit pixels first, so that each blend below takes red and blue in one
  // multiply and green in another. Only the source pixels the outputs read: a small present
  // (the click-wait mark) scales a few dozen columns, not the whole row.
  const int first = columns_[from].index;
  const int last = std::min(columns_[to - 1].index + 1, kSceneWidth - 1);
  for (int x = first; x <= last; ++x) {
    const uint8_t* p = bgrRow + x * 3;
    source_[x] = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16;
  }
  source_[kSceneWidth] = source_[kSceneWidth - 1];
  for (int i = from; i < to; ++i) {
    const Tap t = columns_[i];
    const uint32_t a = source_[t.index], b = source_[t.index + 1];
    const uint32_t wb = static_cast<uint32_t>(t.weight), wa = kWeightOne - wb;
    const uint32_t rb = (((a & 0xff00ff) * wa + (b & 0xff00ff) * wb + 0x800080) >> 8) & 0xff00ff;
    const uint32_t g = (((a & 0xff00) * wa + (b & 0xff00) * wb + 0x8000) >> 8) & 0xff00;
    out[i] = 0xff000000u | rb | g;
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
  if (sharp_) {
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
    return out;
  }
  // Bilinear: each source row is scaled across once into the two-row cache, then every output
  // row blends the pair around it byte by byte.
  int upperIndex = -1, lowerIndex = -1;
  auto scaleInto = [&](std::vector<uint32_t>& row, int index) {
    ScaleRowHorizontally(bgr + static_cast<size_t>(index) * kSceneStride, c0, c1, row.data());
  };
  const size_t count = static_cast<size_t>(c1 - c0) * 4;
  for (int r = r0; r < r1; ++r) {
    const Tap t = rows_[r];
    if (upperIndex != t.index) {
      if (lowerIndex == t.index) {
        upper_.swap(lower_);
        std::swap(upperIndex, lowerIndex);
      } else {
        scaleInto(upper_, t.index);
        upperIndex = t.index;
      }
    }
    uint8_t* d = areaRow(r) + static_cast<size_t>(c0) * 4;
    const uint8_t* a = reinterpret_cast<const uint8_t*>(upper_.data() + c0);
    if (t.weight == 0) {
      std::memcpy(d, a, count);
      continue;
    }
    if (lowerIndex != t.index + 1) {
      scaleInto(lower_, t.index + 1);
      lowerIndex = t.index + 1;
    }
    const uint8_t* b = reinterpret_cast<const uint8_t*>(lower_.data() + c0);
    const uint16_t wb = static_cast<uint16_t>(t.weight), wa = kWeightOne - wb;
    for (size_t j = 0; j < count; ++j) {
      // At most 255 x 256 + 128: the sum fits 16 bits, so the loop runs on 16-bit lanes.
      d[j] = static_cast<uint8_t>(static_cast<uint16_t>(a[j] * wa + b[j] * wb + 128) >> 8);
    }
  }
  return out;
}

}  // namespace qe
