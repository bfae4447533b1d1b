// Fonts as the engine sees them: one face's glyphs as 65-level coverage bitmaps with their
// metrics (the glyph cache of the message text), plain text drawn in a named face (ruby, the
// backlog, the tools), and the names of the installed fonts (the settings dialog). Face names
// are CP932; a face that is not installed, including the Windows names games carry
// ("ＭＳ ゴシック", "ＭＳ 明朝"), is served by an installed Japanese font of the same kind.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

// The highest coverage level of a glyph bitmap: levels run 0 (empty) to 64 (covered).
constexpr int kGlyphLevelMax = 64;

// One glyph's black box: `height` rows of `stride` bytes (width rounded up to a multiple of
// four), top row first, each byte a level 0..kGlyphLevelMax. The origin is the black box's
// top-left relative to the pen on the baseline: originX to the right, originY upward.
struct GlyphImage {
  int width = 0;
  int height = 0;
  int stride = 0;
  int originX = 0;
  int originY = 0;
  std::vector<uint8_t> levels;
};

class GlyphRasteriser {
 public:
  virtual ~GlyphRasteriser() = default;
  // Selects the face `name` (CP932) with an em of `emPixels` pixels; cheap when nothing
  // changes. A name that is not installed falls back as described above.
  virtual void SelectFace(std::string_view name, int emPixels, bool bold) = 0;
  // The selected face's ascent in pixels (baseline to the top of the line).
  virtual int Ascent() = 0;
  // The byte count of the glyph of CP932 character `code` (a lead byte x 256 + trail byte, or
  // a single byte): stride x height, 0 for a blank glyph or one the face cannot render.
  virtual size_t GlyphBytes(uint16_t code) = 0;
  // Renders the glyph of `code`; false (the image emptied) when GlyphBytes would give 0.
  virtual bool RenderGlyph(uint16_t code, GlyphImage& out) = 0;
};

// A text colour, red, green, blue.
struct TextRgb {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  friend bool operator==(const TextRgb&, const TextRgb&) = default;
};

// How plain text is written: face (CP932, same fallback), the cell height in pixels (ascent
// plus descent), weight and colour; the background stays as it was.
struct PlainTextStyle {
  std::string face;
  int cellHeight = 12;
  bool bold = false;
  TextRgb colour;
};

// A picture to draw into: `height` rows of `stride` bytes, each pixel blue, green, red.
struct PixelRows {
  uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

// Plain text rendered once to be painted many times: each glyph's coverage and where it lands
// from the point the text is drawn at.
struct TextStamp {
  struct Glyph {
    int64_t pen = 0;  // the pen's advance from the text's x, in 1/64 pixel
    int left = 0;     // the bitmap's first column from the pen
    int64_t top = 0;  // the bitmap's first row from the text's y
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // height rows of width bytes, 0 (none) to 255
  };
  std::vector<Glyph> glyphs;
};

// Paints a stamp as TextPainter::DrawText draws its text: with the top of the text's cell at
// (x, y), each glyph blended in `colour` in turn, clipped to `target`.
void PaintTextStamp(PixelRows target, int x, int y, const TextStamp& stamp, TextRgb colour);

class TextPainter {
 public:
  virtual ~TextPainter() = default;
  // Draws CP932 `text` anti-aliased with the top of its cell at (x, y), clipped to `target`.
  virtual void DrawText(PixelRows target, int x, int y, std::string_view text,
                        const PlainTextStyle& style) = 0;
  // Renders `text` as DrawText would draw it (in any colour) without drawing it.
  virtual void RenderText(std::string_view text, const PlainTextStyle& style, TextStamp& out) = 0;
};

class FontCatalogue {
 public:
  virtual ~FontCatalogue() = default;
  // The family names of the installed fonts in CP932, sorted; a name with no CP932 form is
  // left out.
  virtual std::vector<std::string> InstalledFonts() = 0;
};

}  // namespace qe
