// The title-unique screens on an engine over a packed game: the day plate in composed frames,
// the meters and "chgprm", and the map screen's questions, hover, answers and steps back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "shell/state_dump.h"
#include "tests/modes/mode_game.h"

namespace qe::testing {
namespace {

constexpr Rgb kMapBg{30, 30, 30};
constexpr Rgb kPlate{200, 0, 0};
constexpr Rgb kMeter{250, 250, 250};

// (s x m + d x (255 - m)) >> 8 per byte, the masked blend.
int Blend(int s, int d, int m) {
  return (d * (255 - m) + s * m) >> 8;
}

class TitleScreenTest : public ModeGame {
 protected:
  // A side-masked picture: colour `c` on the left half, mask `m` on the right.
  void SideMasked(const std::string& name, int halfWidth, int h, Rgb c, int m) {
    std::vector<uint8_t> bgr;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < 2 * halfWidth; ++x) {
        const bool colour = x < halfWidth;
        bgr.push_back(static_cast<uint8_t>(colour ? c.b : m));
        bgr.push_back(static_cast<uint8_t>(colour ? c.g : m));
        bgr.push_back(static_cast<uint8_t>(colour ? c.r : m));
      }
    }
    Picture(name, 2 * halfWidth, h, bgr);
  }
  // The meter masks: meter m at level L shows rows 4m-4m+3, columns 0 to 6L-1.
  void Meters() {
    SideMasked("hs_meter_base", 40, 12, {90, 90, 90}, 0);
    SideMasked("hs_meter_max", 40, 12, kMeter, 0);
    for (int m = 0; m < 3; ++m) {
      for (int level = 1; level <= 5; ++level) {
        std::vector<uint8_t> mask(40 * 12 * 3, 0);
        for (int y = 4 * m; y < 4 * m + 4; ++y) {
          for (int x = 0; x < 6 * level; ++x) {
            for (int i = 0; i < 3; ++i) mask[(y * 40 + x) * 3 + i] = 255;
          }
        }
        Picture(std::string("h_meter_") + static_cast<char>('a' + m) + "0" + std::to_string(level),
                40, 12, mask);
      }
    }
  }
  void MapGame(const std::string& main, const std::string& mapctrl) {
    Flat("AMAP", 800, 600, kMapBg);
    SideMasked("MAPSEL", 680, 210, {10, 120, 10}, 255);
    SideMasked("hs_sel", 426, 34, kPlate, 255);
    SideMasked("day07", 20, 10, {0, 0, 220}, 255);
    SideMasked("dayed", 20, 10, {0, 220, 0}, 255);
    Meters();
    Start({{"main", main}, {"mapctrl", mapctrl}});
  }
  bool MeterShown(const Bitmap& f, int meter, int column) {
    return At(f, column, 4 * meter + 1) ==
           Rgb{Blend(250, 90, 255), Blend(250, 90, 255), Blend(250, 90, 255)};
  }
};

const char* const kMapctrl =
    ":TOWN\nBG,AMAP\nSEL,MAPSEL\n1,Park\n2,Shop\n3,Home\n4,a\n5,b\n6,c\n7,d\n8,e\n9,f\n";

TEST_F(TitleScreenTest, TheDayPlateLiesOverComposedFramesWhileS4IsSet) {
  struct Case {
    const char* vars;
    Rgb plate;
  };
  const Case cases[] = {
      {"!S004=1;V100=7\n", {0, 0, Blend(220, 30, 255)}},
      {"!S004=1;V100=-1\n", {0, Blend(220, 30, 255), 0}},
      {"!S004=0;V100=7\n", kMapBg},
      {"!S004=1;V100=7;S150=1\n", kMapBg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vars);
    MapGame(std::string(c.vars) + "@gra AMAP,1\n!V001=1\n\\\n", kMapctrl);
    ASSERT_TRUE(RunUntilSet(1));
    if (std::string(c.vars).find("S150") != std::string::npos) {
      // Novel mode dims the scene; the plate is not drawn there.
      EXPECT_EQ(At(engine().frames.display, 631, 21), At(engine().frames.display, 600, 21));
    } else {
      EXPECT_EQ(At(engine().frames.display, 631, 21), c.plate);
      EXPECT_EQ(Shown(631, 21), c.plate);
    }
    EXPECT_EQ(At(engine().frames.display, 629, 21), At(engine().frames.display, 600, 21));
  }
}

TEST_F(TitleScreenTest, ParameterChangeFlashesTenTimesAndKeepsTheNewLevels) {
  MapGame("!V040=1;V041=1;V042=1;V020=3;V021=3;V022=3\n*chgprm\n!V001=1\n\\\n", kMapctrl);
  int64_t first = -1;
  int presents = 0;
  pump_.hook = [&] {
    if (first < 0) first = Now();
  };
  onPicture_ = [&](int64_t) { ++presents; };
  ASSERT_TRUE(RunUntilSet(1));
  EXPECT_GE(Now() - first, 1800);
  EXPECT_GE(presents, 11);
  EXPECT_EQ(engine().vars.V(40), 3);
  EXPECT_EQ(engine().vars.V(41), 3);
  EXPECT_EQ(engine().vars.V(42), 3);
}

TEST_F(TitleScreenTest, TheMapAsksThreeQuestionsAndTheRightButtonStepsBack) {
  MapGame("!S000=0;V020=2;V021=5;V022=0\n*map TOWN\n!V001=1\n\\\n", kMapctrl);
  for (int i = 0; i < 200 && engine().run.idleMode != 4; ++i) Run(1);
  ASSERT_EQ(engine().run.idleMode, 4);
  const Bitmap& d = engine().frames.display;
  // The meters grew to their levels: a to 2, b to 5, c not at all.
  EXPECT_TRUE(MeterShown(d, 0, 11));
  EXPECT_FALSE(MeterShown(d, 0, 12));
  EXPECT_TRUE(MeterShown(d, 1, 29));
  EXPECT_FALSE(MeterShown(d, 2, 0));
  // The options stand at half strength; the one under the pointer lights fully.
  EXPECT_EQ(At(d, 200, 431).b, Blend(200, 30, 127));
  engine().PBMouseMove(616, 440);
  EXPECT_EQ(DumpEngineState(engine())["map"]["hovered"], 0);
  engine().PBMouseMove(300, 440);
  EXPECT_EQ(DumpEngineState(engine())["map"]["hovered"], 1);
  EXPECT_EQ(At(d, 200, 431).b, Blend(200, 30, 255));
  // A save made here says so.
  ASSERT_TRUE(engine().SaveGame(5, true));
  const std::optional<SlotHead> head = engine().ReadSlotHeader(5);
  ASSERT_TRUE(head);
  const std::string header(head->begin(), head->begin() + 96);
  EXPECT_NE(header.find("(Map)"), std::string::npos) << header;
  // Right on the first question does nothing.
  engine().PBMouseDown(MouseButton::kRight, 300, 440);
  EXPECT_EQ(DumpEngineState(engine())["map"]["question"], 0);
  engine().PBMouseDown(MouseButton::kLeft, 300, 440);
  EXPECT_EQ(engine().vars.V(110), 1);
  EXPECT_EQ(DumpEngineState(engine())["map"]["question"], 1);
  engine().PBMouseMove(300, 490);
  engine().PBMouseDown(MouseButton::kLeft, 300, 490);
  EXPECT_EQ(engine().vars.V(111), 2);
  // Back to the second question, whose answer changes.
  engine().PBMouseDown(MouseButton::kRight, 300, 490);
  EXPECT_EQ(DumpEngineState(engine())["map"]["question"], 1);
  engine().PBMouseMove(300, 540);
  engine().PBMouseDown(MouseButton::kLeft, 300, 540);
  EXPECT_EQ(engine().vars.V(111), 3);
  engine().PBMouseMove(300, 440);
  engine().PBMouseDown(MouseButton::kLeft, 300, 440);
  EXPECT_EQ(engine().vars.V(112), 1);
  EXPECT_EQ(engine().run.idleMode, 0);
  EXPECT_EQ(DumpEngineState(engine())["map"]["loaded"], false);
  ASSERT_TRUE(RunUntilSet(1));
  EXPECT_EQ(engine().vars.V(110), 1);
}

TEST_F(TitleScreenTest, AMapWithoutItsSectionDoesNothingButTellIt) {
  MapGame("*map NOWHERE\n!V001=1\n\\\n", kMapctrl);
  ASSERT_TRUE(RunUntilSet(1));
  EXPECT_EQ(engine().run.idleMode, 0);
  ASSERT_EQ(engine().errorLog.errors.size(), 1u);
  EXPECT_NE(engine().errorLog.errors[0].find("NOWHERE"), std::string::npos);
}

}  // namespace
}  // namespace qe::testing
