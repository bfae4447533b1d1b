// The message window on an engine over a small game: its skin and cached background, the
// fades, characters on their cells in both layouts, ruby, the name plate's colours, the
// click-wait icon and hiding the window. Glyph pixels are checked at chosen points only.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/headless/png_writer.h"
#include "script/system_variables.h"
#include "tests/support/engine_fixture.h"

namespace qe {
namespace {

const char* const kConfig =
    "TXW_OFS_X:0\nTXW_OFS_Y:440\nTXW_SIZE_X:800\nTXW_SIZE_Y:160\n"
    "TXW_COLOR_R:30\nTXW_COLOR_G:20\nTXW_COLOR_B:10\nTXW_ALPHA:128\nTXW_ALPHA2:192\n"
    "FONT_NAME:IPAGothic\n"
    "TX_OFS_X:60\nTX_OFS_Y:8\nTX_PITCH_X:11\nTX_PITCH_Y:28\nMOJI_MAX_X:60\nMOJI_MAX_Y:5\n"
    "TX2_OFS_X:60\nTX2_OFS_Y:40\nTX2_PITCH_X:11\nTX2_PITCH_Y:30\nMOJI_MAX2_X:60\nMOJI_MAX2_Y:17\n"
    "NP_OFS_X:24\nNP_OFS_Y:446\nNP_SZ_X:200\nNP_SZ_Y:28\n"
    "CLICK_WAIT_OFS_X:760\nCLICK_WAIT_OFS_Y:566\nCLICK_WAIT_SIZE_X:24\nCLICK_WAIT_SIZE_Y:24\n"
    "CLICK_WAIT_PAT:4\nCLICK_WAIT_TIMING:1\n"
    "NAME:0,陽太,F00\nNAME:1,美咲,F9C\nNAME:2,先生,9CF\nEND\n";

const std::string kSquare = "\x81\xa1";  // ■: a full cell of ink, whatever the font version

constexpr uint8_t Opaque(int v) {
  return static_cast<uint8_t>((v * 255) >> 8);
}
// The window background over a scene byte: skin colour byte `skin` at opacity 128.
constexpr uint8_t Windowed(int scene, int skin) {
  return static_cast<uint8_t>((scene * 127 + skin * 128) >> 8);
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

class WindowDrawingTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "source" / "gra");
    // Skin: colour BGR (10, 20, 30) above, opacity 128 below; the tint mask covers it all.
    std::vector<uint8_t> skin(800 * 320 * 3, 128);
    for (size_t i = 0; i < 800 * 160 * 3; i += 3) {
      skin[i] = 10;
      skin[i + 1] = 20;
      skin[i + 2] = 30;
    }
    Write("sys_tw", skin, 800, 320);
    Write("sys_tw1", std::vector<uint8_t>(800 * 160 * 3, 255), 800, 160);
    // Click-wait strip: frame i all of grey 50 (i + 1), fully opaque.
    std::vector<uint8_t> strip(96 * 48 * 3, 255);
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 96; ++x) {
        for (int c = 0; c < 3; ++c) strip[(y * 96 + x) * 3 + c] = uint8_t(50 * (x / 24 + 1));
      }
    }
    Write("sys_clickw", strip, 96, 48);
    Write("np01", std::vector<uint8_t>(4 * 4 * 3, 9), 4, 4);
    Write("np02", std::vector<uint8_t>(4 * 4 * 3, 9), 4, 4);
    Write("np04", std::vector<uint8_t>(4 * 4 * 3, 9), 4, 4);
    Start({{"main", "\\\n"}, {"_config", kConfig}});
    SetScene(100, 100, 100);
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bgr, int w, int h) {
    ASSERT_TRUE(WritePngFromBgr((dir_.path() / "source" / "gra" / (name + ".png")).string(),
                                bgr.data(), w, h, w * 3));
  }
  // A solid background shown with a cut.
  void SetScene(uint8_t b, uint8_t g, uint8_t r) {
    engine().frames.background.Fill(b, g, r);
    engine().UpdateScreen(4);
  }
  Rgb Shown(int x, int y) const {
    const uint8_t* p = window_.surface() + y * kSceneStride + x * 3;
    return {p[2], p[1], p[0]};
  }
  Rgb Display(int x, int y) {
    const uint8_t* p = engine().frames.display.Pixel(x, y);
    return {p[2], p[1], p[0]};
  }
  // Whether any pixel of the rectangle on the window differs from `base`.
  bool Inked(int x, int y, int w, int h, Rgb base) const {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (Shown(i, j) != base) return true;
    return false;
  }
  bool Has(int x, int y, int w, int h, Rgb colour) const {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (Shown(i, j) == colour) return true;
    return false;
  }
  static constexpr Rgb kWindow{Windowed(100, 30), Windowed(100, 20), Windowed(100, 10)};
  static constexpr Rgb kWhiteInk{Opaque(255), Opaque(255), Opaque(255)};
};

TEST_F(WindowDrawingTest, StartUpLoadsTheNamePlatesUpToTheFirstMissingOne) {
  EXPECT_EQ(engine().window.namePlateImages.size(), 2u);
  EXPECT_EQ(engine().window.namePlateBackground.width(), 200);
  EXPECT_EQ(engine().window.namePlateBackground.height(), 28);
}

TEST_F(WindowDrawingTest, OpeningFadesTheWindowInAndClosingFadesItOut) {
  const int64_t presented = window_.presented();
  EXPECT_EQ(Shown(400, 520), (Rgb{100, 100, 100}));
  engine().OpenWindow();
  EXPECT_TRUE(engine().page.windowOpen);
  EXPECT_EQ(Shown(400, 520), kWindow);
  EXPECT_EQ(Shown(400, 300), (Rgb{100, 100, 100}));  // above the window
  EXPECT_GT(window_.presented(), presented + 10);    // a fade, not a cut
  engine().CloseWindow();
  EXPECT_FALSE(engine().page.windowOpen);
  EXPECT_EQ(Shown(400, 520), (Rgb{100, 100, 100}));
  EXPECT_EQ(Display(400, 520), (Rgb{100, 100, 100}));
  // Closing a closed window only resets the cursor.
  engine().page.column = 7;
  const int64_t before = window_.presented();
  engine().CloseWindow();
  EXPECT_EQ(engine().page.column, 0);
  EXPECT_EQ(window_.presented(), before);
}

TEST_F(WindowDrawingTest, TheWindowBackgroundIsCachedUntilTheSceneChanges) {
  engine().OpenWindow();
  ASSERT_EQ(Display(400, 520), kWindow);
  // Drawing into the scene without a scene change keeps the cached background.
  engine().frames.scene.Fill(0, 0, 0);
  engine().ComposeFrameWithWindow();
  EXPECT_EQ(Display(400, 520), kWindow);
  EXPECT_EQ(Display(400, 300), (Rgb{0, 0, 0}));
  // A new scene rebuilds it.
  SetScene(200, 0, 50);
  EXPECT_EQ(Display(400, 520), (Rgb{Windowed(50, 30), Windowed(0, 20), Windowed(200, 10)}));
  EXPECT_EQ(Shown(400, 520), Display(400, 520));
}

TEST_F(WindowDrawingTest, CharactersLandOnTheirCellsWithIndentAndHangingPunctuation) {
  // Line 1 starts indented at column 2: x = 60 + 2 x 11, y = 440 + 8 + 28.
  for (int i = 0; i < 29; ++i) engine().PutCharacter(kSquare);
  EXPECT_EQ(Shown(82 + 12, 476 + 16), kWhiteInk);
  EXPECT_EQ(Shown(60 + 10, 476 + 16), kWindow);  // the indent stays empty
  // The 29th square ends at column 60; a full stop there hangs in the margin on line 1.
  engine().PutCharacter("\x81\x42");
  EXPECT_EQ(engine().page.line, 1);
  EXPECT_TRUE(Inked(60 + 660, 476, 32, 36, kWindow));
  // The next character wraps to line 2, indented; a leading full-width space there is dropped.
  engine().PutCharacter("\x81\x40");
  engine().PutCharacter(kSquare);
  EXPECT_EQ(engine().page.line, 2);
  EXPECT_EQ(Shown(82 + 12, 504 + 16), kWhiteInk);
  EXPECT_EQ(Shown(82 + 24 + 12, 504 + 16), kWindow);
  // The display frame holds what the window shows.
  EXPECT_EQ(Display(82 + 12, 504 + 16), kWhiteInk);
}

TEST_F(WindowDrawingTest, NovelModeDimsTheSceneAndPlacesTextFromTheScreenOrigin) {
  engine().SetNovelMode(1);
  EXPECT_EQ(engine().vars.S(sysvar::kNovelMode), 1);
  engine().PutCharacter(kSquare);
  // No indent and no name line: line 0, column 0 at (60, 40).
  EXPECT_EQ(Shown(60 + 12, 40 + 16), kWhiteInk);
  const uint8_t dim = (100 * (255 - 192)) >> 8;
  EXPECT_EQ(Shown(400, 300), (Rgb{dim, dim, dim}));
  EXPECT_EQ(Shown(400, 520), (Rgb{dim, dim, dim}));  // no window panel in novel mode
  engine().SetNovelMode(0);
  EXPECT_EQ(engine().vars.S(sysvar::kNovelMode), 0);
  EXPECT_EQ(Shown(400, 300), (Rgb{100, 100, 100}));
}

TEST_F(WindowDrawingTest, RubyIsDrawnSmallAboveTheNextCharacter) {
  engine().NewPage();
  engine().DrawRuby(Sjis("せんせい"));
  // At column 0 the indented column 2 is used: x = 82 + 3, y = 476 - 7, nine pixels high.
  EXPECT_TRUE(Inked(85, 469, 44, 9, kWindow));
  EXPECT_FALSE(Inked(60, 469, 24, 9, kWindow));
  EXPECT_FALSE(Inked(85, 480, 44, 20, kWindow));
  // Ruby leaves the cursor where it was.
  EXPECT_EQ(engine().page.column, 0);
}

TEST_F(WindowDrawingTest, RubyBeforeTheFirstCharacterIsDrawnOnceTheWindowIsOpen) {
  ASSERT_FALSE(engine().page.windowOpen);
  engine().DrawRuby(Sjis("せんせい"));
  EXPECT_TRUE(engine().page.windowOpen);
  engine().PutCharacter(kSquare);
  EXPECT_TRUE(Inked(85, 469, 44, 9, kWindow));
  EXPECT_TRUE(Inked(82, 476, 22, 22, kWindow));  // its base below it
}

TEST_F(WindowDrawingTest, TheNamePlateShowsTheSpeakersColourAndTheTextTakesIt) {
  struct Case {
    const char* name;
    int idleMode;
    Rgb ink;
  };
  const Case cases[] = {
      {"美咲", 0, {Opaque(240), Opaque(144), Opaque(192)}},
      {"先生", 0, {Opaque(144), Opaque(192), Opaque(240)}},
      {"陽太", 0, kWhiteInk},  // entry 0 names no speaker
      {"誰か", 0, kWhiteInk},
      {"美咲", 9, {Opaque(255), Opaque(255), 0}},  // the scene rewind draws names in yellow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + std::to_string(c.idleMode));
    engine().NewPage();
    engine().run.idleMode = c.idleMode;
    engine().DrawNamePlate(Sjis(c.name));
    engine().run.idleMode = 0;
    // The first character stands at 24 + 4 + 11 on the plate's row 6.
    EXPECT_TRUE(Has(24 + 15, 446 + 6, 60, 22, c.ink));
    EXPECT_FALSE(Inked(24, 446, 15, 28, kWindow));
    engine().PutCharacter(kSquare);
    EXPECT_EQ(Shown(82 + 12, 476 + 16), c.ink);
  }
}

TEST_F(WindowDrawingTest, TheClickWaitIconCyclesItsFramesAndAClickErasesIt) {
  engine().NewPage();
  engine().run.waitKind = 2;
  // CLICK_WAIT_TIMING 1: a new frame every second tick, four frames.
  std::vector<int> shown;
  for (int t = 0; t < 9; ++t) {
    engine().Timer1Timer();
    shown.push_back(Shown(760 + 12, 566 + 12).r);
  }
  const std::vector<int> want = {Opaque(50),  Opaque(100), Opaque(100), Opaque(150), Opaque(150),
                                 Opaque(200), Opaque(200), Opaque(50),  Opaque(50)};
  EXPECT_EQ(shown, want);
  EXPECT_EQ(Display(760 + 12, 566 + 12), kWindow);  // only the window shows the icon
  // The plain stop shows no icon.
  engine().PBMouseDown(MouseButton::kLeft, 400, 300);
  EXPECT_EQ(Shown(760 + 12, 566 + 12), kWindow);
  engine().run.waitKind = 5;
  engine().Timer1Timer();
  EXPECT_EQ(Shown(760 + 12, 566 + 12), kWindow);
}

TEST_F(WindowDrawingTest, HidingShowsTheSceneUntilAClick) {
  engine().NewPage();
  engine().HideWindow();  // S28 is 0: not allowed
  EXPECT_EQ(engine().run.idleMode, 0);
  engine().vars.S(28) = 1;
  engine().HideWindow();
  EXPECT_EQ(engine().run.idleMode, 1);
  EXPECT_EQ(engine().run.menuLock, 1);
  EXPECT_EQ(Shown(400, 520), (Rgb{100, 100, 100}));
  engine().PBMouseDown(MouseButton::kLeft, 400, 300);
  EXPECT_EQ(engine().run.idleMode, 0);
  EXPECT_EQ(engine().run.menuLock, 0);
  EXPECT_EQ(Shown(400, 520), kWindow);
}

}  // namespace
}  // namespace qe
