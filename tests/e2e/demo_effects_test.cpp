// The demo's screen effects through the headless host: what the window shows and where it
// stands while each effect runs, and what the display frame keeps at the stop after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/result.h"
#include "tests/e2e/demo_play.h"
#include "tests/support/headless_game.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tools/lib/png_reader.h"

namespace qe::testing {
namespace {

const std::string kSceneStart = "画面効果の場面です。";

std::string Game() {
  return std::string(QE_BINARY_DIR) + "/demo";
}

const std::vector<nlohmann::json>& DemoStops() {
  static const std::vector<nlohmann::json> stops = [] {
    std::string probe = "until-stop 3000\nstate\n";
    for (int i = 0; i < kDemoStops; ++i)
      probe += "run 150\nclick 400 200\nuntil-stop 5000\nstate\n";
    const HeadlessRun run = RunHeadless(Game(), probe);
    EXPECT_EQ(run.exitCode, 0);
    return run.states;
  }();
  return stops;
}

// Events from the start to the stop showing `text`.
std::string PlayTo(const std::string& text) {
  const int stop = StopShowing(DemoStops(), text);
  EXPECT_GE(stop, 0) << text;
  std::string events = "until-stop 3000\n";
  for (int i = 0; i < stop; ++i) events += "run 150\nclick 400 200\nuntil-stop 5000\n";
  return events;
}

BgrPicture Png(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path);
  Result<BgrPicture> read =
      ReadPng(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_TRUE(read.ok()) << path;
  return read.ok() ? std::move(*read) : BgrPicture{};
}

// Blue, green and red of pixel (x, y).
std::array<int, 3> At(const BgrPicture& p, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * p.width + x) * 3;
  if (p.pixels.size() < i + 3) return {-1, -1, -1};
  return {p.pixels[i], p.pixels[i + 1], p.pixels[i + 2]};
}

// One effect: the click that starts it, outputs at set times after the click (`during`), and
// outputs written at the stop that follows it (`atStop`).
struct Effect {
  std::string during = {};
  std::string atStop = {};
};

class DemoEffects : public ::testing::Test {
 protected:
  // Plays from the scene's first page through `effects`, each started by a click; a state is
  // written at the first page and at every stop after an effect, in order with the states the
  // effects write themselves.
  HeadlessRun Play(const std::vector<Effect>& effects) {
    std::string events = PlayTo(kSceneStart) + "state\n";
    for (const Effect& e : effects) {
      events += "run 150\nclick 400 200\n" + e.during + "until-stop 8000\nstate\n" + e.atStop;
    }
    HeadlessRun run = RunHeadless(Game(), events);
    EXPECT_EQ(run.exitCode, 0);
    return run;
  }
  std::string Out(const std::string& name) { return (out_.path() / name).string(); }
  BgrPicture Shot(const std::string& name) { return Png(out_.path() / name); }

  TempDir out_;
};

// The scene's stops: 0 its first page, then one after each click: 1 effect FLASH, 2 NEGATIVE,
// 3 QUAKE, 4 shake 0, 5 shake 2, 6 efxanim, 7 manpu, 8 sprmv, 9 the scroll's last picture, 10
// the page after it, 11 special 0, 12 special 1, 13 special 2, 14 special 3.
constexpr int kScrollClick = 9;
constexpr int kSpecialClick = 11;

TEST_F(DemoEffects, EffectScriptsAndShakesDrawOnTheWindowAndMoveIt) {
  const HeadlessRun run = Play({
      {"after 20 shot " + Out("flash.png") + "\nafter 100 shot " + Out("flash_frame.png") + "\n"},
      {"after 50 shot " + Out("negative.png") + "\n"},
      {"after 20 state " + Out("quake.json") + "\n"},
      {"after 10 state " + Out("shake0.json") + "\n"},
      {"after 10 state " + Out("shake2.json") + "\n"},
  });
  // 0 the first page, 1 FLASH, 2 NEGATIVE, 3 during QUAKE, 4 its stop, 5 during shake 0, 6
  // its stop, 7 during shake 2, 8 its stop.
  ASSERT_EQ(run.states.size(), 9u);
  const nlohmann::json& home = run.states[0]["window"];
  EXPECT_EQ(home["border"], true);
  EXPECT_EQ(home["fullScreen"], 0);
  const int left = home["left"];
  const int top = home["top"];
  EXPECT_EQ(run.states[3]["window"]["left"], left);
  EXPECT_EQ(run.states[3]["window"]["top"], top + 12);
  EXPECT_EQ(run.states[5]["window"]["top"], top - 20);
  EXPECT_NE(run.states[7]["window"], home);
  for (int stop : {1, 2, 4, 6, 8}) EXPECT_EQ(run.states[stop]["window"], home) << stop;

  EXPECT_EQ(At(Shot("flash.png"), 10, 10), (std::array<int, 3>{255, 255, 255}));
  const std::array<int, 3> scene = At(Shot("flash_frame.png"), 10, 10);
  EXPECT_NE(scene, (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(At(Shot("negative.png"), 10, 10),
            (std::array<int, 3>{255 - scene[0], 255 - scene[1], 255 - scene[2]}));
}

TEST_F(DemoEffects, AnimationSymbolSpriteMoveAndScroll) {
  std::vector<Effect> effects(5);
  effects.push_back(
      {"after 60 shot " + Out("efxanim.png") + "\n", "frame " + Out("after.png") + "\n"});
  effects.push_back({"", "frame " + Out("manpu.png") + "\n"});
  effects.push_back({"after 800 state " + Out("sprmv.json") + "\n"});
  effects.push_back({"after 800 state " + Out("scroll.json") + "\n"});
  const HeadlessRun run = Play(effects);
  // 0-5 the first page and effects, 6 efxanim, 7 manpu, 8 during sprmv, 9 its stop, 10 during
  // the scroll, 11 its last picture.
  ASSERT_EQ(run.states.size(), 12u);
  const std::array<int, 3> star = At(Shot("efxanim.png"), 400, 300);
  EXPECT_GT(star[2], 200);  // yellow: red and green high, blue low
  EXPECT_GT(star[1], 180);
  EXPECT_LT(star[0], 120);
  EXPECT_NE(At(Shot("after.png"), 400, 300), star);  // the frame never held the star

  const nlohmann::json& manpu = run.states[7];
  EXPECT_EQ(manpu["symbol"]["shown"], true);
  EXPECT_EQ(manpu["symbol"]["mode"], 2);
  EXPECT_EQ(manpu["S"][32], 520);
  EXPECT_EQ(manpu["S"][33], 30);
  // Blinking, the symbol stays out of the display frame: no red "!" at its place there.
  const std::array<int, 3> mark = At(Shot("manpu.png"), 552, 55);
  EXPECT_LT(mark[2] - mark[0], 60);

  const nlohmann::json& moving = run.states[8];
  EXPECT_EQ(moving["symbol"]["shown"], false);  // the update before the move took it off
  EXPECT_EQ(moving["effectBusy"], 1);
  const int x = moving["S"][80];
  EXPECT_LT(x, 400);
  EXPECT_GT(x, 200);
  EXPECT_EQ(run.states[9]["S"][80], 200);
  EXPECT_EQ(run.states[9]["layers"]["layout"], "BYOTA");
  EXPECT_EQ(run.states[9]["effectBusy"], 0);

  const nlohmann::json& scrolling = run.states[10];
  EXPECT_EQ(scrolling["idleMode"], 7);
  EXPECT_EQ(scrolling["menuLock"], 1);
  EXPECT_EQ(scrolling["toolbar"]["save"], false);
  const nlohmann::json& scrolled = run.states[11];
  EXPECT_EQ(scrolled["idleMode"], 0);
  EXPECT_EQ(scrolled["menuLock"], 0);
  EXPECT_EQ(scrolled["sleepTicks"], -1);
  EXPECT_EQ(scrolled["layers"]["background"], "ABG03");  // the layers are not changed
}

// A click half-way ends the pan at the same last picture as a whole pan.
TEST_F(DemoEffects, AClickEndsTheScrollAtItsEndPosition) {
  std::vector<Effect> full(kScrollClick - 1), clicked(kScrollClick - 1);
  full.push_back({"", "frame " + Out("full.png") + "\n"});
  clicked.push_back({"after 1200 click 400 200\n", "frame " + Out("clicked.png") + "\n"});
  const HeadlessRun a = Play(full);
  const HeadlessRun b = Play(clicked);
  const BgrPicture picture =
      Png(std::filesystem::path(QE_BINARY_DIR) / "demo-src" / "gra" / "SCROLL01.png");
  ASSERT_EQ(picture.width, 1600u);
  for (const char* name : {"full.png", "clicked.png"}) {
    const BgrPicture end = Shot(name);
    for (int y : {0, 280, 599}) {
      for (int x : {0, 300, 799}) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(At(end, x, y), At(picture, 800 + x, y));
      }
    }
  }
  EXPECT_LT(b.states.back()["clockMs"].get<int64_t>() + 500,
            a.states.back()["clockMs"].get<int64_t>());
}

TEST_F(DemoEffects, SpecialFlashShakeBandAndSepia) {
  std::vector<Effect> effects(kSpecialClick - 1);
  effects.push_back({"after 10 shot " + Out("white.png") + "\n"});
  effects.push_back({"after 10 state " + Out("up.json") + "\n"});
  effects.push_back({"frame " + Out("before.png") + "\n", "frame " + Out("band.png") + "\n"});
  effects.push_back({"", "frame " + Out("sepia.png") + "\n"});
  const HeadlessRun run = Play(effects);
  // 0-10, 11 special 0, 12 during special 1, 13 its stop, 14 special 2, 15 special 3.
  ASSERT_EQ(run.states.size(), 16u);
  EXPECT_EQ(At(Shot("white.png"), 100, 100), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(run.states[12]["window"]["top"], run.states[0]["window"]["top"].get<int>() + 20);
  EXPECT_EQ(run.states[13]["window"], run.states[0]["window"]);
  const BgrPicture before = Shot("before.png");
  const BgrPicture band = Shot("band.png");
  for (int y : {50, 400}) {  // outside the band rows 120 to 379: 6/16 of each byte
    const std::array<int, 3> b = At(before, 100, y), d = At(band, 100, y);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(d[c], b[c] * 6 / 16) << y;
  }
  EXPECT_EQ(At(band, 100, 200), At(before, 100, 200));
  const std::array<int, 3> sepia = At(Shot("sepia.png"), 100, 100);
  EXPECT_EQ(sepia[0], sepia[2] >> 2);
  EXPECT_EQ(sepia[1], (3 * sepia[2]) >> 2);
}

}  // namespace
}  // namespace qe::testing
