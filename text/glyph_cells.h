// The glyph cells of the message text: a character becomes a 32 x 36 coverage cell and a soft
// shadow cell, both blended into a 24-bit frame in the text colour and in black. Pure
// functions over the cells, so tests and the benchmark use them without an engine.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "gfx/bitmap.h"
#include "platform/glyph_rasteriser.h"

namespace qe {

constexpr int kGlyphCellWidth = 32;
constexpr int kGlyphCellHeight = 36;
constexpr int kGlyphRowBytes = kGlyphCellWidth * 3;
// Coverage 0 (transparent) to 255 (covered), row by row.
using GlyphCell = std::array<uint8_t, kGlyphCellWidth * kGlyphCellHeight>;

// The character drawn from the system image "sys_gaiji" instead of the font.
constexpr uint16_t kImageGlyphCode = 0x9B95;
constexpr int kImageGlyphSide = 24;
// A glyph bitmap of this many bytes or more is not drawn.
constexpr size_t kGlyphBytesLimit = 2304;
constexpr size_t kGlyphCacheCapacity = 1000;

// The character code of the text at `bytes`: lead byte x 256 + trail byte for a two-byte
// character (the trail byte 0 when the text ends after the lead byte), else the byte.
uint16_t GlyphCodeAt(const char* bytes, size_t length);

// The coverage of a level 0..64: 0 stays 0, otherwise 3 x level + 90, at most 255.
constexpr uint8_t CoverageFromLevel(int level) {
  if (level <= 0) return 0;
  const int c = 3 * level + 90;
  return static_cast<uint8_t>(c > 255 ? 255 : c);
}

// Writes the glyph's levels into `cell` as coverage: source pixel (k, j) lands at column
// originX + k, row ascent - originY + j + 2; pixels outside the cell are dropped.
void PlaceGlyph(const GlyphImage& glyph, int ascent, GlyphCell& cell);
// The image glyph: the blue byte of the picture's top-left 24 x 24 pixels (as far as the
// picture reaches) at column k + 2, row j + 2.
void PlaceImageGlyph(const Bitmap& image, GlyphCell& cell);
// The shadow of `coverage`: rows 1..34, columns 1..30 hold the mean of the four neighbours,
// one row lower; everything else 0.
void ComputeShadow(const GlyphCell& coverage, GlyphCell& shadow);

// One row of a solid colour cell, blue, green, red per pixel.
using GlyphColourRow = std::array<uint8_t, kGlyphRowBytes>;
GlyphColourRow ColourRow(TextRgb colour);

// A cell's coverage as blend weights, one per pixel for its three bytes, and the part of the
// cell that holds any weight at all: the rows and the 8-byte groups outside it leave a frame
// untouched, so the blends skip them. The weights start on a cache line, so a row's loads
// never straddle two lines.
struct GlyphMask {
  alignas(64) GlyphCell weights{};
  int firstRow = 0, endRow = 0;      // rows [firstRow, endRow)
  int firstGroup = 0, endGroup = 0;  // groups of a row [firstGroup, endGroup), over all rows
};
GlyphMask MaskOfCell(const GlyphCell& cell);

// A rendered character as the frames receive it: its coverage and its shadow as masks (their
// weights are the cells), worked out once when the character is rendered.
struct CachedGlyph {
  GlyphMask coverageMask;
  GlyphMask shadowMask;
};
CachedGlyph MakeCachedGlyph(const GlyphCell& coverage);

// A counted reference to a cached character, shared by the cache and the renderer's current
// character, so that a character drawn stays whole after the cache is emptied. The count is a
// plain integer: the glyphs are the engine thread's alone, and an atomic count cost a few
// percent of every character drawn.
class GlyphRef {
 public:
  GlyphRef() = default;
  static GlyphRef Make(CachedGlyph glyph) { return GlyphRef(new Counted{std::move(glyph), 0}); }
  GlyphRef(const GlyphRef& other) : GlyphRef(other.counted_) {}
  GlyphRef(GlyphRef&& other) noexcept : counted_(std::exchange(other.counted_, nullptr)) {}
  GlyphRef& operator=(GlyphRef other) noexcept {
    std::swap(counted_, other.counted_);
    return *this;
  }
  ~GlyphRef() {
    if (counted_ && --counted_->refs == 0) delete counted_;
  }
  explicit operator bool() const { return counted_ != nullptr; }
  const CachedGlyph& operator*() const { return counted_->glyph; }
  const CachedGlyph* operator->() const { return &counted_->glyph; }

 private:
  struct Counted {
    CachedGlyph glyph;
    int refs;
  };
  explicit GlyphRef(Counted* counted) : counted_(counted) {
    if (counted_) ++counted_->refs;
  }
  Counted* counted_ = nullptr;
};

// Blends `colour` into `frame` with the cell's top-left at (x, y), weight = the cell's
// coverage of each pixel: per byte (frame x (255 - w) + colour x w) >> 8, a group of eight
// bytes whose weights are all 0 left as it is. Rows and columns outside the frame are not
// touched.
void BlendGlyphCell(Bitmap& frame, const GlyphCell& cell, const GlyphColourRow& colour, int x,
                    int y);
// The same from the cell's mask.
void BlendGlyphMask(Bitmap& frame, const GlyphMask& mask, const GlyphColourRow& colour, int x,
                    int y);
// Rendered characters by character code: appended in the order rendered, never replaced, at
// most kGlyphCacheCapacity of them, found through a hash table of their codes.
class GlyphCache {
 public:
  GlyphCache() { slots_.fill(0); }
  const GlyphCell* Find(uint16_t code) const;
  // The character stored first under `code`, or an empty reference.
  GlyphRef FindGlyph(uint16_t code) const;
  // Stores the cell (with its shadow and masks) unless the cache is full; false when it was
  // not stored.
  bool Add(uint16_t code, const GlyphCell& cell);
  void Clear();
  size_t size() const { return entries_.size(); }
  // The code of entry i (i < size()), in the order the entries were stored.
  uint16_t code(size_t i) const { return entries_[i].code; }

 private:
  struct Entry {
    uint16_t code;
    GlyphRef glyph;
  };
  // Open addressing with linear probing; a slot holds an entry's index + 1, 0 when empty. Twice
  // the capacity, so a probe stays short.
  static constexpr int kSlotBits = 11;
  static constexpr size_t kSlots = size_t{1} << kSlotBits;
  static_assert(kSlots >= 2 * kGlyphCacheCapacity);
  // Fibonacci hashing: the top bits of the code times 2^32 / phi.
  static size_t SlotOf(uint16_t code) { return (code * 2654435769u) >> (32 - kSlotBits); }
  const Entry* FindEntry(uint16_t code) const;
  std::vector<Entry> entries_;
  std::array<uint16_t, kSlots> slots_;
};

}  // namespace qe
