// The engine's glyph renderer on IPA Gothic (the FONT_NAME of a test game is not installed):
// the start-up cache, the image glyph, the cache limit, colours and string placement.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/headless/png_writer.h"
#include "shell/state_dump.h"
#include "tests/support/engine_fixture.h"

namespace qe {
namespace {

constexpr uint16_t kA = 0x82A0;      // あ
constexpr uint16_t kSun = 0x93FA;    // 日
constexpr uint16_t kKanji = 0x889F;  // the first kanji of the first level

class GlyphRendererTest : public testing::EngineFixture {
 protected:
  // A "sys_gaiji" of 30 x 30 whose blue byte tells each pixel's place.
  void StartWithImageGlyph() {
    std::filesystem::create_directories(dir_.path() / "source" / "gra");
    std::vector<uint8_t> pixels(30 * 30 * 3);
    for (int j = 0; j < 30; ++j) {
      for (int k = 0; k < 30; ++k) {
        uint8_t* p = &pixels[(j * 30 + k) * 3];
        p[0] = static_cast<uint8_t>(k * 8 + j);
        p[1] = 7;
        p[2] = 9;
      }
    }
    ASSERT_TRUE(WritePngFromBgr((dir_.path() / "source" / "gra" / "sys_gaiji.png").string(),
                                pixels.data(), 30, 30, 90));
    Start("\\\n");
  }
  GlyphCell Rendered(uint16_t code) {
    engine().RenderGlyph(code);
    return engine().glyphs.coverage();
  }
  static int Ink(const GlyphCell& cell) {
    int n = 0;
    for (uint8_t v : cell) n += v != 0;
    return n;
  }
  Bitmap Frame(uint8_t grey) {
    Bitmap b;
    EXPECT_TRUE(b.Resize(800, 600));
    b.Fill(grey, grey, grey);
    return b;
  }
};

TEST_F(GlyphRendererTest, StartUpCachesTheImageGlyphThenKanaDigitsAndPunctuation) {
  StartWithImageGlyph();
  const GlyphCache& cache = engine().glyphs.cache;
  // 83 hiragana, 86 katakana (0x837F is no character), 10 digits, 13 of the 14 punctuation
  // codes (the full-width space is blank), after the image glyph.
  ASSERT_EQ(cache.size(), 1u + 83 + 86 + 10 + 13);
  EXPECT_EQ(cache.code(0), kImageGlyphCode);
  EXPECT_EQ(cache.code(1), 0x829F);
  EXPECT_EQ(cache.code(83), 0x82F1);
  EXPECT_EQ(cache.code(84), 0x8340);
  EXPECT_EQ(cache.code(84 + 86), 0x824F);
  EXPECT_EQ(cache.code(84 + 86 + 10), 0x8175);  // 「 follows the blank space
  EXPECT_EQ(cache.code(cache.size() - 1), 0x8178);
  EXPECT_EQ(cache.Find(0x8140), nullptr);
  EXPECT_EQ(cache.Find(0x837F), nullptr);
  EXPECT_EQ(DumpEngineState(engine())["glyphCache"], cache.size());
  // The colour cell holds the default colour, white.
  EXPECT_EQ(engine().glyphs.colour, (TextRgb{255, 255, 255}));
}

TEST_F(GlyphRendererTest, TheImageGlyphIsTheBlueOfTheImagesTopLeft24Pixels) {
  StartWithImageGlyph();
  const GlyphCell cell = Rendered(kImageGlyphCode);
  for (int r = 0; r < kGlyphCellHeight; ++r) {
    for (int c = 0; c < kGlyphCellWidth; ++c) {
      const bool inside = r >= 2 && r < 26 && c >= 2 && c < 26;
      const int want = inside ? (c - 2) * 8 + (r - 2) : 0;
      ASSERT_EQ(cell[r * kGlyphCellWidth + c], want) << r << "," << c;
    }
  }
  // The image glyph keeps its tile after a rebuild with another face.
  engine().glyphs.faceName = "IPAMincho";
  engine().RebuildGlyphCache();
  EXPECT_EQ(Rendered(kImageGlyphCode), cell);
}

TEST_F(GlyphRendererTest, AGlyphSitsInItsCellWithItsShadow) {
  Start("\\\n");
  const GlyphCell a = Rendered(kA);
  EXPECT_GT(Ink(a), 60);
  // The glyph lies below row 2 and inside the columns of a 25-pixel em.
  for (int c = 0; c < kGlyphCellWidth; ++c) EXPECT_EQ(a[c], 0);
  for (int r = 30; r < kGlyphCellHeight; ++r) EXPECT_EQ(a[r * kGlyphCellWidth + 31], 0);
  GlyphCell shadow;
  ComputeShadow(a, shadow);
  EXPECT_EQ(engine().glyphs.shadow(), shadow);
  // Spaces leave both cells empty and the frame as it was.
  for (uint16_t blank : {0x8140, 0x0020}) {
    Bitmap frame = Frame(77);
    const Bitmap before = frame;
    engine().RenderGlyph(blank);
    EXPECT_EQ(engine().glyphs.coverage(), GlyphCell{});
    EXPECT_EQ(engine().glyphs.shadow(), GlyphCell{});
    engine().DrawGlyph(frame, 100, 100);
    EXPECT_TRUE(std::equal(frame.data(), frame.data() + 600 * frame.stride(), before.data()));
  }
}

TEST_F(GlyphRendererTest, AFullCacheStillRendersNewCharactersWithoutStoringThem) {
  Start("\\\n");
  GlyphCache& cache = engine().glyphs.cache;
  // Kanji of the first level from 0x889F on, skipping the codes that are no character.
  uint16_t code = kKanji;
  while (cache.size() < kGlyphCacheCapacity) {
    engine().RenderGlyph(code++);
    if ((code & 0xFF) == 0x7F) ++code;
    if ((code & 0xFF) > 0xFC) code = static_cast<uint16_t>((code & 0xFF00) + 0x140);
  }
  EXPECT_EQ(cache.size(), kGlyphCacheCapacity);
  const GlyphCell sun_cached = Rendered(kSun);  // in the cache since start-up
  const uint16_t fresh = 0x9AA0;                // far beyond the kanji cached above
  ASSERT_EQ(cache.Find(fresh), nullptr);
  const GlyphCell first = Rendered(fresh);
  EXPECT_GT(Ink(first), 40);
  EXPECT_EQ(Rendered(fresh), first);
  EXPECT_EQ(cache.Find(fresh), nullptr);
  EXPECT_EQ(cache.size(), kGlyphCacheCapacity);
  EXPECT_EQ(Rendered(kSun), sun_cached);
}

TEST_F(GlyphRendererTest, ASizeChangeReachesOnlyUncachedCharactersUntilARebuild) {
  Start("\\\n");
  const GlyphCell small_a = Rendered(kA);
  const GlyphCell small_kanji = Rendered(kKanji);
  engine().settings.FONTSIZE = 23;
  EXPECT_EQ(Rendered(kA), small_a);
  engine().glyphs.cache.Clear();  // as if the kanji had never been cached
  EXPECT_GT(Ink(Rendered(kKanji)), Ink(small_kanji));
  engine().RebuildGlyphCache();
  EXPECT_GT(Ink(Rendered(kA)), Ink(small_a));
}

TEST_F(GlyphRendererTest, AStoredSizeFarOutOfRangeRendersWithoutOverflow) {
  Start("\\\n");
  const int usual = Ink(Rendered(kKanji));
  ASSERT_GT(usual, 0);
  for (int32_t size : {INT32_MAX, INT32_MIN, 0}) {
    SCOPED_TRACE(size);
    engine().settings.FONTSIZE = size;
    engine().glyphs.cache.Clear();
    // Too large for the cell draws nothing; the smallest size draws less than the usual one.
    const int ink = Ink(Rendered(kKanji));
    if (size == INT32_MAX) {
      EXPECT_EQ(ink, 0);
    } else {
      EXPECT_LT(ink, usual);
    }
  }
}

TEST_F(GlyphRendererTest, ColourIndicesAreTakenModuloEight) {
  Start("\\\n");
  const struct {
    int index;
    TextRgb colour;
  } cases[] = {{1, {0, 128, 0}},      {2, {255, 0, 0}},     {3, {128, 0, 128}},
               {4, {255, 255, 0}},    {5, {0, 0, 255}},     {6, {0, 255, 255}},
               {7, {192, 192, 192}},  {9, {0, 128, 0}},     {15, {192, 192, 192}},
               {-1, {192, 192, 192}}, {8, {255, 255, 255}}, {0, {255, 255, 255}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    engine().SetTextColour(c.index);
    EXPECT_EQ(engine().glyphs.colour, c.colour);
    EXPECT_EQ(engine().glyphs.colourRow, ColourRow(c.colour));
  }
  // Index 0 follows a new default colour, and a full-coverage pixel shows it.
  engine().glyphs.defaultColour = {10, 200, 30};
  engine().SetTextColour(0);
  engine().RenderGlyph(0x815B);  // ー: a bar of full coverage
  Bitmap frame = Frame(0);
  engine().DrawGlyph(frame, 0, 0);
  bool found = false;
  for (int i = 0; i < kGlyphCellWidth * kGlyphCellHeight && !found; ++i) {
    if (engine().glyphs.coverage()[i] != 255) continue;
    const uint8_t* p = frame.Pixel(i % kGlyphCellWidth, i / kGlyphCellWidth);
    EXPECT_EQ(p[0], 30 * 255 >> 8);
    EXPECT_EQ(p[1], 200 * 255 >> 8);
    EXPECT_EQ(p[2], 10 * 255 >> 8);
    found = true;
  }
  EXPECT_TRUE(found);
}

TEST_F(GlyphRendererTest, AGlyphAtTheFramesCornerDrawsOnlyItsRowsAndColumnsInside) {
  Start("\\\n");
  engine().RenderGlyph(kA);
  Bitmap whole = Frame(50);
  engine().DrawGlyph(whole, 300, 300);
  Bitmap corner = Frame(50);
  engine().DrawGlyph(corner, 780, 580);  // 20 columns and 20 rows inside
  for (int r = 0; r < 20; ++r) {
    for (int c = 0; c < 20; ++c) {
      ASSERT_EQ(std::memcmp(corner.Pixel(780 + c, 580 + r), whole.Pixel(300 + c, 300 + r), 3), 0)
          << r << "," << c;
    }
  }
  // The shadow lies one pixel right of the shadow cell's column: where the glyph leaves a
  // pixel uncovered and the shadow is strong, the grey is darkened.
  const GlyphCell& cov = engine().glyphs.coverage();
  const GlyphCell& shadow = engine().glyphs.shadow();
  int darkened = 0;
  for (int r = 0; r < kGlyphCellHeight; ++r) {
    for (int c = 1; c < kGlyphCellWidth; ++c) {
      if (cov[r * kGlyphCellWidth + c] != 0 || shadow[r * kGlyphCellWidth + c - 1] < 128) continue;
      EXPECT_LT(whole.Pixel(300 + c, 300 + r)[0], 30) << r << "," << c;
      ++darkened;
    }
  }
  EXPECT_GT(darkened, 3);
}

TEST_F(GlyphRendererTest, StringsPlaceEachCharacterAtItsFirstBytesIndex) {
  Start("\\\n");
  engine().pageLayout.TX_PITCH_X = 12;
  const std::string text =
      "\x82\xA0"
      "A\x93\xFA";  // あ A 日: first bytes 1, 3, 4
  auto expected = [&](int x1, int x2, int x3) {
    Bitmap frame = Frame(20);
    engine().SetTextColour(4);
    engine().RenderGlyph(kA);
    engine().DrawGlyph(frame, x1, 40);
    engine().RenderGlyph('A');
    engine().DrawGlyph(frame, x2, 40);
    engine().RenderGlyph(kSun);
    engine().DrawGlyph(frame, x3, 40);
    return frame;
  };
  auto same = [](const Bitmap& a, const Bitmap& b) {
    return std::equal(a.data(), a.data() + 600 * a.stride(), b.data());
  };
  Bitmap drawn = Frame(20);
  engine().DrawString(text, 100, drawn, 4, 40);
  EXPECT_TRUE(same(drawn, expected(112, 136, 148)));
  // Centred: shifted left by 5 bytes x 12 / 2 = 30.
  drawn = Frame(20);
  engine().DrawStringCentred(text, 100, drawn, 12, 40);
  EXPECT_TRUE(same(drawn, expected(82, 106, 118)));
  // A pitch of its own: 5 x 7 / 2 = 17.
  drawn = Frame(20);
  engine().DrawStringCentredPitch(text, 100, 7, drawn, 4, 40);
  EXPECT_TRUE(same(drawn, expected(90, 104, 111)));
  EXPECT_EQ(engine().glyphs.colour, (TextRgb{255, 255, 0}));
}

TEST_F(GlyphRendererTest, DrawingToTheScreenShowsTheCellOnTheWindow) {
  Start("\\\n");
  engine().frames.display.Fill(0, 0, 0);
  std::fill_n(window_.Surface(), kSceneStride * kSceneHeight, uint8_t{0});
  const int64_t presented = window_.presented();
  engine().RenderGlyphBytes("\x82\xA0");
  engine().DrawGlyphToScreen(790, 100);
  EXPECT_EQ(window_.presented(), presented + 1);
  int lit = 0;
  for (int r = 0; r < kSceneHeight; ++r) {
    for (int c = 0; c < kSceneWidth; ++c) {
      const uint8_t* shown = window_.surface() + r * kSceneStride + c * 3;
      ASSERT_EQ(std::memcmp(shown, engine().frames.display.Pixel(c, r), 3), 0) << r << "," << c;
      lit += shown[0] != 0;
    }
  }
  EXPECT_GT(lit, 5);
}

}  // namespace
}  // namespace qe
