#include "text/glyph_cells.h"

#include <algorithm>

#include "gfx/mmx.h"

namespace qe {

uint16_t GlyphCodeAt(const char* bytes, size_t length) {
  if (length == 0) return 0;
  const auto lead = static_cast<uint8_t>(bytes[0]);
  if ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) {
    const uint8_t trail = length > 1 ? static_cast<uint8_t>(bytes[1]) : 0;
    return static_cast<uint16_t>(lead << 8 | trail);
  }
  return lead;
}

void PlaceGlyph(const GlyphImage& glyph, int ascent, GlyphCell& cell) {
  if (glyph.width <= 0 || glyph.height <= 0 || glyph.stride < glyph.width ||
      glyph.levels.size() < static_cast<size_t>(glyph.stride) * glyph.height) {
    return;
  }
  // Positions in 64 bits: the metrics come from a font file.
  const int64_t top = int64_t{ascent} - glyph.originY + 2;
  for (int j = 0; j < glyph.height; ++j) {
    const int64_t r = top + j;
    if (r < 0 || r >= kGlyphCellHeight) continue;
    const uint8_t* src = glyph.levels.data() + static_cast<size_t>(j) * glyph.stride;
    for (int k = 0; k < glyph.width; ++k) {
      const int64_t c = int64_t{glyph.originX} + k;
      if (c < 0 || c >= kGlyphCellWidth) continue;
      cell[static_cast<size_t>(r * kGlyphCellWidth + c)] = CoverageFromLevel(src[k]);
    }
  }
}

void PlaceImageGlyph(const Bitmap& image, GlyphCell& cell) {
  const int rows = std::min(image.height(), kImageGlyphSide);
  const int columns = std::min(image.width(), kImageGlyphSide);
  for (int j = 0; j < rows; ++j) {
    const uint8_t* src = image.Row(j);
    for (int k = 0; k < columns; ++k) cell[(j + 2) * kGlyphCellWidth + k + 2] = src[k * 3];
  }
}

void ComputeShadow(const GlyphCell& cov, GlyphCell& shadow) {
  shadow.fill(0);
  constexpr int w = kGlyphCellWidth;
  for (int r = 1; r <= kGlyphCellHeight - 2; ++r) {
    for (int c = 1; c <= kGlyphCellWidth - 2; ++c) {
      const int sum =
          cov[(r - 1) * w + c] + cov[r * w + c - 1] + cov[r * w + c + 1] + cov[(r + 1) * w + c];
      // Row r + 1 ends at 35, the last row of the cell.
      shadow[(r + 1) * w + c] = static_cast<uint8_t>(sum >> 2);
    }
  }
}

GlyphColourRow ColourRow(TextRgb colour) {
  GlyphColourRow row{};
  for (int i = 0; i < kGlyphCellWidth; ++i) {
    row[i * 3] = colour.b;
    row[i * 3 + 1] = colour.g;
    row[i * 3 + 2] = colour.r;
  }
  return row;
}

void BlendGlyphCell(Bitmap& frame, const GlyphCell& cell, const GlyphColourRow& colour, int x,
                    int y) {
  // The cell's bytes that lie inside the frame's columns.
  const int64_t first = std::max<int64_t>(0, -int64_t{x}) * 3;
  const int64_t last = std::min<int64_t>(kGlyphCellWidth, int64_t{frame.width()} - x) * 3;
  if (first >= last) return;
  for (int r = 0; r < kGlyphCellHeight; ++r) {
    uint8_t* row = frame.Row(y + r);
    if (!row) break;  // rows are drawn from the top while they lie inside the frame
    uint8_t mask[kGlyphRowBytes];
    const uint8_t* weights = cell.data() + r * kGlyphCellWidth;
    for (int i = 0; i < kGlyphCellWidth; ++i) {
      mask[i * 3] = mask[i * 3 + 1] = mask[i * 3 + 2] = weights[i];
    }
    // Byte b of the cell lies over byte x * 3 + b of the row, for b in [first, last). Whole
    // groups go through the blend primitive; a group cut by the frame's edge gets the same
    // formula on its bytes inside.
    auto at = [&](int64_t b) { return row + (int64_t{x} * 3 + b); };
    const int64_t whole_first =
        (first + kBlendGroupBytes - 1) / kBlendGroupBytes * kBlendGroupBytes;
    const int64_t whole_last = last / kBlendGroupBytes * kBlendGroupBytes;
    if (whole_first < whole_last) {
      MaskBlendSpan(at(whole_first), colour.data() + whole_first, at(whole_first),
                    mask + whole_first, static_cast<size_t>((whole_last - whole_first) / 8));
    }
    auto cut_group = [&](int64_t g) {
      if (std::all_of(mask + g, mask + g + kBlendGroupBytes, [](uint8_t m) { return m == 0; }))
        return;
      for (int64_t b = std::max(g, first); b < std::min(g + kBlendGroupBytes, last); ++b) {
        *at(b) = static_cast<uint8_t>((*at(b) * (255 - mask[b]) + colour[b] * mask[b]) >> 8);
      }
    };
    if (whole_first > whole_last) {
      cut_group(whole_last);  // first and last inside one group
    } else {
      if (first < whole_first) cut_group(whole_first - kBlendGroupBytes);
      if (whole_last < last) cut_group(whole_last);
    }
  }
}

const GlyphCell* GlyphCache::Find(uint16_t code) const {
  for (const Entry& e : entries_) {
    if (e.code == code) return &e.cell;
  }
  return nullptr;
}

bool GlyphCache::Add(uint16_t code, const GlyphCell& cell) {
  if (entries_.size() >= kGlyphCacheCapacity) return false;
  entries_.push_back({code, cell});
  return true;
}

}  // namespace qe
