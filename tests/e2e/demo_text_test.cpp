// The demo's message-window scene through `qe run`, as the player sees it: at each stop the
// window is left to run for a moment (the click-wait icon animates) and the window's picture
// is taken. Text is checked at chosen pixels: ink in its cells, the speakers' colours, ruby,
// the hanging full stop, the icon and the dimmed novel-mode screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/demo_play.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

constexpr int Opaque(int v) {
  return (v * 255) >> 8;
}

class Shot {
 public:
  explicit Shot(const std::string& png) {
    Result<BgrPicture> read =
        ReadPng(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
    if (read.ok() && read->width == 800 && read->height == 600) picture_ = std::move(*read);
  }
  bool ok() const { return picture_.width == 800; }
  Rgb At(int x, int y) const {
    const uint8_t* p = &picture_.pixels[(static_cast<size_t>(y) * 800 + x) * 3];
    return {p[2], p[1], p[0]};
  }
  bool Has(int x, int y, int w, int h, Rgb c) const {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (At(i, j) == c) return true;
    return false;
  }
  // Whether the rectangle differs anywhere from the same rectangle of `other`.
  bool Differs(const Shot& other, int x, int y, int w, int h) const {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (At(i, j) != other.At(i, j)) return true;
    return false;
  }

 private:
  BgrPicture picture_;
};

class DemoText : public ::testing::Test {
 protected:
  static constexpr int kStops = 14;
  static void SetUpTestSuite() {
    out_ = new TempDir;
    config_ = new TempDir;
    std::string events;
    for (int i = 0; i < kStops; ++i) {
      const std::string stem = (out_->path() / ("t" + std::to_string(i))).string();
      if (i > 0) events += "click 400 300\n";
      events += "until-stop 3000\nstate " + stem + ".json\nrun 400\nshot " + stem + ".png\n";
    }
    const std::string script = out_->Write("text.events", events);
    const int code =
        RunProgram({QE_TOOL, "run", std::string(QE_BINARY_DIR) + "/demo", "--events", script},
                   std::chrono::seconds(120), ConfigEnv(*config_));
    EXPECT_EQ(code, 0);
    stops_ = new std::vector<nlohmann::json>;
    if (code != 0) return;
    for (int i = 0; i < kStops; ++i) {
      stops_->push_back(
          nlohmann::json::parse(ReadFile(out_->path() / ("t" + std::to_string(i) + ".json"))));
    }
  }
  static void TearDownTestSuite() {
    delete stops_;
    delete config_;
    delete out_;
  }
  static int Stop(const std::string& text) {
    const int i = StopShowing(*stops_, text);
    EXPECT_GE(i, 0) << text;
    return i;
  }
  static Shot ShotAt(int stop) {
    return Shot(ReadFile(out_->path() / ("t" + std::to_string(stop) + ".png")));
  }
  static TempDir* out_;
  static TempDir* config_;
  static std::vector<nlohmann::json>* stops_;
};
TempDir* DemoText::out_ = nullptr;
TempDir* DemoText::config_ = nullptr;
std::vector<nlohmann::json>* DemoText::stops_ = nullptr;

// Cells of the demo's layout: the name plate's first character at (24 + 4 + 11, 416 + 6);
// body line 1 from (60 + 22, 410 + 8 + 28), 28 pixels a line, 11 a byte column.
constexpr int kBodyX = 82;
constexpr int kLine1Y = 446;

TEST_F(DemoText, SpeakersNamesAndTheirTextTakeTheirColours) {
  const int misaki = Stop("美咲の名前は桃色");
  const int teacher = Stop("先生の読み仮名");
  ASSERT_GE(misaki, 0);
  ASSERT_GE(teacher, 0);
  EXPECT_EQ((*stops_)[misaki]["page"]["lines"][0], "美咲");
  EXPECT_TRUE((*stops_)[misaki]["page"]["windowOpen"]);
  struct Case {
    int stop;
    Rgb ink;  // NAME 美咲 F9C and 先生 9CF at full coverage
  };
  for (const Case& c : {Case{misaki, {Opaque(240), Opaque(144), Opaque(192)}},
                        Case{teacher, {Opaque(144), Opaque(192), Opaque(240)}}}) {
    SCOPED_TRACE(c.stop);
    const Shot shot = ShotAt(c.stop);
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(shot.Has(39, 422, 50, 22, c.ink));           // the name plate
    EXPECT_TRUE(shot.Has(kBodyX, kLine1Y, 200, 36, c.ink));  // the first line of text
    EXPECT_FALSE(shot.Has(39, 300, 400, 100, c.ink));        // not above the window
  }
}

TEST_F(DemoText, RubyStandsSmallAboveItsWord) {
  const int ruby = Stop("先生の読み仮名");
  const int plain = Stop("美咲の名前は桃色");
  ASSERT_GE(ruby, 0);
  ASSERT_GE(plain, 0);
  // From x = 82 + 3, y = 446 - 7, drawn after the window opened for it (the window was closed
  // before this page); the left of it holds the name plate's last character.
  EXPECT_TRUE(ShotAt(ruby).Differs(ShotAt(plain), 90, kLine1Y - 7, 40, 6));
  EXPECT_FALSE(ShotAt(ruby).Differs(ShotAt(plain), 140, kLine1Y - 7, 200, 6));
}

TEST_F(DemoText, ALongLineWrapsWithItsFullStopHangingInTheMargin) {
  const int wrap = Stop("長い行は右端まで来ると");
  const int short_line = Stop("美咲の名前は桃色");
  ASSERT_GE(wrap, 0);
  ASSERT_GE(short_line, 0);
  const nlohmann::json& lines = (*stops_)[wrap]["page"]["lines"];
  // Two columns of indent, 24 characters to column 50, the full stop at column 50.
  EXPECT_EQ(lines[1], "  長い行は右端まで来ると、一字下げて折り返されます。");
  EXPECT_EQ(lines[2].get<std::string>().rfind("  句点は", 0), 0u);
  // The full stop's cell at x = 60 + 550 is inked; on a short line it is not. It ends left of
  // the hide-window button (x 648).
  EXPECT_TRUE(ShotAt(wrap).Differs(ShotAt(short_line), 610, kLine1Y, 22, 28));
  // The ruby after the hanging full stop stands over its word on line 2 (x = 82 + 3, 7 rows
  // above the line), not in the margin after the full stop.
  EXPECT_TRUE(ShotAt(wrap).Differs(ShotAt(short_line), kBodyX + 3, kLine1Y + 28 - 7, 30, 6));
  EXPECT_FALSE(ShotAt(wrap).Differs(ShotAt(short_line), 632, kLine1Y - 7, 60, 6));
  // Line 2 is indented as line 1 is: nothing left of column 2.
  EXPECT_FALSE(ShotAt(wrap).Differs(ShotAt(short_line), 60, kLine1Y + 28, 20, 28));
  EXPECT_TRUE(ShotAt(wrap).Differs(ShotAt(short_line), kBodyX, kLine1Y + 28, 100, 28));
}

TEST_F(DemoText, TheClickWaitIconShowsInTheCornerAndTheTextGoesOnOnThePage) {
  const int waiting = Stop("クリックを待つ間");
  ASSERT_GE(waiting, 0);
  EXPECT_EQ((*stops_)[waiting]["waitKind"], 2);
  // The icon's yellow at full weight, at (760, 566) and 24 x 24.
  EXPECT_TRUE(ShotAt(waiting).Has(760, 566, 24, 24, {Opaque(255), Opaque(208), Opaque(64)}));
  ASSERT_LT(waiting + 1, static_cast<int>(stops_->size()));
  EXPECT_EQ((*stops_)[waiting + 1]["waitKind"], 1);
  EXPECT_TRUE(Contains((*stops_)[waiting + 1]["page"]["lines"], "同じページに続きが出ます"));
}

TEST_F(DemoText, NovelModeFillsTheDimmedScreenAndEndsBeforeThePictures) {
  const int novel = Stop("小説の形式では");
  ASSERT_GE(novel, 0);
  EXPECT_TRUE((*stops_)[novel]["page"]["novel"]);
  EXPECT_EQ((*stops_)[novel]["S"][150], 1);
  EXPECT_EQ((*stops_)[novel]["page"]["lines"][0], "小説の形式では、文字が画面全体に並びます。");
  const Shot shot = ShotAt(novel);
  // The sun of ABG01 (255, 220, 64) dimmed by TXW_ALPHA2 192: each byte x 63 >> 8.
  EXPECT_EQ(shot.At(650, 110), (Rgb{62, 54, 15}));
  // White text from (60, 40), line 0, no indent.
  EXPECT_TRUE(shot.Has(60, 40, 60, 36, {Opaque(255), Opaque(255), Opaque(255)}));
  const int after = Stop("背景：昼の丘");
  ASSERT_GE(after, 0);
  EXPECT_FALSE((*stops_)[after]["page"]["novel"]);
  EXPECT_EQ(ShotAt(after).At(650, 110), (Rgb{0xff, 0xdc, 0x40}));
}

}  // namespace
}  // namespace qe::testing
