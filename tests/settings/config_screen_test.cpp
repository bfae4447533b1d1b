// The in-game config screen on an engine: the squeeze over the scene, the lit options and the
// knobs, hovering, each control's click through the engine's mouse events, dragging the bars,
// the all-defaults button, the voice test, closing with the settings stored, and the games
// the screen cannot open for.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/player_settings.h"
#include "script/system_variables.h"
#include "sound/sound_rules.h"
#include "tests/script/choice_game.h"

namespace qe::testing {
namespace {

// The two screen pictures are flat greys and each knob has a colour of its own, so one pixel read
// from the window tells which picture was drawn there.
constexpr Bgr kBase{30, 30, 30};
constexpr Bgr kLit{200, 200, 200};
constexpr Bgr kKnob{0, 0, 250};
constexpr Bgr kAutoKnob{0, 250, 0};

// Buttons are given as left, top, right, bottom. The four volume bars share one size, 200 x 20,
// and name only their corners; the right-click, effect and sound lists start with the cell size,
// then give one corner per cell. The points below and the pixel numbers in the tests are worked
// out from these places, so they must change together.
const char* const kLayout =
    "CFG_GRA:cfg_base,cfg_lit\nCFG_VOL_KNOB:cfg_knob\nCFG_AUTO_KNOB:cfg_auto\n"
    "CFG_WM_WIN:100,100,150,120\nCFG_WM_FULL:160,100,210,120\n"
    "CFG_GM_NORMAL:100,130,150,150\nCFG_GM_FAST:160,130,210,150\n"
    "CFG_TM_NORMAL:100,160,150,180\nCFG_TM_FAST:160,160,210,180\n"
    "CFG_MS_STOP:100,190,150,210\nCFG_MS_NONE:160,190,210,210\n"
    "CFG_MW_SCENE:100,220,150,240\nCFG_MW_LOG:160,220,210,240\n"
    "CFG_DETAIL:600,500,700,530\nCFG_CLOSE:600,540,700,570\n"
    "CFG_VOL_CVTEST:600,400,700,430\nCFG_VOL_DEFAULT:600,440,700,470\n"
    "CFG_DEFAULT:450,540,580,570\nCFG_VOL_BAR:200,20\n"
    "CFG_VOL1:400,100\nCFG_VOL2:400,130\nCFG_VOL3:400,160\nCFG_VOL4:400,190\n"
    "CFG_AUTO:400,250,550,270\n"
    "CFG_RIGHT_CLICK:40,20,100,300,150,300,200,300,250,300,300,300\n"
    "CFG_HSE:40,20,100,330,150,330,200,330,250,330,300,330\n"
    "CFG_SOUND:40,20,100,360,150,360,200,360,250,360\n"
    "CFG_SHASEL_SIZE:40,20\nCFG_SHASEL1:100,400,150,400,200,400\n"
    "CFG_SHASEL2:100,430,150,430,200,430\nCFG_SHASEL3:100,460,150,460,200,460\n"
    "VOLUME1:-100\nVOLUME2:-200\nVOLUME3:-300\n"
    "MAKER_REG:Software\\Tests\\Config\nGAME_ID:CFGTEST\n";

// A point inside each control.
constexpr Point kWindow{110, 110}, kFull{170, 110}, kGraphicsFast{170, 140}, kTypingFast{170, 170},
    kSkipGoesOn{170, 200}, kWheelLog{170, 230}, kDetail{650, 515}, kClose{650, 555},
    kVoiceTest{650, 415}, kVolumeDefaults{650, 455}, kAllDefaults{500, 555}, kRightClick3{260, 305},
    kEffect2{210, 335}, kMusic{110, 365}, kVoice{160, 365}, kEffects{210, 365},
    kSecondVoice{260, 365}, kVariant2Choice2{210, 435}, kAuto{450, 260};

// Rows are packed at three bytes a pixel with no padding at their ends; Knob relies on this to
// find pixel x of row y at byte (y * w + x) * 3.
std::vector<uint8_t> Flat(int w, int h, Bgr c) {
  std::vector<uint8_t> bgr(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < bgr.size(); i += 3) {
    bgr[i] = static_cast<uint8_t>(c.b);
    bgr[i + 1] = static_cast<uint8_t>(c.g);
    bgr[i + 2] = static_cast<uint8_t>(c.r);
  }
  return bgr;
}

// A knob picture: its colour on the left half, full weights on the right.
std::vector<uint8_t> Knob(int w, int h, Bgr c) {
  std::vector<uint8_t> bgr = Flat(w, h, c);
  for (int y = 0; y < h; ++y) {
    // The right half holds weights rather than visible pixels, so the 20-wide picture draws a knob
    // 10 wide. In its row 1 the weights begin at pixel 20 + 10 = 30, byte 90, and fill 30 bytes.
    std::memset(&bgr[(static_cast<size_t>(y) * w + w / 2) * 3], 255,
                static_cast<size_t>(w / 2) * 3);
  }
  return bgr;
}

// Each test calls Game first, which leaves the story waiting at its page stop, then Open, and then
// drives the screen through the engine's own input handlers. Results are read from the engine,
// from the window's pixels, or through Stored from the settings store.
class ConfigScreenTest : public ChoiceGame {
 protected:
  // The extra lines follow the layout, so a key repeated there is expected to replace the layout's
  // value. That is how a test swaps the knob pictures without a layout of its own.
  void Game(const std::string& extraConfig = "") {
    Picture("cfg_base", kSceneWidth, kSceneHeight, Flat(kSceneWidth, kSceneHeight, kBase));
    Picture("cfg_lit", kSceneWidth, kSceneHeight, Flat(kSceneWidth, kSceneHeight, kLit));
    Picture("cfg_knob", 20, 10, Knob(20, 10, kKnob));
    Picture("cfg_auto", 16, 10, Knob(16, 10, kAutoKnob));
    Place("ogg1", "SAMPLECV", VoiceEntry(4000));
    Place("bgm", "M02", MusicEntry(Tone(8820, 220), 0, 2205));
    Start({{"main", "!S027=5\n*music 2\n一頁目です。\n\\\n"},
           {"_config", std::string(kLayout) + extraConfig + "END\n"}});
    Run(2);  // the sound system starts on the first script tick
    // The run ends at the page stop, where waitKind leaves 0. The limit of 50 ticks keeps a script
    // that never stops from hanging the test.
    for (int i = 0; i < 50 && engine().run.waitKind == 0; ++i) Run(1);
  }
  // As the configuration opens it: the story paused.
  void Open() {
    engine().run.scriptRunning = 0;
    engine().OpenConfigScreen();
  }
  // The move comes first because hovering follows the pointer's moves, and the release matters as
  // well: without it a press on a bar would go on dragging at the next move.
  void Click(Point at) {
    engine().PBMouseMove(at.x, at.y);
    engine().PBMouseDown(MouseButton::kLeft, at.x, at.y);
    engine().PBMouseUp(MouseButton::kLeft, at.x, at.y);
  }
  // Reads the store afresh instead of engine().settings, so a setting changed only in memory does
  // not show up here.
  PlayerSettings Stored() {
    return ReadPlayerSettings(settings_, engine().config, {1920, 1080, 806, 630});
  }
};

TEST_F(ConfigScreenTest, SqueezesInWithTheChoicesLitAndTheKnobsPlacedAndClosesBack) {
  Game();
  // A copy, not a pointer: the screen draws over the surface, and the last check compares every
  // byte with the scene as it was before opening.
  const std::vector<uint8_t> scene(window_.surface(),
                                   window_.surface() + kSceneStride * kSceneHeight);
  // Counted from before Open, so the difference is what opening presents. 18 steps of 32 rows
  // reach row 576, the last step short of the full 600, hence at least 18 pictures.
  const int64_t presented = window_.presented();
  Open();
  ASSERT_EQ(engine().run.configScreenOpen, 1);
  EXPECT_EQ(engine().run.menuLock, 1);
  // The reveal's pictures: 32 rows more per 10 ms period, then the screen itself.
  EXPECT_GE(window_.presented() - presented, 18);
  struct Spot {
    const char* what;
    Point at;
    Bgr colour;
  };
  // A lit control shows the second picture inside its rectangle, an unlit one the first. Each knob
  // is checked at two neighbouring pixels, which pins its left edge exactly. The 190 in the voice
  // bar's sum is the knob's travel: the bar's 200 less the knob's 10.
  const Spot spots[] = {
      {"window mode lit", kWindow, kLit},
      {"full screen not", kFull, kBase},
      {"graphics normal lit", {110, 140}, kLit},
      {"right-click menu lit", {110, 305}, kLit},
      {"right-click skip not", kRightClick3, kBase},
      {"effect category lit", kEffect2, kLit},
      {"music lit", kMusic, kLit},
      {"variant 0 of group 2 lit", {110, 435}, kLit},
      {"variant 2 of group 2 not", kVariant2Choice2, kBase},
      {"close not lit until hovered", kClose, kBase},
      // Vol1 -100 of -3000...0: 400 + 190 x 2900 / 3000 = 583.
      {"voice bar's knob", {583, 135}, OpaqueBgr(kKnob)},
      {"left of it", {582, 135}, kBase},
      // Speed 5: 11 fifteenths of the 150-pixel track.
      {"auto knob", {510, 255}, OpaqueBgr(kAutoKnob)},
      {"left of the auto knob", {509, 255}, kBase},
  };
  for (const Spot& s : spots) EXPECT_EQ(Shown(s.at.x, s.at.y), s.colour) << s.what;
  EXPECT_EQ(engine().configScreen.autoOffset, 110);

  Click(kClose);
  EXPECT_EQ(engine().run.configScreenOpen, 0);
  EXPECT_EQ(engine().run.menuLock, 0);
  EXPECT_EQ(engine().run.scriptRunning, 1);
  EXPECT_EQ(0, std::memcmp(window_.surface(), scene.data(), scene.size()))
      << "the scene comes back as it was";
}

TEST_F(ConfigScreenTest, HoveringASingleActionButtonLightsIt) {
  Game();
  Open();
  engine().PBMouseMove(kClose.x, kClose.y);
  // Hovered holds the control's code: 10 is the close button and 18 the backlog option of the
  // wheel.
  EXPECT_EQ(engine().configScreen.hovered, 10);
  EXPECT_EQ(Shown(kClose.x, kClose.y), kLit);
  engine().PBMouseMove(kWheelLog.x, kWheelLog.y);
  EXPECT_EQ(engine().configScreen.hovered, 18);
  EXPECT_EQ(Shown(kClose.x, kClose.y), kBase) << "left: the normal look again";
  EXPECT_EQ(Shown(kWheelLog.x, kWheelLog.y), kBase) << "an option lights only when chosen";
}

TEST_F(ConfigScreenTest, EachClickSetsItsSettingAtOnceAndCloseStoresThem) {
  Game();
  Open();
  struct Case {
    const char* what;
    Point at;
    std::function<void(TForm1&)> check;
  };
  // The clicks run in this order on one open screen and their effects add up. Full screen is
  // undone by the next case, which is why SMode is 0 in the store at the end while the other
  // settings keep their changed values.
  const Case cases[] = {
      {"full screen", kFull, [](TForm1& e) { EXPECT_EQ(e.settings.SMode, 1); }},
      {"window again", kWindow, [](TForm1& e) { EXPECT_EQ(e.settings.SMode, 0); }},
      {"fast graphics", kGraphicsFast, [](TForm1& e) { EXPECT_EQ(e.settings.GMode, 1); }},
      {"fast typing", kTypingFast,
       [](TForm1& e) {
         EXPECT_EQ(e.settings.Delay, 1);
         EXPECT_FALSE(e.settings.charByChar);
       }},
      {"skipping goes on past unread text", kSkipGoesOn,
       [](TForm1& e) { EXPECT_EQ(e.settings.Seen, 0); }},
      {"the wheel opens the backlog", kWheelLog,
       [](TForm1& e) { EXPECT_EQ(e.settings.WHEEL_MODE, 1); }},
      {"right click skips", kRightClick3, [](TForm1& e) { EXPECT_EQ(e.settings.RC_MODE, 3); }},
      {"effect category 2 off", kEffect2, [](TForm1& e) { EXPECT_EQ(e.settings.SE[2], 0); }},
      {"voices off", kVoice, [](TForm1& e) { EXPECT_EQ(e.settings.CV1, 0); }},
      {"effects off", kEffects, [](TForm1& e) { EXPECT_EQ(e.settings.SE_ENA, 0); }},
      {"second voices off", kSecondVoice, [](TForm1& e) { EXPECT_EQ(e.settings.CV2, 0); }},
      {"variant group 2 choice 2", kVariant2Choice2,
       [](TForm1& e) { EXPECT_EQ(e.vars.V(201), 2); }},
      {"music off stops it", kMusic,
       [](TForm1& e) {
         EXPECT_EQ(e.settings.BGM_ENA, 0);
         // The channel may be gone or merely silent once the music is off, so the pointer is
         // tested before playing() is asked.
         EXPECT_FALSE(e.sound.channels[kStreamChannel] &&
                      e.sound.channels[kStreamChannel]->playing());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click(c.at);
    c.check(engine());
  }
  EXPECT_EQ(Shown(kRightClick3.x, kRightClick3.y), kLit) << "the new choice is lit";
  EXPECT_EQ(Stored().GMode, 0) << "nothing is stored before the screen closes";
  Click(kClose);
  const PlayerSettings s = Stored();
  EXPECT_EQ(s.SMode, 0);
  EXPECT_EQ(s.GMode, 1);
  EXPECT_EQ(s.Delay, 1);
  EXPECT_EQ(s.Seen, 0);
  EXPECT_EQ(s.WHEEL_MODE, 1);
  EXPECT_EQ(s.RC_MODE, 3);
  EXPECT_EQ(s.SE[2], 0);
  EXPECT_EQ(s.CV1, 0);
  EXPECT_EQ(s.SE_ENA, 0);
  EXPECT_EQ(s.CV2, 0);
  EXPECT_EQ(s.BGM_ENA, 0);
  EXPECT_EQ(engine().vars.V(201), 2) << "the variants stay with the play";
}

TEST_F(ConfigScreenTest, BarsTakeTheirEndsAndFollowADrag) {
  Game();
  Open();
  struct Case {
    const char* what;
    int x, y;
    std::function<int(TForm1&)> value;
    int want;
  };
  // Half the 10-wide knob is taken off the pointer's distance, and the rest is held to the travel
  // of 190. The middle gives (100 - 5) x 3000 / 190 - 3000 = -1500; at 599 the distance 194 is cut
  // to 190, which gives 0.
  const Case cases[] = {
      {"master far left", 400, 105, [](TForm1& e) { return e.sound.masterVolume; }, -3000},
      {"master far right", 599, 105, [](TForm1& e) { return e.sound.masterVolume; }, 0},
      {"voice far left", 400, 135, [](TForm1& e) { return e.settings.Vol[0]; }, -3000},
      {"effects middle", 500, 165, [](TForm1& e) { return e.settings.Vol[1]; }, -1500},
      {"music far right", 599, 195, [](TForm1& e) { return e.settings.Vol[2]; }, 0},
  };
  for (const Case& c : cases) {
    Click({c.x, c.y});
    EXPECT_EQ(c.value(engine()), c.want) << c.what;
  }
  // Held on the music bar's left end, dragged far right (off the bar), released.
  engine().PBMouseMove(400, 195);
  engine().PBMouseDown(MouseButton::kLeft, 400, 195);
  EXPECT_EQ(engine().settings.Vol[2], -3000);
  // This point lies outside the bar both ways, so the drag has to stay with the bar that was
  // pressed and follow x alone.
  engine().PBMouseMove(750, 20);
  EXPECT_EQ(engine().settings.Vol[2], 0);
  EXPECT_EQ(Shown(595, 195), OpaqueBgr(kKnob)) << "the knob went with it";
  engine().PBMouseUp(MouseButton::kLeft, 750, 20);
  // The left end would give -3000 again if the release had not ended the drag.
  engine().PBMouseMove(400, 195);
  EXPECT_EQ(engine().settings.Vol[2], 0) << "released: moving no longer drags";
  // The auto knob in sixteenths: a drag to the right end gives speed 0, drawn as 1.
  engine().PBMouseMove(kAuto.x, kAuto.y);
  engine().PBMouseDown(MouseButton::kLeft, kAuto.x, kAuto.y);
  // The pointer is 50 pixels into the 150-pixel track, whose sixteenths are 9 pixels: 50 / 9 = 5,
  // so the speed is 11.
  EXPECT_EQ(engine().vars.S(sysvar::kLastAutoSpeed), 16 - 50 / 9);
  engine().PBMouseMove(700, 0);
  EXPECT_EQ(engine().configScreen.autoOffset, 150);
  EXPECT_EQ(engine().vars.S(sysvar::kLastAutoSpeed), 1);
  engine().PBMouseUp(MouseButton::kLeft, 700, 0);
  Click(kClose);
  EXPECT_EQ(Stored().Vol[2], 0);
}

TEST_F(ConfigScreenTest, VolumeAndAllDefaultsRestoreTheDesignedValuesAndTheMusic) {
  Game();
  Open();
  Click(kMusic);  // music off
  Click({400, 135});
  Click(kVolumeDefaults);
  EXPECT_EQ(engine().settings.Vol[0], -100);
  // Moved off its default again, so that the all-defaults button has a volume to restore too.
  Click({400, 135});
  for (const Point p : {kFull, kGraphicsFast, kTypingFast, kSkipGoesOn, kWheelLog, kRightClick3,
                        kEffect2, kVoice, kEffects, kSecondVoice, kVariant2Choice2, kAuto}) {
    Click(p);
  }
  // No control on this screen sets these three, so they are changed directly to show that the
  // button resets them as well.
  engine().settings.CS_SWAP = 1;
  engine().settings.EFX_CUT = 0;
  engine().settings.BreakonSelect = 0;
  // With the music off no track is noted as playing, so the 2 found later can only come from the
  // button starting it again.
  ASSERT_EQ(engine().vars.S(sysvar::kPlayingTrack), 0);
  Click(kAllDefaults);
  TForm1& e = engine();
  EXPECT_EQ(e.settings.BGM_ENA, 1);
  EXPECT_EQ(e.vars.S(sysvar::kPlayingTrack), 2) << "the music that was off starts again";
  EXPECT_TRUE(Playing(kStreamChannel));
  // The first three are the layout's VOLUME1 to VOLUME3. The layout gives no fourth, and 0 is
  // expected for it.
  const std::array<int32_t, 4> volumes = {-100, -200, -300, 0};
  EXPECT_EQ(e.settings.Vol, volumes);
  for (const int32_t v :
       {e.settings.SMode, e.settings.GMode, e.settings.Delay, e.settings.RC_MODE,
        e.settings.WHEEL_MODE, e.settings.CS_SWAP, e.vars.V(200), e.vars.V(201), e.vars.V(202)}) {
    EXPECT_EQ(v, 0);
  }
  for (const int32_t v : {e.settings.Seen, e.settings.BreakonSelect, e.settings.EFX_CUT,
                          e.settings.CV1, e.settings.CV2, e.settings.SE_ENA}) {
    EXPECT_EQ(v, 1);
  }
  EXPECT_EQ(e.settings.SE, (std::array<int32_t, 5>{1, 1, 1, 1, 1}));
  EXPECT_EQ(e.vars.S(sysvar::kLastAutoSpeed), 5);
  // Speed 5 opens at (16 - 5) x 10 = 110; the click on the track above had moved the knob to 5 x 9
  // = 45.
  EXPECT_EQ(e.configScreen.autoOffset, 110);
}

TEST_F(ConfigScreenTest, TheVoiceTestPlaysTheSample) {
  Game();
  Open();
  ASSERT_FALSE(Playing(kVoiceChannel));
  Click(kVoiceTest);
  EXPECT_TRUE(Playing(kVoiceChannel));
  // The pointer still rests on the button, yet the normal look is expected once the click is done.
  EXPECT_EQ(Shown(kVoiceTest.x, kVoiceTest.y), kBase) << "the button flashes back";
}

TEST_F(ConfigScreenTest, TheDetailButtonAndEscapeCloseTheScreen) {
  Game();
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // Both ways out run on one game, so the second Open also shows that the screen can open again
  // after closing.
  const Case cases[] = {
      {"detail: the settings dialog follows", [this] { Click(kDetail); }},
      {"escape", [this] { engine().FormKeyPress('\x1b'); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    ASSERT_EQ(engine().run.configScreenOpen, 1);
    c.act();
    EXPECT_EQ(engine().run.configScreenOpen, 0);
    EXPECT_EQ(engine().run.scriptRunning, 1);
    EXPECT_EQ(engine().run.modalActive, 0);
    EXPECT_EQ(engine().run.menuLock, 0);
  }
}

TEST_F(ConfigScreenTest, KnobPicturesTheGameLacksDrawNoKnob) {
  // One name has no picture behind it and the other is empty; both must leave the bar bare.
  Game("CFG_VOL_KNOB:cfg_none\nCFG_AUTO_KNOB:\n");
  Open();
  ASSERT_EQ(engine().run.configScreenOpen, 1);
  EXPECT_EQ(Shown(583, 135), kBase);
  EXPECT_EQ(Shown(510, 255), kBase);
  Click({400, 135});
  EXPECT_EQ(engine().settings.Vol[0], -3000) << "the bar still works without its knob";
}

TEST_F(ConfigScreenTest, WithoutItsPicturesTheScreenNeverOpens) {
  Game();
  // The second name is the lit picture. Emptying it leaves the screen with only one of the two
  // pictures it needs.
  engine().config.CFG_GRA[1].clear();
  Open();
  EXPECT_EQ(engine().run.configScreenOpen, 0);
  EXPECT_EQ(engine().run.menuLock, 0);
  // Named but not in the archives: the settings dialog stands in and the story goes on.
  engine().config.CFG_GRA[1] = "cfg_missing";
  Open();
  EXPECT_EQ(engine().run.configScreenOpen, 0);
  // Open had paused the story, so the 1 shows that the fallback set it running again.
  EXPECT_EQ(engine().run.scriptRunning, 1);
}

}  // namespace
}  // namespace qe::testing
