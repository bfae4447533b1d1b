// The pixel blending primitives: every mix of pictures in the engine goes through these.
// They treat each byte of a 24-bit row alike, in groups of 8 bytes, so a mask is a coverage
// per channel. The results are exact integer formulas whatever loops run them
// (gfx/blend_dispatch.h); A and B are the first and second picture, M the mask.
//
// Opacities run 0 to 256 (256 gives the picture the opacity belongs to alone) and factors 0
// to 255; a value outside its range is held to the nearest end. Rows passed by pointer hold
// at least the bytes named; an output row is either one of the input rows or apart from all.
// The bitmap forms work on the rows and columns their bitmaps share.
#pragma once
#include <cstddef>
#include <cstdint>

#include "gfx/bitmap.h"

namespace qe {

inline constexpr int kFullOpacity = 256;
inline constexpr int kBlendGroupBytes = 8;
inline constexpr int kCrossfadeTileWidth = 80;
inline constexpr int kCrossfadeTileHeight = 60;

// The current constant opacity of BlendSpan and its complement. The frame and span blends
// that take an opacity of their own leave it here too.
struct BlendWeight {
  int opacity = 0;
  int complement = kFullOpacity;
};

void SetBlendWeight(BlendWeight& weight, int opacity);

// out = (A x opacity + B x (256 - opacity)) >> 8 over whole frames; sets the weight.
void CrossfadeFrames(BlendWeight& weight, const Bitmap& a, const Bitmap& b, Bitmap& out,
                     int opacity);
// The same formula on the 80 x 60 tile with its top-left at (x, y), clipped to the frames.
void CrossfadeTile(const Bitmap& a, const Bitmap& b, Bitmap& out, int x, int y, int opacity);

// out = (B x a + A x (256 - a)) >> 8 over `groups` groups, a the current weight.
void BlendSpan(const BlendWeight& weight, const uint8_t* a, const uint8_t* b, uint8_t* out,
               size_t groups);
// The same with its own opacity, which becomes the current weight.
void BlendSpanWith(BlendWeight& weight, const uint8_t* a, const uint8_t* b, uint8_t* out,
                   size_t groups, int opacity);
// The same over pixels x 3 bytes, any count.
void BlendPixels(BlendWeight& weight, const uint8_t* a, const uint8_t* b, uint8_t* out, int opacity,
                 size_t pixels);

// out = (A x (255 - M) + B x M) >> 8 over whole frames; `mask` may be `out`.
void MaskBlendFrames(const Bitmap& a, const Bitmap& b, const Bitmap& mask, Bitmap& out);
// The same per group, except that a group whose 8 mask bytes are all 0 copies A unchanged
// (a mask byte 0 beside a non-zero one still gives (A x 255) >> 8).
void MaskBlendSpan(const uint8_t* a, const uint8_t* b, uint8_t* out, const uint8_t* mask,
                   size_t groups);

// out = (src x factor) >> 8. Does nothing until start-up has chosen the blend path.
void ScaleFrame(const Bitmap& src, Bitmap& out, int factor);
// out = min(255, src + c) and max(0, src - c), each row's whole groups only.
void AddConstant(const Bitmap& src, Bitmap& out, uint8_t c);
void SubtractConstant(const Bitmap& src, Bitmap& out, uint8_t c);

// Masked blits, D' = (D x (255 - M) + S x M) >> 8, clipped to the destination. Each row is
// blended in whole groups of 8 pixels with MaskBlendSpan (so transparent groups stay
// untouched) and the last (width & 7) pixels byte by byte.
// Sprite and mask are separate pictures; a size they do not share is not drawn.
void DrawMaskedSprite(Bitmap& dest, const Bitmap& sprite, const Bitmap& mask, int x, int y);
// The image is the left half of the picture and its mask the right half.
void DrawSideMaskedSprite(Bitmap& dest, int x, int y, const Bitmap& picture);
// The image is the top half of the picture and its mask the bottom half. Not clipped: a
// sprite that does not lie wholly inside the destination is not drawn at all.
void DrawStackedMaskedSprite(Bitmap& dest, int x, int y, const Bitmap& picture);

}  // namespace qe
