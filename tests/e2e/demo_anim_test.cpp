// The demo's animation scene through `qe run`: the movie and its double-size form, the loop
// background with the story going on over it and its END, and the script objects placed by
// variables, one by one and on the off-screen page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/demo_play.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {
namespace {

namespace fs = std::filesystem;

BgrPicture Png(const fs::path& path) {
  const std::string bytes = ReadFile(path);
  Result<BgrPicture> read =
      ReadPng(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_TRUE(read.ok()) << path;
  return read.ok() ? std::move(*read) : BgrPicture{};
}

const uint8_t* At(const BgrPicture& p, int x, int y) {
  return p.pixels.data() + (static_cast<size_t>(y) * p.width + x) * 3;
}

// The mean difference per byte of the w x h area at (x, y) of `a` against `b` at (bx, by).
double MeanDifference(const BgrPicture& a, int x, int y, const BgrPicture& b, int bx, int by, int w,
                      int h) {
  if (a.pixels.empty() || b.pixels.empty()) return 255;
  int64_t sum = 0;
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w * 3; ++c) {
      sum += std::abs(At(a, x, y + r)[c] - At(b, bx, by + r)[c]);
    }
  }
  return static_cast<double>(sum) / (w * h * 3);
}

bool Yellowish(const uint8_t* bgr) {
  return bgr[2] > 200 && bgr[1] > 160 && bgr[0] < 120;
}

class DemoAnimTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = new TempDir;
    TempDir config;
    std::string events;
    for (int i = 0; i < kDemoStops; ++i) {
      const std::string stem = (out_->path() / ("s" + std::to_string(i))).string();
      // As PlayDemo: the point ends every stop and picks a plate of every choice list. Half a
      // second after each click the state is written again, in the middle of a movie.
      if (i > 0) events += "run 150\nclick 400 200\nafter 500 state " + stem + "m.json\n";
      events += "until-stop 4000\nstate " + stem + ".json\nshot " + stem + ".png\nframe " + stem +
                "f.png\nafter 120 shot " + stem + "l.png\n";
    }
    const std::string script = out_->Write("anim.events", events);
    code_ = RunProgram({QE_TOOL, "run", std::string(QE_BINARY_DIR) + "/demo", "--events", script},
                       std::chrono::seconds(300), ConfigEnv(config));
    std::vector<std::string> dumps;
    for (int i = 0; code_ == 0 && i < kDemoStops; ++i) {
      dumps.push_back(ReadFile(out_->path() / ("s" + std::to_string(i) + ".json")));
    }
    stops_ = ParseStops(dumps);
  }
  static void TearDownTestSuite() {
    delete out_;
    out_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(code_, 0); }

  int Stop(const std::string& text) {
    const int stop = StopShowing(stops_, text);
    EXPECT_GE(stop, 0) << text;
    return stop;
  }
  BgrPicture Picture(int stop, const std::string& suffix) {
    return Png(out_->path() / ("s" + std::to_string(stop) + suffix + ".png"));
  }
  nlohmann::json State(int stop, const std::string& suffix) {
    return nlohmann::json::parse(
        ReadFile(out_->path() / ("s" + std::to_string(stop) + suffix + ".json")));
  }
  static BgrPicture Source(const std::string& path) {
    return Png(fs::path(QE_BINARY_DIR) / "demo-src" / path);
  }

  static TempDir* out_;
  static int code_;
  static std::vector<nlohmann::json> stops_;
};

TempDir* DemoAnimTest::out_ = nullptr;
int DemoAnimTest::code_ = -1;
std::vector<nlohmann::json> DemoAnimTest::stops_;

TEST_F(DemoAnimTest, TheMoviePlaysWithItsSoundAndLeavesItsLastPicture) {
  const int before = Stop("アニメーション anim：");
  const int after = Stop("アニメーションの最後の絵が残ります");
  ASSERT_GE(before, 0);
  ASSERT_GT(after, before);
  // Half a second into the movie: it plays, the menus are closed, its track is on channel 5.
  const nlohmann::json mid = State(before + 1, "m");
  EXPECT_TRUE(mid["anim"]["playing"]);
  EXPECT_EQ(mid["anim"]["name"], "OPENING");
  EXPECT_EQ(mid["effectBusy"], 1);
  EXPECT_EQ(mid["menuLock"], 1);
  EXPECT_FALSE(mid["toolbar"]["settings"]);
  EXPECT_TRUE(mid["sound"]["channels"][5]["playing"]);
  EXPECT_GT(mid["anim"]["frame"].get<int>(), 2);
  EXPECT_LT(mid["anim"]["frame"].get<int>(), 12);
  const nlohmann::json& done = stops_[after];
  EXPECT_FALSE(done["anim"]["playing"]);
  EXPECT_EQ(done["anim"]["dropped"], 0);
  EXPECT_EQ(done["S"][36], 0);
  EXPECT_FALSE(done["sound"]["channels"][5]["playing"]);
  EXPECT_EQ(done["menuLock"], 0);
  // The last frame stays in the display frame at (240, 100).
  const BgrPicture last = Source(".anim-frames/OPENING/f23.png");
  EXPECT_LT(MeanDifference(Picture(after, "f"), 240, 100, last, 0, 0, 320, 240), 6.0);
  EXPECT_LT(MeanDifference(Picture(after, ""), 240, 100, last, 0, 0, 320, 240), 6.0);
}

TEST_F(DemoAnimTest, TheDoubleSizeMovieDoublesItsFramesOnTheWindow) {
  const int stop = Stop("animq：");
  ASSERT_GE(stop, 0);
  EXPECT_EQ(stops_[stop]["anim"]["played"], 2);
  EXPECT_EQ(stops_[stop]["anim"]["name"], "QUARTER");
  // The last quarter frame, doubled, at (240, 100) of the window; pixel (2x, 2y) of the
  // doubled picture is source pixel (x, y).
  const BgrPicture quarter = Source(".anim-frames/QUARTER/f11.png");
  const BgrPicture shot = Picture(stop, "");
  int close = 0;
  for (int y = 0; y < 120; y += 7) {
    for (int x = 0; x < 160; x += 7) {
      const uint8_t* s = At(quarter, x, y);
      const uint8_t* w = At(shot, 240 + 2 * x, 100 + 2 * y);
      close += std::abs(s[0] - w[0]) + std::abs(s[1] - w[1]) + std::abs(s[2] - w[2]) < 60;
    }
  }
  EXPECT_GT(close, 17 * 23 * 9 / 10);
  // The display frame was filled white for it (the message window lies over its lower part).
  EXPECT_EQ(At(Picture(stop, "f"), 10, 10)[0], 255);
}

TEST_F(DemoAnimTest, TheLoopBackgroundCyclesUnderTheStoryAndEndKeepsItsPicture) {
  const int stop = Stop("背景のループアニメーション bg_anim：");
  ASSERT_GE(stop, 0);
  const nlohmann::json& s = stops_[stop];
  EXPECT_EQ(s["bgAnim"]["frameCount"], 4);
  EXPECT_EQ(s["bgAnim"]["rate"], 4);
  EXPECT_EQ(s["bgAnim"]["sequence"], nlohmann::json({0, 1, 2, 3, 2}));
  EXPECT_EQ(s["bgAnim"]["slots"], nlohmann::json({"LOOP0", "LOOP1", "LOOP2", "LOOP3"}));
  EXPECT_FALSE(s["toolbar"]["save"]);
  EXPECT_FALSE(s["toolbar"]["load"]);
  EXPECT_FALSE(s["toolbar"]["settings"]);
  EXPECT_TRUE(s["toolbar"]["quit"]);
  // The window shows the slot it is at, above the message window (from y 410) exactly its
  // picture; 120 ms
  // later it shows another, while the story waits for a click.
  const int shown = s["bgAnim"]["current"];
  const BgrPicture now = Picture(stop, "");
  const BgrPicture later = Picture(stop, "l");
  EXPECT_EQ(MeanDifference(now, 0, 0, Source("gra/LOOP" + std::to_string(shown) + ".png"), 0, 0,
                           800, 410),
            0.0);
  EXPECT_GT(MeanDifference(now, 0, 0, later, 0, 0, 800, 410), 0.0);
  // The message window lies over the frames: its rows are not the bare picture's.
  EXPECT_GT(MeanDifference(now, 0, 410, Source("gra/LOOP" + std::to_string(shown) + ".png"), 0, 410,
                           800, 190),
            10.0);

  const int end = Stop("END：表示していた絵がそのまま背景になりました。");
  ASSERT_GT(end, stop);
  const nlohmann::json& e = stops_[end];
  EXPECT_EQ(e["bgAnim"]["frameCount"], 0);
  const std::string background = e["layers"]["background"];
  ASSERT_EQ(background.substr(0, 4), "LOOP");
  // The picture shown when it ended is the background, in the display frame as on the window.
  const BgrPicture picture = Source("gra/" + background + ".png");
  EXPECT_EQ(MeanDifference(Picture(end, "f"), 0, 0, picture, 0, 0, 800, 410), 0.0);
  EXPECT_EQ(MeanDifference(Picture(end, ""), 0, 0, picture, 0, 0, 800, 410), 0.0);
  EXPECT_TRUE(e["toolbar"]["save"]);
}

TEST_F(DemoAnimTest, ObjectsGoWhereTheVariablesSay) {
  const int stop = Stop("スクリプトオブジェクト obj_：");
  ASSERT_GE(stop, 0);
  EXPECT_EQ(stops_[stop]["V"][20], 400);
  EXPECT_EQ(stops_[stop]["objects"]["slots"],
            nlohmann::json::parse(R"([{"slot": 0, "width": 48, "height": 48}])"));
  const BgrPicture shot = Picture(stop, "");
  const BgrPicture frame = Picture(stop, "f");
  // Stars at x 100 and 250 were set (on the window only), the one at 400 fixed.
  for (int x : {100, 250, 400}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(Yellowish(At(shot, x + 24, 60 + 24)));
    EXPECT_EQ(Yellowish(At(frame, x + 24, 60 + 24)), x == 400);
  }
  const int page = Stop("obj_b_：");
  ASSERT_GT(page, stop);
  EXPECT_FALSE(stops_[page]["objects"]["pageOpen"]);
  // The page's three stars went into the display frame when it was closed.
  for (int x : {140, 370, 600}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(Yellowish(At(Picture(page, "f"), x + 24, 260 + 24)));
    EXPECT_TRUE(Yellowish(At(Picture(page, ""), x + 24, 260 + 24)));
  }
}

}  // namespace
}  // namespace qe::testing
