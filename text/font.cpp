// The glyph renderer: the game font's characters as cached coverage cells with a soft shadow,
// blended into the engine's frames in the eight text colours.
#include <algorithm>
#include <cstdint>

#include "gfx/window_blit.h"
#include "shell/main.h"

namespace qe {

namespace {

// Kana, digits and the punctuation of every page, rendered at start-up after the image glyph.
constexpr uint16_t kPrecachedPunctuation[] = {0x8140, 0x8175, 0x8176, 0x8169, 0x816A,
                                              0x8163, 0x8142, 0x8141, 0x8145, 0x8149,
                                              0x8148, 0x93FA, 0x8177, 0x8178};
struct CodeRange {
  uint16_t first;
  uint16_t last;
};
constexpr CodeRange kPrecachedRanges[] = {
    {0x829F, 0x82F1},  // hiragana
    {0x8340, 0x8396},  // katakana
    {0x824F, 0x8258},  // full-width digits
};

// A cell position from script or configuration values, or false when it lies so far off any
// frame that nothing could be drawn.
bool CellPosition(int64_t value, int& out) {
  constexpr int64_t kFar = int64_t{1} << 20;
  if (value < -kFar || value > kFar) return false;
  out = static_cast<int>(value);
  return true;
}

// The length of a text up to its first NUL byte.
size_t TextLength(std::string_view text) {
  const size_t nul = text.find('\0');
  return nul == std::string_view::npos ? text.size() : nul;
}

// Calls visit(code, i) for each character of a string drawn with the string operations: a byte
// of 0x80 or more starts a two-byte character (its second byte taken when there is one); i is
// the 1-based index of the character's first byte.
template <typename Visit>
void ForEachStringCharacter(std::string_view text, Visit visit) {
  const size_t n = TextLength(text);
  for (size_t i = 0; i < n;) {
    const auto first = static_cast<uint8_t>(text[i]);
    uint16_t code = first;
    size_t length = 1;
    if (first >= 0x80) {
      const uint8_t second = i + 1 < n ? static_cast<uint8_t>(text[i + 1]) : 0;
      code = static_cast<uint16_t>(first << 8 | second);
      length = i + 1 < n ? 2 : 1;
    }
    visit(code, static_cast<int64_t>(i) + 1);
    i += length;
  }
}

const GlyphColourRow kShadowRow = ColourRow(TextRgb{0, 0, 0});

}  // namespace

void TForm1::InitGlyphRenderer() {
  glyphs.faceName = settings.FontName;
  glyphs.bold = settings.FONTBold != 0;
  glyphs.current = GlyphRef();
  RebuildGlyphCache();
  SetTextColour(1);
  SetTextColour(0);
}

void TForm1::RebuildGlyphCache() {
  glyphs.current = GlyphRef();
  glyphs.cache.Clear();
  GlyphCell image{};
  PlaceImageGlyph(glyphs.imageGlyph, image);
  glyphs.cache.Add(kImageGlyphCode, image);
  for (const CodeRange& range : kPrecachedRanges) {
    for (uint32_t code = range.first; code <= range.last; ++code) {
      RenderGlyph(static_cast<uint16_t>(code));
    }
  }
  for (uint16_t code : kPrecachedPunctuation) RenderGlyph(code);
}

void TForm1::RenderGlyph(uint16_t code) {
  if (GlyphRef cached = glyphs.cache.FindGlyph(code)) {
    glyphs.current = std::move(cached);
    return;
  }
  glyphs.current = GlyphRef();
  GlyphRasteriser* font = platform_.glyphs;
  if (!font) return;
  // The size follows the setting at once; face and weight only when the renderer applies them.
  // A hand-edited size far outside the dialog's 18-23 stays a size the arithmetic can take.
  const int points = std::clamp(settings.FONTSIZE, 1, kGlyphPointsMax);
  font->SelectFace(glyphs.faceName, GlyphEmPixels(points), glyphs.bold);
  const int ascent = font->Ascent();
  const size_t bytes = font->GlyphBytes(code);
  // A blank glyph, one the font lacks, or one too large for the cell draws nothing.
  if (bytes == 0 || bytes >= kGlyphBytesLimit) return;
  GlyphImage image;
  if (!font->RenderGlyph(code, image)) return;
  GlyphCell coverage{};
  PlaceGlyph(image, ascent, coverage);
  if (glyphs.cache.Add(code, coverage)) {
    glyphs.current = glyphs.cache.FindGlyph(code);
  } else {
    glyphs.current = GlyphRef::Make(MakeCachedGlyph(coverage));
  }
}

void TForm1::RenderGlyphBytes(std::string_view bytes) {
  RenderGlyph(GlyphCodeAt(bytes.data(), bytes.size()));
}

void TForm1::DrawGlyph(Bitmap& frame, int x, int y) {
  // Shadow first, one pixel right and one down, then the glyph over it.
  const CachedGlyph& glyph = glyphs.Current();
  if (x < INT32_MAX) BlendGlyphMask(frame, glyph.shadowMask, kShadowRow, x + 1, y);
  BlendGlyphMask(frame, glyph.coverageMask, glyphs.colourRow, x, y);
}

void TForm1::DrawGlyphToScreen(int x, int y) {
  DrawGlyph(frames.display, x, y);
  // The frames of a running loop animation carry the text too.
  for (int i = 0; i < bgAnim.slotsInUse(); ++i) DrawGlyph(bgAnim.slots[i].frame, x, y);
  const BlitRect shown = BlitToSurface(platform_.window.Surface(), ShownFrame(), x, y,
                                       kGlyphCellWidth, kGlyphCellHeight, x, y, false);
  if (shown.width > 0) platform_.window.PresentRect(shown.x, shown.y, shown.width, shown.height);
}

void TForm1::SetTextColour(int index) {
  const int i = index & 7;
  const TextRgb colour = i == 0 ? glyphs.defaultColour : kTextColours[i];
  if (colour == glyphs.colour) return;
  glyphs.colour = colour;
  glyphs.colourRow = ColourRow(colour);
}

void TForm1::DrawString(std::string_view text, int x0, Bitmap& frame, int colourIndex, int y) {
  SetTextColour(colourIndex);
  ForEachStringCharacter(text, [&](uint16_t code, int64_t i) {
    RenderGlyph(code);
    int x = 0;
    if (CellPosition(x0 + i * pageLayout.TX_PITCH_X, x)) DrawGlyph(frame, x, y);
  });
}

void TForm1::DrawStringCentred(std::string_view text, int x0, Bitmap& frame, int colourIndex,
                               int y) {
  DrawStringCentredPitch(text, x0, pageLayout.TX_PITCH_X, frame, colourIndex, y);
}

void TForm1::DrawStringCentredPitch(std::string_view text, int x0, int pitch, Bitmap& frame,
                                    int colourIndex, int y) {
  SetTextColour(colourIndex);
  const int64_t half = static_cast<int64_t>(TextLength(text)) * pitch / 2;
  ForEachStringCharacter(text, [&](uint16_t code, int64_t i) {
    RenderGlyph(code);
    int x = 0;
    if (CellPosition(x0 + i * pitch - half, x)) DrawGlyph(frame, x, y);
  });
}

void TForm1::DrawPlainText(Bitmap& frame, int x, int y, std::string_view text, int cellHeight,
                           TextRgb colour) {
  if (!platform_.textPainter || frame.empty()) return;
  platform_.textPainter->DrawText({frame.data(), frame.width(), frame.height(), frame.stride()}, x,
                                  y, text, {glyphs.faceName, cellHeight, false, colour});
}

void TForm1::DrawKeptText(Bitmap& frame, int x, int y, std::string_view text, int cellHeight,
                          TextRgb colour) {
  if (!platform_.textPainter || frame.empty()) return;
  const PlainTextStyle style{glyphs.faceName, cellHeight, false, colour};
  PaintTextStamp({frame.data(), frame.width(), frame.height(), frame.stride()}, x, y,
                 views.backlogRows.Row(*platform_.textPainter, text, style), colour);
}

void TForm1::InvalidateRenderedText() {
  views.backlogRows.Clear();
}

}  // namespace qe
