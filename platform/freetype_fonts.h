// The fonts of both hosts: FreeType renders the glyphs and the plain text, fontconfig finds
// the font file of a face name (platform/font_faces.h).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/cp932.h"
#include "platform/font_faces.h"
#include "platform/glyph_rasteriser.h"

namespace qe {

class FreeTypeFonts : public GlyphRasteriser, public TextPainter, public FontCatalogue {
 public:
  FreeTypeFonts();
  ~FreeTypeFonts() override;
  FreeTypeFonts(const FreeTypeFonts&) = delete;
  FreeTypeFonts& operator=(const FreeTypeFonts&) = delete;

  void SelectFace(std::string_view name, int emPixels, bool bold) override;
  int Ascent() override;
  size_t GlyphBytes(uint16_t code) override;
  bool RenderGlyph(uint16_t code, GlyphImage& out) override;

  void DrawText(PixelRows target, int x, int y, std::string_view text,
                const PlainTextStyle& style) override;
  void RenderText(std::string_view text, const PlainTextStyle& style, TextStamp& out) override;

  std::vector<std::string> InstalledFonts() override;

  // The family (UTF-8) serving the selected face; empty without one.
  const std::string& SelectedFamily() const { return selectedFamily_; }

 private:
  struct Library;
  struct Face;
  Face* OpenFace(std::string_view cp932_name);
  // Renders `code` of the selected face into last_ unless it is there already.
  bool Rasterise(uint16_t code);

  FontDirectory directory_;
  // The one converter of the character codes to Unicode.
  Cp932Decoder decoder_;
  std::unique_ptr<Library> library_;
  // Opened faces by CP932 name; a face stays open for the run.
  std::map<std::string, std::unique_ptr<Face>, std::less<>> faces_;
  Face* selected_ = nullptr;
  std::string selectedFamily_;
  int emPixels_ = 0;
  bool bold_ = false;
  // The glyph last rasterised, for the size query followed by the render of the same code.
  bool lastValid_ = false;
  uint16_t lastCode_ = 0;
  bool lastRendered_ = false;
  GlyphImage last_;
};

}  // namespace qe
