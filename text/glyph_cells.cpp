#include "text/glyph_cells.h"

#include <algorithm>

#include "gfx/cell_kernels.h"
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

GlyphMask MaskOfCell(const GlyphCell& cell) {
  GlyphMask mask;
  int firstGroup = kGlyphRowBytes / kBlendGroupBytes, endGroup = 0;
  mask.weights = cell;
  for (int r = 0; r < kGlyphCellHeight; ++r) {
    const uint8_t* weights = cell.data() + r * kGlyphCellWidth;
    bool inked = false;
    for (int i = 0; i < kGlyphCellWidth; ++i) {
      if (weights[i] == 0) continue;
      inked = true;
      firstGroup = std::min(firstGroup, i * 3 / kBlendGroupBytes);
      endGroup = std::max(endGroup, (i * 3 + 2) / kBlendGroupBytes + 1);
    }
    if (!inked) continue;
    if (mask.endRow == 0) mask.firstRow = r;
    mask.endRow = r + 1;
  }
  if (mask.endRow > 0) {
    mask.firstGroup = firstGroup;
    mask.endGroup = endGroup;
  }
  return mask;
}

CachedGlyph MakeCachedGlyph(const GlyphCell& coverage) {
  CachedGlyph glyph;
  GlyphCell shadow{};
  ComputeShadow(coverage, shadow);
  glyph.coverageMask = MaskOfCell(coverage);
  glyph.shadowMask = MaskOfCell(shadow);
  return glyph;
}

void BlendGlyphCell(Bitmap& frame, const GlyphCell& cell, const GlyphColourRow& colour, int x,
                    int y) {
  BlendGlyphMask(frame, MaskOfCell(cell), colour, x, y);
}

void BlendGlyphMask(Bitmap& frame, const GlyphMask& cellMask, const GlyphColourRow& colour, int x,
                    int y) {
  // Rows are drawn from the top while they lie inside the frame: a cell that starts above it
  // draws nothing. Rows and groups without weight leave the frame as it is.
  if (cellMask.firstRow >= cellMask.endRow || y < 0 || y >= frame.height()) return;
  const int endRow =
      static_cast<int>(std::min<int64_t>(cellMask.endRow, int64_t{frame.height()} - y));
  if (cellMask.firstRow >= endRow) return;
  // The cell's bytes that lie inside the frame's columns.
  const int64_t first = std::max<int64_t>(0, -int64_t{x}) * 3;
  const int64_t last = std::min<int64_t>(kGlyphCellWidth, int64_t{frame.width()} - x) * 3;
  if (first >= last) return;
  if (first == 0 && last == kGlyphRowBytes) {
    // The whole width inside: one blend over the inked rows and groups, the groups rounded out
    // to whole steps of the cell loops (the groups added are empty).
    static_assert(kGlyphCellWidth == kCellPixels);
    constexpr int kGroupsPerStep = kCellStepBytes / kBlendGroupBytes;
    ActiveCellKernels().blendRows(frame.Row(y + cellMask.firstRow) + static_cast<size_t>(x) * 3,
                                  static_cast<size_t>(frame.stride()), colour.data(),
                                  cellMask.weights.data() + cellMask.firstRow * kGlyphCellWidth,
                                  static_cast<size_t>(endRow - cellMask.firstRow),
                                  cellMask.firstGroup / kGroupsPerStep,
                                  (cellMask.endGroup + kGroupsPerStep - 1) / kGroupsPerStep);
    return;
  }
  for (int r = cellMask.firstRow; r < endRow; ++r) {
    uint8_t* row = frame.Row(y + r);
    // The row's weights spread to one per byte.
    std::array<uint8_t, kGlyphRowBytes> spread;
    for (int b = 0; b < kGlyphRowBytes; ++b) {
      spread[b] = cellMask.weights[r * kGlyphCellWidth + b / 3];
    }
    const uint8_t* mask = spread.data();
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

const GlyphCache::Entry* GlyphCache::FindEntry(uint16_t code) const {
  for (size_t s = SlotOf(code);; s = (s + 1) & (kSlots - 1)) {
    const uint16_t slot = slots_[s];
    if (slot == 0) return nullptr;
    const Entry& e = entries_[slot - 1];
    if (e.code == code) return &e;
  }
}

const GlyphCell* GlyphCache::Find(uint16_t code) const {
  const Entry* e = FindEntry(code);
  return e ? &e->glyph->coverageMask.weights : nullptr;
}

GlyphRef GlyphCache::FindGlyph(uint16_t code) const {
  const Entry* e = FindEntry(code);
  return e ? e->glyph : GlyphRef();
}

bool GlyphCache::Add(uint16_t code, const GlyphCell& cell) {
  if (entries_.size() >= kGlyphCacheCapacity) return false;
  entries_.push_back({code, GlyphRef::Make(MakeCachedGlyph(cell))});
  // A second entry of a code is kept in the order but never found: the first one is.
  size_t s = SlotOf(code);
  for (; slots_[s] != 0; s = (s + 1) & (kSlots - 1)) {
    if (entries_[slots_[s] - 1].code == code) return true;
  }
  slots_[s] = static_cast<uint16_t>(entries_.size());
  return true;
}

void GlyphCache::Clear() {
  entries_.clear();
  slots_.fill(0);
}

}  // namespace qe
