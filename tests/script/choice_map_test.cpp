// The clickable map of "clickmap" on an engine over a packed game: hotspots and their
// highlights from the parts picture, a hotspot disabled by its condition, cursor keys found
// by the colour under the pointer, and the timed branch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/system_variables.h"
#include "sound/sound_rules.h"
#include "tests/script/choice_game.h"

namespace qe::testing {
namespace {

constexpr Bgr kParts{77, 77, 77};
constexpr Bgr kKeyShade{0x0A, 0x85, 0xF5};  // key "$F80" once the low four bits are cleared
constexpr Bgr kAfter{33, 33, 33};

// Hotspot 1 "*gate" and 4 "#well" light up from the parts picture; 2 is disabled by its
// condition; 3 is the cursor key of the square (300-399, 300-399) of the parts picture; the
// fifth brace entry is a timed branch without a hotspot.
const char* const kMap =
    ":VILLAGE\n1\nx,0,0,800,600\n"
    ":Town\n4\n*gate,200,180,100,100\nplain,300,100,400,180\n$F80,3\n"
    "#well,500,100,600,180,0,0,20,20,700,500\n";
const char* const kMain =
    ":TOP\n*partsload PARTS,AFTER\n*clickmap town\n"
    "{\n!V001=V001+1\n{(V009=1)\n!V002=V002+1\n{\n!V003=V003+1\n{\n!V005=V005+1\n"
    "{@1\n!V004=V004+1\n}\n!V010=V010+1\n*go TOP\n";

class ChoiceMapTest : public ChoiceGame {
 protected:
  void SetUp() override {
    std::vector<uint8_t> parts(800 * 600 * 3);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        const bool key = x >= 300 && x < 400 && y >= 300 && y < 400;
        const Bgr c = key ? kKeyShade : kParts;
        uint8_t* p = &parts[(static_cast<size_t>(y) * 800 + x) * 3];
        p[0] = static_cast<uint8_t>(c.b);
        p[1] = static_cast<uint8_t>(c.g);
        p[2] = static_cast<uint8_t>(c.r);
      }
    }
    Picture("PARTS", 800, 600, parts);
    Picture("AFTER", 800, 600, std::vector<uint8_t>(800 * 600 * 3, 33));
  }
  void StartMap() {
    StartGame({{"main", kMain}, {"map", kMap}});
    Run(2);
    ASSERT_EQ(engine().run.choiceMode, 4);
  }
  static constexpr Bgr kBlack{0, 0, 0};
};

TEST_F(ChoiceMapTest, TheBraceEntriesGiveTheMapsHotspotsTheirBlocks) {
  StartMap();
  const std::vector<ChoiceEntry>& e = engine().choice.entries;
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].text, "*gate");  // a brace line without text keeps the hotspot's name
  EXPECT_EQ(e[0].rect, (ChoiceRect{100, 100, 200, 180}));
  EXPECT_FALSE(e[1].enabled);
  EXPECT_TRUE(e[2].cursorKey);
  EXPECT_FALSE(e[4].enabled);
  EXPECT_EQ(engine().choice.timedEntry, 5);
  EXPECT_EQ(engine().choice.countdown, 20);
  EXPECT_EQ(window_.cursor(), kNormalCursor);
}

TEST_F(ChoiceMapTest, AHotspotLightsUpFromThePartsPictureAndTakesItsBlock) {
  StartMap();
  engine().HoverChoice(150, 140);
  EXPECT_EQ(engine().choice.hovered, 1);
  EXPECT_EQ(Shown(150, 140), kParts);
  EXPECT_EQ(Shown(99, 140), kBlack);  // only the hotspot's rectangle
  // The "#" hotspot shows its own rectangle and the source rectangle at its destination.
  engine().HoverChoice(550, 140);
  EXPECT_EQ(engine().choice.hovered, 4);
  EXPECT_EQ(Shown(150, 140), kBlack);  // the gate is left
  EXPECT_EQ(Shown(550, 140), kParts);
  EXPECT_EQ(Shown(719, 519), kParts);
  EXPECT_EQ(Shown(720, 520), kBlack);
  engine().HoverChoice(50, 50);
  EXPECT_EQ(engine().choice.hovered, 0);
  EXPECT_EQ(Shown(550, 140), kBlack);
  EXPECT_EQ(Shown(710, 510), kBlack);

  Choose(150, 140);
  EXPECT_EQ(engine().run.choiceMode, 0);
  EXPECT_EQ(engine().vars.S(sysvar::kPartsPair), 0);
  // With two parts pictures the chosen place is shown from the second.
  EXPECT_EQ(Shown(150, 140), kAfter);
  EXPECT_EQ(Pixel(engine().frames.display, 150, 140), kAfter);
  EXPECT_EQ(Shown(550, 140), kBlack);
  Run(1);
  EXPECT_EQ(engine().vars.V(1), 1);
  EXPECT_EQ(engine().vars.V(10), 1);
}

TEST_F(ChoiceMapTest, ADisabledHotspotCannotBeHoveredOrTaken) {
  StartMap();
  engine().HoverChoice(350, 140);
  EXPECT_EQ(engine().choice.hovered, 0);
  engine().TakeChoice(MouseButton::kLeft);
  EXPECT_EQ(engine().run.choiceMode, 4);
  Run(2);
  EXPECT_EQ(engine().vars.V(2), 0);
}

TEST_F(ChoiceMapTest, ACursorKeyIsFoundByTheColourUnderThePointer) {
  StartMap();
  engine().HoverChoice(350, 350);
  EXPECT_EQ(engine().choice.hovered, 3);
  EXPECT_EQ(window_.cursor(), 3 + 29);
  engine().HoverChoice(350, 299);  // the parts picture's other colour, and no hotspot
  EXPECT_EQ(engine().choice.hovered, 0);
  EXPECT_EQ(window_.cursor(), kNormalCursor);
  Choose(399, 399);
  EXPECT_EQ(engine().run.choiceMode, 0);
  EXPECT_EQ(window_.cursor(), kNormalCursor);  // the map's cursor goes with it
  EXPECT_EQ(Shown(350, 350), kBlack);          // a key has no rectangle to show
  Run(1);
  EXPECT_EQ(engine().vars.V(3), 1);
}

TEST_F(ChoiceMapTest, TheTimedBranchIsTakenAfterTwentyTicksPerStep) {
  StartMap();
  for (int i = 0; i < 19; ++i) engine().Timer1Timer();
  EXPECT_EQ(engine().run.choiceMode, 4);
  EXPECT_EQ(engine().choice.countdown, 1);
  engine().Timer1Timer();
  EXPECT_EQ(engine().run.choiceMode, 0);
  Run(1);
  EXPECT_EQ(engine().vars.V(4), 1);
  EXPECT_EQ(engine().vars.V(10), 1);
  EXPECT_EQ(engine().vars.V(1), 0);
}

TEST_F(ChoiceMapTest, EnteringAHotspotPlaysTheGamesHoverSound) {
  Place("se0", "HOVER", EffectEntry(3500));
  Place("se0", "CLICK", EffectEntry(2500));
  StartGame({{"main", "*string 6 on\n*string 7 HOVER\n*string 8 CLICK\n" + std::string(kMain)},
             {"map", kMap}});
  Run(2);
  ASSERT_EQ(engine().run.choiceMode, 4);
  engine().HoverChoice(150, 140);
  ASSERT_TRUE(Playing(kEffectChannel));
  EXPECT_EQ(Channel(kEffectChannel)->size(), 7000u);
  engine().TakeChoice(MouseButton::kLeft);
  EXPECT_EQ(Channel(kEffectChannel)->size(), 5000u);
}

}  // namespace
}  // namespace qe::testing
