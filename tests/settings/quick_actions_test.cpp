// The quick buttons on an engine: clicks on the column, the refusal of skip over unread text,
// skipping read text up to unread text, auto-advance after its wait, the function keys, and
// the column drawn into the display frame and onto the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "platform/cp932.h"
#include "script/system_variables.h"
#include "script/text_pacing.h"
#include "settings/quick_buttons.h"
#include "tests/support/engine_fixture.h"
#include "text/message_page.h"

namespace qe {
namespace {

// The window at (0, 420): the column's buttons lie 704 to the right and 4 lower.
const char* const kLayout =
    "TXW_OFS_X:0\nTXW_OFS_Y:420\nTXW_SIZE_X:800\nTXW_SIZE_Y:180\n"
    "TX_OFS_X:60\nTX_OFS_Y:8\nTX_PITCH_X:11\nTX_PITCH_Y:28\nMOJI_MAX_X:50\nMOJI_MAX_Y:5\nEND\n";
constexpr int kColumnX = 704;
constexpr int kColumnY = 424;

// A point inside button `code` of the column (the hide button by its own rectangle).
Point On(int code) {
  if (code == qbtn::kHideWindow) return {660, 450};
  const QuickButtonEntry& e = kQuickButtonTable[static_cast<size_t>(code - 1)];
  return {kColumnX + e.rect.x + 10, kColumnY + e.rect.y + 5};
}

class QuickButtonsTest : public testing::EngineFixture {
 protected:
  void Story(const std::string& main) {
    Start({{"main", "!S000=0;S028=1\n" + main}, {"_config", kLayout}});
  }
  std::string Text() {
    const std::string row = Cp932ToUtf8(PageTextLines(engine().page.chars)[1]);
    return row.substr(std::min(row.find_first_not_of(' '), row.size()));
  }
  void RunToStop() {
    for (int i = 0; i < 60 && engine().run.waitKind == 0; ++i) Run(1);
  }
  void Click(Point at, MouseButton button = MouseButton::kLeft) {
    engine().PBMouseMove(at.x, at.y);
    engine().PBMouseDown(button, at.x, at.y);
    engine().PBMouseUp(button, at.x, at.y);
  }
  int32_t State(int code) { return engine().QuickButtonStateOf(code); }
};

TEST_F(QuickButtonsTest, AClickOnEachButtonRunsItsActionAndKeepsTheStop) {
  struct Case {
    const char* what;
    int code;
    std::function<void(TForm1&)> before;
    std::function<void(TForm1&)> check;
  };
  const Case cases[] = {
      {"skip on", qbtn::kSkip, nullptr,
       [](TForm1& e) {
         EXPECT_EQ(e.run.skipLevel, 1);
         EXPECT_EQ(e.vars.S(60), 2);
         e.ToggleSkip();  // off again for the next case
         EXPECT_EQ(e.run.skipLevel, 0);
         EXPECT_EQ(e.vars.S(60), 0);
       }},
      {"auto on at the last speed", qbtn::kAuto, [](TForm1& e) { e.vars.S(27) = 7; },
       [](TForm1& e) {
         EXPECT_EQ(e.autoSpeed(), 7);
         EXPECT_EQ(e.vars.S(61), 2);
       }},
      {"auto off remembers the speed", qbtn::kAuto, [](TForm1& e) { e.autoSpeed() = 9; },
       [](TForm1& e) {
         EXPECT_EQ(e.autoSpeed(), 0);
         EXPECT_EQ(e.vars.S(27), 9);
         EXPECT_EQ(e.vars.S(61), 0);
       }},
      {"auto on with a last speed out of range", qbtn::kAuto, [](TForm1& e) { e.vars.S(27) = 40; },
       [](TForm1& e) {
         EXPECT_EQ(e.autoSpeed(), 4);
         e.ToggleAuto();
       }},
      {"quick save", qbtn::kQuickSave, nullptr,
       [](TForm1& e) {
         EXPECT_TRUE(e.SlotExists(99));
         EXPECT_EQ(e.vars.S(63), 0);  // pressed for a moment only
       }},
      {"quick load asks first", qbtn::kQuickLoad, nullptr,
       [](TForm1& e) {
         EXPECT_EQ(e.run.systemBoxOpen, 1);
         e.PBMouseDown(MouseButton::kRight, 10, 10);  // "no"
         EXPECT_EQ(e.run.systemBoxOpen, 0);
       }},
      {"the log turns auto off and opens", qbtn::kBacklog,
       [](TForm1& e) {
         e.autoSpeed() = 3;
         e.vars.S(28) = 1;  // the log opens only while saving is allowed
       },
       [](TForm1& e) {
         EXPECT_EQ(e.autoSpeed(), 0);
         EXPECT_EQ(e.vars.S(65), 0);
         EXPECT_TRUE(e.views.backlog.open);
         e.PBMouseDown(MouseButton::kRight, 10, 10);  // closes the log
         EXPECT_FALSE(e.views.backlog.open);
       }},
      {"hide window", qbtn::kHideWindow, nullptr,
       [](TForm1& e) {
         EXPECT_EQ(e.run.idleMode, 1);
         e.PBMouseDown(MouseButton::kLeft, 10, 10);
         EXPECT_EQ(e.run.idleMode, 0);
       }},
  };
  Story("あいう▼\n次▼\n");
  engine().interp.seenOnly = false;  // the text has no read mark
  RunToStop();
  ASSERT_EQ(engine().run.waitKind, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine().run.clickGuardTicks = 0;
    if (c.before) c.before(engine());
    Click(On(c.code));
    c.check(engine());
    EXPECT_EQ(engine().run.waitKind, 1);  // the button took the click
    EXPECT_EQ(Text(), "あいう");
  }
  // A click beside the buttons ends the stop.
  Click({400, 300});
  EXPECT_EQ(engine().run.waitKind, 0);
}

TEST_F(QuickButtonsTest, TheSkipButtonRefusesOverUnreadTextWhileSeenIsOn) {
  Story("*mark 1\nあ▼\nい▼\n*mark 2\nう▼\nえ▼\n");
  engine().vars.readMarks.Set(2);  // mark 1 is new: its text is unread
  RunToStop();
  ASSERT_EQ(Text(), "あ");
  engine().PBMouseMove(On(qbtn::kSkip).x, On(qbtn::kSkip).y);
  EXPECT_EQ(engine().quick.hovered, 0);
  EXPECT_EQ(State(qbtn::kSkip), 0);
  Click(On(qbtn::kSkip));
  EXPECT_EQ(engine().run.skipLevel, 0);
  EXPECT_EQ(engine().run.waitKind, 0);  // the click ended the stop instead
  RunToStop();
  ASSERT_EQ(Text(), "い");
  // Without the Seen setting the button reacts.
  engine().interp.seenOnly = false;
  engine().PBMouseMove(On(qbtn::kSkip).x, On(qbtn::kSkip).y);
  EXPECT_EQ(engine().quick.hovered, qbtn::kSkip);
  EXPECT_EQ(State(qbtn::kSkip), 1);
}

TEST_F(QuickButtonsTest, SkippingPassesReadTextAndStopsAtTheFirstUnreadMark) {
  Story("*mark 1\nあ▼\nい▼\nう▼\n*mark 2\nえ▼\nお▼\n");
  engine().vars.readMarks.Set(1);
  RunToStop();
  ASSERT_EQ(Text(), "あ");
  engine().PBMouseMove(On(qbtn::kSkip).x, On(qbtn::kSkip).y);
  EXPECT_EQ(engine().quick.hovered, qbtn::kSkip);
  engine().QuickKey(5);
  ASSERT_EQ(engine().run.skipLevel, 1);
  Run(20);
  EXPECT_EQ(engine().run.skipLevel, 0);
  EXPECT_EQ(engine().vars.S(60), 0);
  EXPECT_EQ(Text(), "え");
  EXPECT_EQ(engine().run.waitKind, 1);
}

TEST_F(QuickButtonsTest, AutoGoesOnAfterTheComputedWaitAndARightClickTurnsItOff) {
  Story("あいうえおかき▼\n次の頁▼\nその次▼\n");
  engine().QuickKey(7);  // F7: auto on at S27 = 5
  ASSERT_EQ(engine().autoSpeed(), 5);
  RunToStop();
  ASSERT_EQ(Text(), "あいうえおかき");
  const int32_t wait = ComputeAutoWait(engine().page.charsOnPage, 5);
  EXPECT_EQ(engine().run.autoWaitTicks, wait);
  for (int i = 1; i < wait; ++i) engine().Timer1Timer();
  EXPECT_EQ(engine().run.waitKind, 1);
  engine().Timer1Timer();
  EXPECT_EQ(engine().run.waitKind, 0);
  RunToStop();
  EXPECT_EQ(Text(), "次の頁");
  Click({400, 300}, MouseButton::kRight);
  EXPECT_EQ(engine().autoSpeed(), 0);
  EXPECT_EQ(State(qbtn::kAuto), 0);
  for (int i = 0; i < 3 * wait; ++i) engine().Timer1Timer();
  EXPECT_EQ(engine().run.waitKind, 1);
}

TEST_F(QuickButtonsTest, TheSpeedKeysWorkOnlyFromOneToTen) {
  Story("あ▼\n");
  RunToStop();
  struct Case {
    int key;  // Fn
    int32_t from, to;
  };
  const Case cases[] = {{8, 10, 11}, {8, 11, 11}, {6, 2, 1}, {6, 1, 1},
                        {6, 11, 11}, {8, 0, 0},   {6, 0, 0}};
  for (const Case& c : cases) {
    engine().autoSpeed() = c.from;
    engine().QuickKey(c.key);
    EXPECT_EQ(engine().autoSpeed(), c.to) << "F" << c.key << " at " << c.from;
  }
  // The save and load keys follow the save gate: tests/save/input_saves_test.cpp.
}

// Button cells of one colour per state row, wholly opaque.
void MakeButtons(Bitmap& b) {
  ASSERT_TRUE(b.Resize(112, 3 * kQuickRowHovered));
  for (int y = 0; y < b.height(); ++y) {
    const uint8_t tone = static_cast<uint8_t>(50 + 70 * (y / kQuickRowHovered));
    for (int x = 0; x < 56; ++x) {
      std::memset(b.Pixel(x, y), tone, 3);
      std::memset(b.Pixel(56 + x, y), 255, 3);
    }
  }
}

TEST_F(QuickButtonsTest, TheColumnAndTheAutoBarAreDrawnOnTheScreenInTheirStates) {
  Story("あ▼\n");
  RunToStop();
  TForm1& e = engine();
  MakeButtons(e.quick.buttons);
  ASSERT_TRUE(e.quick.autoBar.Resize(40, 150));
  e.quick.autoBar.Fill(0, 0, 0);  // weights 0: the scene shows through the bar
  ASSERT_TRUE(e.quick.autoTick.Resize(12, 4));
  e.quick.autoTick.Fill(0, 0, 255);
  e.SaveQuickButtonBackgrounds();
  const Bitmap scene_under_bar = e.quick.autoBarSaved;
  auto shown = [&](Point p) {
    const uint8_t* display = e.frames.display.Pixel(p.x, p.y);
    const uint8_t* window = window_.surface() + (p.y * 800 + p.x) * 3;
    EXPECT_EQ(std::memcmp(display, window, 3), 0) << p.x << "," << p.y;
    return display[0];
  };
  // (tone x 255) >> 8 for the tones of the normal, hovered and lit rows.
  constexpr uint8_t kNormal = 49, kHovered = 119, kLit = 189;
  engine().PBMouseMove(On(qbtn::kQuickSave).x, On(qbtn::kQuickSave).y);
  EXPECT_EQ(shown(On(qbtn::kQuickSave)), kHovered);
  EXPECT_EQ(shown(On(qbtn::kQuickLoad)), kNormal);
  e.QuickKey(7);
  EXPECT_EQ(shown(On(qbtn::kAuto)), kLit);
  // Speed 5 shows 12 ticks from (4, 140) upwards, 8 rows apart.
  const Point tick_top{kAutoBarX + 5, kAutoBarY + 140 - 8 * 11};
  EXPECT_EQ(e.frames.display.Pixel(tick_top.x, tick_top.y)[2], 255);
  EXPECT_EQ(std::memcmp(e.frames.display.Pixel(tick_top.x, tick_top.y - 8),
                        scene_under_bar.Pixel(5, 140 - 8 * 12), 3),
            0);
  // Auto off: the scene shows where the bar was.
  e.QuickKey(7);
  EXPECT_EQ(shown(On(qbtn::kAuto)), kNormal);
  EXPECT_EQ(std::memcmp(e.frames.display.Pixel(tick_top.x, tick_top.y),
                        e.frames.scene.Pixel(tick_top.x, tick_top.y), 3),
            0);
  // A hidden button is not drawn and does not react.
  e.QuickButtonStateOf(qbtn::kConfig) = kQuickStateHidden;
  e.PBMouseMove(On(qbtn::kConfig).x, On(qbtn::kConfig).y);
  EXPECT_EQ(e.quick.hovered, 0);
  EXPECT_EQ(std::memcmp(e.frames.display.Pixel(On(qbtn::kConfig).x, On(qbtn::kConfig).y),
                        e.quick.columnSaved.Pixel(10, 154 + 5), 3),
            0);
}

TEST_F(QuickButtonsTest, TheAutoBarLastsThroughAPageTurnAndTheWindowShowsWhereItWas) {
  Story("@gra Sgg0\nあ▼\n次▼\n");  // a yellow scene
  RunToStop();
  TForm1& e = engine();
  // A black window: the skin's colour rows 0, its weights 255.
  ASSERT_TRUE(e.window.skin.Resize(800, 360));
  e.window.skin.Fill(0, 0, 0);
  for (int y = 180; y < 360; ++y) std::memset(e.window.skin.Row(y), 255, 800 * 3);
  // An opaque blue bar and red ticks.
  ASSERT_TRUE(e.quick.autoBar.Resize(40, 150));
  e.quick.autoBar.Fill(255, 255, 255);
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 20; ++x) std::memcpy(e.quick.autoBar.Pixel(x, y), "\xc8\0\0", 3);
  }
  ASSERT_TRUE(e.quick.autoTick.Resize(12, 4));
  e.quick.autoTick.Fill(0, 0, 255);
  e.MarkSceneChanged();
  e.ComposeFrameWithWindow();
  e.ShowFrame(e.frames.display);
  // Two points beside the ticks: one above the window, one over it.
  const Point above{kAutoBarX + 1, 410};
  const Point over{kAutoBarX + 1, 460};
  auto shown = [&](Point p) {
    const uint8_t* display = e.frames.display.Pixel(p.x, p.y);
    const uint8_t* window = window_.surface() + (p.y * 800 + p.x) * 3;
    EXPECT_EQ(std::memcmp(display, window, 3), 0) << p.x << "," << p.y;
    return std::array<uint8_t, 3>{display[0], display[1], display[2]};
  };
  using Bgr = std::array<uint8_t, 3>;
  constexpr Bgr kYellow{0, 255, 255}, kBlack{0, 0, 0};
  // The bar is nearly opaque blue over either.
  auto bar = [](Bgr p) { return p[0] >= 190 && p[1] <= 10 && p[2] <= 10; };
  // Auto off: the scene above the window, the window's own picture over it.
  EXPECT_EQ(shown(above), kYellow);
  EXPECT_EQ(shown(over), kBlack);
  e.QuickKey(7);
  ASSERT_GT(e.autoSpeed(), 0);
  EXPECT_TRUE(bar(shown(above)));
  EXPECT_TRUE(bar(shown(over)));
  // Auto turns the page; the bar stays.
  for (int i = 0; i < 200 && Text() != "次"; ++i) {
    e.Timer1Timer();
    Run(1);
  }
  ASSERT_EQ(Text(), "次");
  EXPECT_TRUE(bar(shown(above)));
  EXPECT_TRUE(bar(shown(over)));
  // Auto off again: where the bar was, each part shows what lies there.
  e.QuickKey(7);
  EXPECT_EQ(shown(above), kYellow);
  EXPECT_EQ(shown(over), kBlack);
}

TEST_F(QuickButtonsTest, TheWindowAndTheScriptsScreensDrawTheButtonsWithTheirState) {
  Story("あ▼\n");
  RunToStop();
  TForm1& e = engine();
  MakeButtons(e.quick.buttons);
  constexpr uint8_t kNormal = 49, kLit = 189;
  const Point save = On(qbtn::kQuickSave);
  const Point auto_button = On(qbtn::kAuto);
  auto on_window = [&](Point p) { return window_.surface()[(p.y * 800 + p.x) * 3]; };

  // Composing the window takes what lies under the buttons and draws them over the window's
  // background and the display frame.
  e.quick.columnSaved.Clear();
  e.MarkSceneChanged();
  e.ComposeFrameWithWindow();
  EXPECT_FALSE(e.quick.columnSaved.empty());
  EXPECT_EQ(e.frames.display.Pixel(save.x, save.y)[0], kNormal);
  EXPECT_EQ(e.window.background.Pixel(save.x, save.y - 420)[0], kNormal);

  // Auto turned on while the window is hidden shows when the window comes back.
  e.HideWindow();
  ASSERT_EQ(e.run.idleMode, idle::kWindowHidden);
  e.ToggleAuto();
  e.RestoreWindow();
  EXPECT_EQ(on_window(auto_button), kLit);

  // A choice ending auto-advance puts the button out at once.
  e.EndAutoAndSkip(true);
  EXPECT_EQ(on_window(auto_button), kNormal);
}

TEST_F(QuickButtonsTest, InNovelModeTheColumnShowsTheCurrentPageUnderIt) {
  struct Case {
    const char* what;
    const char* script;
  };
  // Each stops first over a yellow scene, then on a novel page over a blue one.
  const Case cases[] = {
      {"after a windowed page", "@gra Sgg0\nあ▼\n@mode 1\n@gra S00g\nい▼\n"},
      {"after a novel page", "@mode 1\n@gra Sgg0\nあ▼\n@gra S00g\nい▼\n"},
  };
  // Where no button covers the column (the gap below quick save) and the hide button, which
  // has no picture here.
  const Point gap{kColumnX + 10, kColumnY + 21};
  const Point hide = On(qbtn::kHideWindow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Story(c.script);
    RunToStop();
    Click({400, 300});
    RunToStop();
    TForm1& e = engine();
    ASSERT_TRUE(e.page.novel);
    ASSERT_EQ(e.frames.scene.Pixel(400, 300)[0], 255);  // the blue scene
    for (Point p : {gap, hide}) {
      SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
      EXPECT_EQ(std::memcmp(e.frames.display.Pixel(p.x, p.y), e.frames.dimmed.Pixel(p.x, p.y), 3),
                0);
      EXPECT_EQ(std::memcmp(window_.surface() + (p.y * 800 + p.x) * 3,
                            e.frames.dimmed.Pixel(p.x, p.y), 3),
                0);
    }
  }
}

}  // namespace
}  // namespace qe
