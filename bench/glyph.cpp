// The glyph renderer: an uncached character (FreeType's render through the rasteriser, the
// coverage mapping into the cell and the shadow) beside FreeType's own load and render of the
// same glyph; a cached character drawn into a frame; and the start-up pre-cache.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/best_time.h"
#include "bench/goal.h"
#include "gfx/blend_dispatch.h"
#include "platform/cp932.h"
#include "platform/font_faces.h"
#include "platform/freetype_fonts.h"
#include "platform/headless/headless_rig.h"
#include "shell/main.h"

namespace {

using qe::bench::BestMicroseconds;

constexpr int kRounds = 20;
constexpr int kEm = 25;  // the game font's default 19 points

// 200 distinct kanji from lead byte 0x89 + 2 x set on, each set its own.
std::vector<uint16_t> Kanji(int set) {
  std::vector<uint16_t> codes;
  for (int lead = 0x89 + 2 * set; codes.size() < 200; ++lead) {
    for (int trail = 0x40; trail <= 0xFC && codes.size() < 200; ++trail) {
      if (trail != 0x7F) codes.push_back(static_cast<uint16_t>(lead << 8 | trail));
    }
  }
  return codes;
}

}  // namespace

int main() {
  // The rig's fonts serve the rasteriser's rounds and the engine object below.
  qe::HeadlessRig rig("/nonexistent-qengine-bench");
  qe::FreeTypeFonts& fonts = rig.fonts();
  fonts.SelectFace("IPAGothic", kEm, false);

  // FreeType alone on the same face and glyphs.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  qe::FontDirectory directory;
  const qe::FontFile file = directory.Find("IPAGothic");
  if (FT_Init_FreeType(&library) != 0 ||
      FT_New_Face(library, file.path.c_str(), file.index, &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, kEm) != 0) {
    std::fprintf(stderr, "FreeType cannot open %s\n", file.path.c_str());
    return 1;
  }
  std::vector<std::vector<char32_t>> points(kRounds);
  for (int r = 0; r < kRounds; ++r) {
    for (uint16_t code : Kanji(r % 8)) {
      std::string bytes{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
      const std::string utf8 = qe::Cp932ToUtf8(bytes);
      char32_t cp = (utf8[0] & 0x0F) << 12 | (utf8[1] & 0x3F) << 6 | (utf8[2] & 0x3F);
      points[r].push_back(cp);
    }
  }
  int round = 0;
  const double freetypeUs = BestMicroseconds(kRounds, [&] {
    for (char32_t cp : points[round++ % kRounds]) {
      FT_Load_Char(face, cp, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL);
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
    }
  });

  // Ours: the size query, the render, the mapping into the cell and the shadow.
  round = 0;
  qe::GlyphCell cell{}, shadow{};
  qe::GlyphImage image;
  const double oursUs = BestMicroseconds(kRounds, [&] {
    for (uint16_t code : Kanji(round++ % 8)) {
      fonts.SelectFace("IPAGothic", kEm, false);
      const int ascent = fonts.Ascent();
      if (fonts.GlyphBytes(code) == 0 || !fonts.RenderGlyph(code, image)) continue;
      cell.fill(0);
      qe::PlaceGlyph(image, ascent, cell);
      qe::ComputeShadow(cell, shadow);
    }
  });

  // An engine object on no game, for the cached draw and the pre-cache of start-up.
  qe::TForm1 engine(rig.PlatformFor({.gameDir = ""}));
  // The blend loops start-up would choose.
  qe::SelectBlendPath(qe::BestBlendPath());
  engine.frames.Create();
  engine.settings.FontName = "IPAGothic";
  const double precacheUs = BestMicroseconds(kRounds / 4, [&] { engine.InitGlyphRenderer(); });
  const size_t cached = engine.glyphs.cache.size();
  const std::string line = qe::Sjis("あいうえおかきくけこさしすせそたちつてと");
  const double drawUs = BestMicroseconds(kRounds, [&] {
    for (int i = 0; i < 10; ++i) {
      for (size_t b = 0; b + 1 < line.size(); b += 2) {
        engine.RenderGlyphBytes(std::string_view(line).substr(b, 2));
        engine.DrawGlyph(engine.frames.display, static_cast<int>(b) * 12, 100 + i * 36);
      }
    }
  });

  // One drawn character: the shadow and the glyph cell blended into the frame at 200 places,
  // beside copying the same two cells' bytes (36 rows of 96 bytes each, the shadow's one pixel
  // right) into the frame at the same places.
  engine.RenderGlyphBytes(std::string_view(line).substr(0, 2));
  auto place = [](int i, int& x, int& y) {
    x = 40 + (i % 20) * 36;
    y = 20 + (i / 20) * 52;
  };
  const double cellUs = BestMicroseconds(kRounds * 5, [&] {
    for (int i = 0; i < 200; ++i) {
      int x = 0, y = 0;
      place(i, x, y);
      engine.DrawGlyph(engine.frames.display, x, y);
    }
  });
  uint8_t cellBytes[qe::kGlyphCellHeight][qe::kGlyphRowBytes] = {};
  const double copyUs = BestMicroseconds(kRounds * 5, [&] {
    for (int i = 0; i < 200; ++i) {
      int x = 0, y = 0;
      place(i, x, y);
      for (int cell = 0; cell < 2; ++cell) {
        for (int r = 0; r < qe::kGlyphCellHeight; ++r) {
          std::memcpy(engine.frames.display.Pixel(x + cell, y + r), cellBytes[r],
                      qe::kGlyphRowBytes);
        }
      }
    }
  });
  const double cellRatio = cellUs / copyUs;

  std::printf("IPAGothic, %d-pixel em; best of %d rounds\n", kEm, kRounds);
  std::printf("  uncached glyph (render, map, shadow)  %7.2f us\n", oursUs / 200);
  std::printf("  FreeType load + render alone          %7.2f us   ours / FreeType %.2f\n",
              freetypeUs / 200, oursUs / freetypeUs);
  std::printf("  cached glyph (lookup, shadow, draw)   %7.2f us\n", drawUs / 200);
  std::printf("  start-up pre-cache (%zu glyphs)       %7.0f us\n", cached, precacheUs);
  std::printf("  one drawn character (shadow + cell)   %7.3f us   %s path\n", cellUs / 200,
              qe::BlendPathName(qe::SelectedBlendPath()));
  std::printf("  a copy of the same cell bytes         %7.3f us   ratio %.2fx\n", copyUs / 200,
              cellRatio);
  qe::bench::PrintGoal("one drawn character at most 3x the copy of its bytes", cellRatio <= 3);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
