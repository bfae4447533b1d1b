/*
 * Blends, scales and draws 24-bit bitmaps by working out which rows and bytes may be touched and
 * handing them to the kernels from ActiveBlendKernels. Frame functions cover the area common to
 * their bitmaps, span functions trust the caller's length, and sprite functions draw into the
 * destination in place. The kernels do no clipping, so the bounds worked out here are what keeps
 * frame and sprite calls inside their bitmaps. BlendWeight is the state carried between calls:
 * BlendSpan uses the opacity that an earlier call stored.
 */
#include "gfx/mmx.h"

#include <algorithm>

#include "gfx/blend_dispatch.h"

namespace qe {

namespace {

int ClampOpacity(int opacity) {
  return std::clamp(opacity, 0, kFullOpacity);
}

// The rows and row bytes that every bitmap of a frame blend has.
struct Shared {
  int rows = 0;
  size_t bytes = 0;
};

template <typename... Bitmaps>
Shared SharedArea(const Bitmap& first, const Bitmaps&... rest) {
  const int width = std::min({first.width(), rest.width()...});
  const int height = std::min({first.height(), rest.height()...});
  return {height, static_cast<size_t>(width) * 3};
}

// One row of a masked blit: whole groups of 8 pixels through the span blend, so a group of
// 24 transparent bytes is left alone, then the last pixels byte by byte.
void MaskBlitRow(const BlendKernels& k, uint8_t* dest, const uint8_t* sprite, const uint8_t* mask,
                 int64_t width) {
  // Eight pixels are 24 bytes, or three groups. A width of 21 gives 6 groups (48 bytes) here and
  // leaves 5 pixels (15 bytes) for the byte-wise call.
  const size_t groups = static_cast<size_t>(width >> 3) * 3;
  const size_t done = groups * kBlendGroupBytes;
  k.maskSpan(dest, sprite, mask, dest, groups);
  k.maskMix(dest + done, sprite + done, mask + done, dest + done,
            static_cast<size_t>(width & 7) * 3);
}

// Where a width x height sprite placed at (x, y) lands in the destination after clipping.
struct Placement {
  int64_t destX = 0, destY = 0;  // top-left in the destination
  int64_t fromX = 0, fromY = 0;  // first sprite column and row drawn
  int64_t width = 0, height = 0;
};

// Returns false when nothing is visible, and `place` must not be used then. With x = -10 and width
// 32, drawing starts at sprite column 10 and destination column 0, 22 pixels wide. The 64-bit
// values let -x and the sums hold for any int position.
bool Clip(const Bitmap& dest, int64_t x, int64_t y, int64_t width, int64_t height,
          Placement& place) {
  place = {};
  if (x < 0) {
    place.fromX = -x;
    width += x;
    x = 0;
  }
  if (y < 0) {
    place.fromY = -y;
    height += y;
    y = 0;
  }
  // Tested after the cuts above, so a sprite wholly left of or above the destination is caught by
  // its width or height having dropped to 0 or less.
  if (x >= dest.width() || y >= dest.height() || width <= 0 || height <= 0) return false;
  place.destX = x;
  place.destY = y;
  place.width = std::min<int64_t>(width, dest.width() - x);
  place.height = std::min<int64_t>(height, dest.height() - y);
  return true;
}

void ApplyPerByte(const Bitmap& src, Bitmap& out,
                  void (*kernel)(const uint8_t*, uint8_t*, size_t, uint8_t), uint8_t c) {
  const int rows = std::min(src.height(), out.height());
  // Only whole 8-byte groups are processed. A row of 10 pixels has 30 bytes, so 24 are written and
  // the last 6 bytes of `out` keep their old values.
  const size_t groups = static_cast<size_t>(std::min(src.width(), out.width())) * 3 / 8;
  for (int y = 0; y < rows; ++y) kernel(src.Row(y), out.Row(y), groups * kBlendGroupBytes, c);
}

}  // namespace

// Clamping comes first, so the two parts always add up to kFullOpacity and neither is negative.
void SetBlendWeight(BlendWeight& weight, int opacity) {
  weight.opacity = ClampOpacity(opacity);
  weight.complement = kFullOpacity - weight.opacity;
}

// The opacity stays in `weight` afterwards, where a later BlendSpan picks it up. Parts of `out`
// beyond the common area are not written.
void CrossfadeFrames(BlendWeight& weight, const Bitmap& a, const Bitmap& b, Bitmap& out,
                     int opacity) {
  SetBlendWeight(weight, opacity);
  const BlendKernels& k = ActiveBlendKernels();
  const Shared area = SharedArea(a, b, out);
  for (int y = 0; y < area.rows; ++y)
    k.mix(a.Row(y), b.Row(y), out.Row(y), area.bytes, weight.opacity);
}

// Unlike CrossfadeFrames, this leaves the shared BlendWeight alone, so tiles can have different
// opacities without disturbing it.
void CrossfadeTile(const Bitmap& a, const Bitmap& b, Bitmap& out, int x, int y, int opacity) {
  const Shared area = SharedArea(a, b, out);
  // Widened before adding, so a tile near the largest int does not overflow. The right edge is
  // taken from the unclamped x: a tile at x = -4 loses its first 4 columns instead of shifting
  // right.
  const int64_t right = std::min<int64_t>(int64_t{x} + kCrossfadeTileWidth, area.bytes / 3);
  const int64_t bottom = std::min<int64_t>(int64_t{y} + kCrossfadeTileHeight, area.rows);
  const int64_t left = std::max(x, 0);
  const int64_t top = std::max(y, 0);
  // Must come before the casts to size_t below, where a negative width would become a huge length.
  if (left >= right || top >= bottom) return;
  const BlendKernels& k = ActiveBlendKernels();
  const size_t offset = static_cast<size_t>(left) * 3;
  const size_t bytes = static_cast<size_t>(right - left) * 3;
  const int w = ClampOpacity(opacity);
  for (int64_t row = top; row < bottom; ++row) {
    const int r = static_cast<int>(row);
    k.mix(a.Row(r) + offset, b.Row(r) + offset, out.Row(r) + offset, bytes, w);
  }
}

void BlendSpan(const BlendWeight& weight, const uint8_t* a, const uint8_t* b, uint8_t* out,
               size_t groups) {
  // The inputs go to the kernel as b, a, the reverse of CrossfadeFrames, so the same opacity acts
  // on the opposite argument. The clamp covers a weight that was not filled by SetBlendWeight.
  ActiveBlendKernels().mix(b, a, out, groups * kBlendGroupBytes, ClampOpacity(weight.opacity));
}

void BlendSpanWith(BlendWeight& weight, const uint8_t* a, const uint8_t* b, uint8_t* out,
                   size_t groups, int opacity) {
  SetBlendWeight(weight, opacity);
  BlendSpan(weight, a, b, out, groups);
}

// Takes a length in pixels rather than 8-byte groups, so it can end on any pixel. The inputs are
// swapped as in BlendSpan, and the opacity is stored too.
void BlendPixels(BlendWeight& weight, const uint8_t* a, const uint8_t* b, uint8_t* out, int opacity,
                 size_t pixels) {
  SetBlendWeight(weight, opacity);
  ActiveBlendKernels().mix(b, a, out, pixels * 3, weight.opacity);
}

void MaskBlendFrames(const Bitmap& a, const Bitmap& b, const Bitmap& mask, Bitmap& out) {
  const BlendKernels& k = ActiveBlendKernels();
  // The mask counts towards the common area, so a mask smaller than the frames limits what is
  // written.
  const Shared area = SharedArea(a, b, mask, out);
  for (int y = 0; y < area.rows; ++y) {
    k.maskMix(a.Row(y), b.Row(y), mask.Row(y), out.Row(y), area.bytes);
  }
}

void MaskBlendSpan(const uint8_t* a, const uint8_t* b, uint8_t* out, const uint8_t* mask,
                   size_t groups) {
  ActiveBlendKernels().maskSpan(a, b, mask, out, groups);
}

void ScaleFrame(const Bitmap& src, Bitmap& out, int factor) {
  // Until a blend path has been selected, `out` is left as it was.
  if (SelectedBlendPath() == BlendPath::kUnselected) return;
  const BlendKernels& k = ActiveBlendKernels();
  const Shared area = SharedArea(src, out);
  const int v = std::clamp(factor, 0, 255);
  for (int y = 0; y < area.rows; ++y) k.scale(src.Row(y), out.Row(y), area.bytes, v);
}

void AddConstant(const Bitmap& src, Bitmap& out, uint8_t c) {
  ApplyPerByte(src, out, ActiveBlendKernels().add, c);
}

void SubtractConstant(const Bitmap& src, Bitmap& out, uint8_t c) {
  ApplyPerByte(src, out, ActiveBlendKernels().subtract, c);
}

void DrawMaskedSprite(Bitmap& dest, const Bitmap& sprite, const Bitmap& mask, int x, int y) {
  Placement p;
  // The smaller of sprite and mask sets the size, so neither is read past its edge.
  if (!Clip(dest, x, y, std::min(sprite.width(), mask.width()),
            std::min(sprite.height(), mask.height()), p)) {
    return;
  }
  const BlendKernels& k = ActiveBlendKernels();
  for (int64_t r = 0; r < p.height; ++r) {
    const int from = static_cast<int>(p.fromY + r);
    MaskBlitRow(k, dest.Pixel(static_cast<int>(p.destX), static_cast<int>(p.destY + r)),
                sprite.Pixel(static_cast<int>(p.fromX), from),
                mask.Pixel(static_cast<int>(p.fromX), from), p.width);
  }
}

// The left half of `picture` holds the colours and the right half the mask. With an odd width the
// last column is not used.
void DrawSideMaskedSprite(Bitmap& dest, int x, int y, const Bitmap& picture) {
  const int half = picture.width() / 2;
  Placement p;
  if (!Clip(dest, x, y, half, picture.height(), p)) return;
  const BlendKernels& k = ActiveBlendKernels();
  for (int64_t r = 0; r < p.height; ++r) {
    const int from = static_cast<int>(p.fromY + r);
    MaskBlitRow(k, dest.Pixel(static_cast<int>(p.destX), static_cast<int>(p.destY + r)),
                picture.Pixel(static_cast<int>(p.fromX), from),
                picture.Pixel(static_cast<int>(half + p.fromX), from), p.width);
  }
}

// The colours are in rows 0 to half - 1 and their mask in the rows from half on.
void DrawStackedMaskedSprite(Bitmap& dest, int x, int y, const Bitmap& picture) {
  const int64_t width = picture.width();
  const int64_t half = picture.height() / 2;
  // There is no clipping here: a sprite that reaches even one pixel outside the destination is not
  // drawn at all.
  if (x < 0 || y < 0 || half <= 0 || width <= 0 || x + width > dest.width() ||
      y + half > dest.height()) {
    return;
  }
  const BlendKernels& k = ActiveBlendKernels();
  for (int r = 0; r < half; ++r) {
    MaskBlitRow(k, dest.Pixel(x, y + r), picture.Row(r), picture.Row(static_cast<int>(half) + r),
                width);
  }
}

}  // namespace qe
