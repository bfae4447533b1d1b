// The plate list of "select" on an engine over a packed game: where the plates go, which
// entries are shown, the wide plates, hovering and taking a choice, novel mode, the choice
// record, the sounds, and the end of skipping and auto-advance.
#include <gtest/gtest.h>

#include <string>

#include "script/system_variables.h"
#include "shell/state_dump.h"
#include "sound/sound_rules.h"
#include "tests/script/choice_game.h"

namespace qe::testing {
namespace {

class ChoiceDisplayTest : public ChoiceGame {};

const char* const kThree =
    "*select\n{one\n!V001=1\n{two\n!V001=2\n{three\n!V001=3\n}\n!V010=1\n\\\n";

TEST_F(ChoiceDisplayTest, ThreePlatesCentreOnTheListPosition) {
  StartGame({{"main", kThree}});
  Run(2);
  ASSERT_EQ(engine().run.choiceMode, 1);
  ASSERT_EQ(engine().choice.entries.size(), 3u);
  const int tops[] = {210, 270, 330};
  const Bitmap& display = engine().frames.display;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(engine().choice.entries[i].rect, (ChoiceRect{250, tops[i], 550, tops[i] + 40}));
    // The plate's corner inside, the rows just above and below outside.
    EXPECT_EQ(Pixel(display, 251, tops[i]), OpaqueBgr(kPlate));
    EXPECT_EQ(Pixel(display, 548, tops[i] + 39), OpaqueBgr(kPlate));
    EXPECT_EQ(Pixel(display, 251, tops[i] - 1), (Bgr{0, 0, 0}));
    EXPECT_EQ(Pixel(display, 251, tops[i] + 40), (Bgr{0, 0, 0}));
    EXPECT_EQ(Pixel(engine().choice.highlight, 251, tops[i]), OpaqueBgr(kPlateLit));
    EXPECT_EQ(Shown(251, tops[i]), OpaqueBgr(kPlate));
  }
  EXPECT_EQ(Pixel(engine().choice.background, 251, 210), (Bgr{0, 0, 0}));
  const nlohmann::json dump = DumpEngineState(engine())["choice"];
  EXPECT_EQ(dump["mode"], 1);
  EXPECT_EQ(dump["entries"][1]["text"], "two");
  EXPECT_EQ(dump["entries"][1]["rect"], nlohmann::json({250, 270, 550, 310}));
  EXPECT_EQ(dump["entries"][1]["enabled"], true);
}

TEST_F(ChoiceDisplayTest, TheTextIsCentredOnEachPlateInTheColoursOfBothFrames) {
  StartGame({{"main", "*select\n{■\n}\n"}});  // a full cell of ink
  Run(2);
  // Text top: 300 - 30 + 80 / 4 - 22 / 2 - 3 = 276, within the one plate at 270-310.
  const Bitmap& display = engine().frames.display;
  const Bitmap& lit = engine().choice.highlight;
  int inked_rows = 0;
  bool white = false, red = false;
  for (int y = 270; y < 310; ++y) {
    bool inked = false;
    for (int x = 250; x < 550; ++x) {
      const Bgr d = Pixel(display, x, y);
      if (d == OpaqueBgr(kPlate)) continue;
      inked = true;
      // Ink stays in the glyph cell centred on x = 400 from the text top.
      EXPECT_GE(y, 276) << x;
      EXPECT_GE(x, 400 - 11 - 16);
      EXPECT_LT(x, 400 + 11 + 16);
      white = white || (d.r > 200 && d.g > 200 && d.b > 200);
      const Bgr l = Pixel(lit, x, y);
      red = red || (l.r > 200 && l.g < 60 && l.b < 60);
    }
    inked_rows += inked;
  }
  EXPECT_GT(inked_rows, 5);
  EXPECT_TRUE(white);  // colour 0 on the plate
  EXPECT_TRUE(red);    // colour 2 on the highlighted plate
}

TEST_F(ChoiceDisplayTest, AFalseConditionDropsItsChoiceAndItsBlockIsStillSkipped) {
  StartGame({{"main",
              ":TOP\n*select\n{A\n!V001=V001+1\n{(V009=1)B\n!V002=V002+1\n{C\n!V003=V003+1\n}\n"
              "!V004=V004+1\n*go TOP\n"}});
  Run(2);
  ASSERT_EQ(engine().choice.entries.size(), 2u);
  // Two plates: the list starts at 300 - 30 x 2, and C takes the second place.
  EXPECT_EQ(engine().choice.entries[0].rect.top, 240);
  EXPECT_EQ(engine().choice.entries[1].text, "C");
  EXPECT_EQ(engine().choice.entries[1].rect.top, 300);
  Choose(400, 250);
  Run(2);
  EXPECT_EQ(engine().vars.V(1), 1);
  EXPECT_EQ(engine().vars.V(2), 0);  // A's block ends at B's brace line, which skips to "}"
  EXPECT_EQ(engine().vars.V(3), 0);
  EXPECT_EQ(engine().vars.V(4), 1);
  ASSERT_EQ(engine().run.choiceMode, 1);
  Choose(400, 310);
  Run(2);
  EXPECT_EQ(engine().vars.V(2), 0);
  EXPECT_EQ(engine().vars.V(3), 1);
  EXPECT_EQ(engine().vars.V(4), 2);
}

TEST_F(ChoiceDisplayTest, ALongTextSwitchesTheWholeListToTheWidePlates) {
  // 20 bytes (ten full-width characters) reach 2 x SELECT_EXPAND; 18 do not.
  StartGame(
      {{"main",
        "*select\n{ああああああああああ\n{short\n}\n*select\n{あああああああああ\n{short\n}\n"}});
  Run(2);
  ASSERT_EQ(engine().run.choiceMode, 1);
  EXPECT_TRUE(engine().choice.widePlates);
  for (const ChoiceEntry& e : engine().choice.entries) EXPECT_EQ(e.rect.Width(), kWideWidth);
  EXPECT_EQ(Pixel(engine().frames.display, 151, 300), OpaqueBgr(kWide));  // the short one too
  Choose(400, 250);
  Run(2);
  ASSERT_EQ(engine().run.choiceMode, 1);
  EXPECT_FALSE(engine().choice.widePlates);
  for (const ChoiceEntry& e : engine().choice.entries) EXPECT_EQ(e.rect.Width(), kPlateWidth);
}

TEST_F(ChoiceDisplayTest, WithoutSelectExpandTheWidePlatesAreNotLoadedAndTheNormalOnesServe) {
  StartGame({{"main", "*select\n{ああああああああああああああああああああ\n}\n"}}, 0);
  Run(2);
  EXPECT_TRUE(engine().choice.widePlate.empty());
  EXPECT_FALSE(engine().choice.widePlates);
  EXPECT_EQ(engine().choice.entries[0].rect.Width(), kPlateWidth);
  EXPECT_EQ(Pixel(engine().frames.display, 251, 271), OpaqueBgr(kPlate));
}

TEST_F(ChoiceDisplayTest, HoveringHighlightsAPlateAndClickingFlashesItAndTakesItsBlock) {
  StartGame({{"main", kThree}});
  Run(2);
  engine().HoverChoice(400, 280);
  EXPECT_EQ(engine().choice.hovered, 2);
  EXPECT_EQ(Shown(251, 271), OpaqueBgr(kPlateLit));
  EXPECT_EQ(Shown(251, 211), OpaqueBgr(kPlate));
  engine().HoverChoice(400, 220);
  EXPECT_EQ(Shown(251, 271), OpaqueBgr(kPlate));
  EXPECT_EQ(Shown(251, 211), OpaqueBgr(kPlateLit));
  // Off the list nothing is hovered and a click takes nothing.
  engine().HoverChoice(100, 280);
  EXPECT_EQ(engine().choice.hovered, 0);
  engine().TakeChoice(MouseButton::kLeft);
  EXPECT_EQ(engine().run.choiceMode, 1);

  engine().HoverChoice(400, 280);
  const int64_t before = clock_.NowMs();
  engine().TakeChoice(MouseButton::kLeft);
  EXPECT_EQ(clock_.NowMs() - before, 400);  // four changes of 100 ms on the effect clock
  EXPECT_EQ(engine().run.choiceMode, 0);
  EXPECT_EQ(engine().run.modalActive, 0);
  // The plates are gone from the display frame and the window.
  EXPECT_EQ(Pixel(engine().frames.display, 251, 271), (Bgr{0, 0, 0}));
  EXPECT_EQ(Shown(251, 271), (Bgr{0, 0, 0}));
  Run(1);
  EXPECT_EQ(engine().vars.V(1), 2);
  EXPECT_EQ(engine().vars.V(10), 1);
  EXPECT_EQ(engine().vars.S(sysvar::kRecordChoice), 0);  // not recording
}

TEST_F(ChoiceDisplayTest, NovelModePlacesOneWidePlatePerTextRow) {
  StartGame({{"main", "!S150=1\n*select\n{one\n!V001=1\n{two\n!V001=2\n}\n\\\n"}});
  Run(2);
  ASSERT_EQ(engine().run.choiceMode, 2);
  // Rows 0 and 1: TX2_OFS_Y 40 and TX2_PITCH_Y 50; half the wide picture high.
  EXPECT_EQ(engine().choice.entries[0].rect, (ChoiceRect{150, 40, 650, 80}));
  EXPECT_EQ(engine().choice.entries[1].rect, (ChoiceRect{150, 90, 650, 130}));
  EXPECT_EQ(Pixel(engine().frames.display, 151, 91), OpaqueBgr(kWide));
  EXPECT_EQ(Pixel(engine().choice.highlight, 151, 91), OpaqueBgr(kWideLit));
  engine().HoverChoice(400, 85);  // between the plates
  EXPECT_EQ(engine().choice.hovered, 0);
  engine().HoverChoice(400, 100);
  EXPECT_EQ(engine().choice.hovered, 2);
  EXPECT_EQ(Shown(151, 91), OpaqueBgr(kWideLit));
  engine().TakeChoice(MouseButton::kLeft);
  EXPECT_EQ(engine().run.choiceMode, 0);
  Run(1);
  EXPECT_EQ(engine().vars.V(1), 2);
}

const char* const kRecollection =
    "*select\n{a\n!V001=1\n{b\n!V001=2\n}\n"
    "*select\n{c\n!V002=1\n{d\n!V002=2\n}\n"
    "*select\n{e\n!V003=1\n{f\n!V003=2\n}\n\\\n";

TEST_F(ChoiceDisplayTest, AReplayPicksTheRecordedChoicesThenRecordsOnFromThere) {
  StartGame({{"main", kRecollection}});
  VariableState& vars = engine().vars;
  engine().choice.record[0] = 2;
  engine().choice.record[1] = 1;
  vars.S(sysvar::kRecordState) = 2;
  vars.S(sysvar::kRecordChoice) = 2;
  Run(1);  // the first script tick loads the script
  const int64_t before = clock_.NowMs();
  Run(1);
  // The first list is taken at once, its plate flashing 14 times.
  EXPECT_EQ(clock_.NowMs() - before, 1400);
  EXPECT_EQ(vars.V(1), 0);  // the block runs in the next step
  Run(2);                   // the block, and the second list taken at once; its block
  EXPECT_EQ(vars.V(1), 2);
  EXPECT_EQ(vars.V(2), 1);
  // The record is used up: recording again from its end, and the third list waits.
  EXPECT_EQ(vars.S(sysvar::kRecordState), 1);
  EXPECT_EQ(vars.S(sysvar::kRecordChoice), 2);
  EXPECT_EQ(vars.S(sysvar::kRecordCount), 2);
  ASSERT_EQ(engine().run.choiceMode, 1);
  Choose(400, 310);
  Run(1);
  EXPECT_EQ(vars.V(3), 2);
  EXPECT_EQ(vars.S(sysvar::kRecordChoice), 3);
  EXPECT_EQ(engine().choice.record[2], 2);
  EXPECT_EQ(engine().choice.record[1], 1);
}

TEST_F(ChoiceDisplayTest, ShowingAndTakingPlayTheSystemSoundsOrTheGamesOwnClick) {
  Place("se0", "SSE02", EffectEntry(1000));
  Place("se0", "SSE01", EffectEntry(1500));
  Place("se0", "CLICK", EffectEntry(2500));
  StartGame({{"main", "*select\n{a\n}\n*string 7 x\n*string 8 CLICK\n*select\n{b\n}\n\\\n"}});
  Run(2);
  ASSERT_TRUE(Playing(kEffectChannel));
  EXPECT_EQ(Channel(kEffectChannel)->size(), 2000u);  // SSE02: a list is shown
  Choose(400, 300);
  EXPECT_EQ(Channel(kEffectChannel)->size(), 3000u);  // SSE01: a choice is taken
  Run(1);
  ASSERT_EQ(engine().run.choiceMode, 1);
  Choose(400, 300);
  EXPECT_EQ(Channel(kEffectChannel)->size(), 5000u);  // name variable 8, as 7 is set
}

TEST_F(ChoiceDisplayTest, EndingAutoAndSkipFollowsBreakOnSelectUnlessForced) {
  StartGame({{"main", "\\\n"}});
  struct Case {
    int breakOnSelect;
    bool forced;
    bool ends;
  } const cases[] = {{1, false, true}, {0, false, false}, {0, true, true}, {1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.breakOnSelect << " " << c.forced);
    engine().settings.BreakonSelect = c.breakOnSelect;
    engine().run.skipLevel = 1;
    engine().autoSpeed() = 5;
    engine().vars.S(sysvar::kSkipState) = 1;
    engine().vars.S(sysvar::kAutoState) = 1;
    engine().EndAutoAndSkip(c.forced);
    EXPECT_EQ(engine().run.skipLevel, c.ends ? 0 : 1);
    EXPECT_EQ(engine().autoSpeed(), c.ends ? 0 : 5);
    EXPECT_EQ(engine().vars.S(sysvar::kSkipState), c.ends ? 0 : 1);
    EXPECT_EQ(engine().vars.S(sysvar::kAutoState), c.ends ? 0 : 1);
  }
}

TEST_F(ChoiceDisplayTest, ASelectEndsSkippingBeforeItWaits) {
  StartGame({{"main", "text\n\\\n*select\n{a\n}\n"}});
  engine().run.skipLevel = 1;
  Run(3);
  EXPECT_EQ(engine().run.choiceMode, 1);
  EXPECT_EQ(engine().run.skipLevel, 0);
}

TEST_F(ChoiceDisplayTest, SwitchTakesTheCaseThatHoldsAndTheBlockSkipCarriesPastTheEnd) {
  StartGame({{"main",
              "!V001=2\n*switch\n{(V001=1)\n!V002=1\n{(V001=2)\n!V002=2\n{\n!V002=3\n}\n"
              "*switch Case\n{:CASE(V001=1)\n!V003=1\n{:CASE\n!V003=2\n}:CASE\n!V005=1\n"
              "*switch\n{\n!V006=1\n{\n!V006=2\n}\n\\\n"}});
  Run(6);
  EXPECT_EQ(engine().vars.V(2), 2);
  EXPECT_EQ(engine().vars.V(3), 2);
  EXPECT_EQ(engine().vars.V(5), 1);
  EXPECT_EQ(engine().vars.V(6), 1);  // a plain "{" first case is always taken
  EXPECT_EQ(engine().run.waitKind, 1);
}

}  // namespace
}  // namespace qe::testing
