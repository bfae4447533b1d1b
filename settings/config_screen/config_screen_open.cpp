// Opening, drawing and closing the in-game config screen.
#include <string>
#include <utility>

#include "gfx/mmx.h"
#include "gfx/scene.h"
#include "platform/cp932.h"
#include "script/system_variables.h"
#include "settings/config_screen/config_screen_layout.h"
#include "settings/config_screen/config_screen_squeeze.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr int kVariantVariable = 200;  // V200-V202: the adult scene-variant choices

// Gathers the values that decide which controls are lit. They are read anew at each draw, so the
// picture follows whatever the settings and V200-V202 hold at that moment.
ConfigChoices CurrentChoices(TForm1& e) {
  const PlayerSettings& s = e.settings;
  ConfigChoices c;
  c.SMode = s.SMode;
  c.GMode = s.GMode;
  c.Delay = s.Delay;
  c.Seen = s.Seen;
  c.WHEEL_MODE = s.WHEEL_MODE;
  c.RC_MODE = s.RC_MODE;
  c.SE = s.SE;
  c.BGM_ENA = s.BGM_ENA;
  c.CV1 = s.CV1;
  c.SE_ENA = s.SE_ENA;
  c.CV2 = s.CV2;
  for (int g = 0; g < 3; ++g) c.variants[static_cast<size_t>(g)] = e.vars.V(kVariantVariable + g);
  return c;
}

// One rectangle serves as source and target, which works because the two pictures share one layout
// and the area needs no offset.
void CopyArea(const Bitmap& from, const ConfigArea& area, Bitmap& to) {
  CopyRect(from, area.x1, area.y1, area.width(), area.height(), to, area.x1, area.y1);
}

}  // namespace

// Does nothing when the screen is already up or the game has none. Otherwise it saves the display,
// draws the screen over it and plays the squeeze, returning with the screen still open;
// CloseConfigScreen undoes the state set here.
void TForm1::OpenConfigScreen() {
  ConfigScreenState& s = configScreen;
  if (run.configScreenOpen) return;
  if (!GameHasConfigScreen()) return;
  if (!LoadImage(config.CFG_GRA[0], s.base) || !LoadImage(config.CFG_GRA[1], s.highlight)) {
    // Pictures the archives do not hold: the full dialog stands in, so the configuration
    // the player asked for still opens and the paused story goes on after it.
    s.base.Clear();
    s.highlight.Clear();
    ShowSettingsDialog();
    return;
  }
  // A knob picture the archives do not hold draws no knob.
  if (config.CFG_VOL_KNOB.empty() || !LoadImage(config.CFG_VOL_KNOB, s.volumeKnob)) {
    s.volumeKnob.Clear();
  }
  if (config.CFG_AUTO_KNOB.empty() || !LoadImage(config.CFG_AUTO_KNOB, s.autoKnob)) {
    s.autoKnob.Clear();
  }
  // The last step that can give up. It stands before the open flag and the menu lock are set, so a
  // failure here leaves neither behind.
  if (!s.savedFrame.Resize(kSceneWidth, kSceneHeight)) return;
  // Must come before DrawConfigScreen, which paints over the display. Both squeezes and the final
  // restore on closing read this copy.
  CopyFrame(frames.display, s.savedFrame);
  run.configScreenOpen = 1;
  run.menuLock = 1;
  menuState.MenuStateChanged();
  ++s.shown;
  s.hovered = 0;
  s.drag = ConfigDrag::kNone;
  const ConfigArea track = ConfigCodeArea(config, cfg::kAutoTrack);
  // Set before the first draw, since DrawConfigScreen takes the knob's place from this offset.
  s.autoOffset = AutoKnobOffset(vars.S(sysvar::kLastAutoSpeed), track);
  DrawConfigScreen();

  // The screen pushes the scene down from the top.
  const int modal = std::exchange(run.modalActive, 1);
  StartFrameClock();
  // Late frames skip rows instead of slowing the squeeze: if WaitFrame returns 3, rows goes from
  // 32 to 128. The loop ends before the split reaches the full height.
  for (int rows = kSqueezeStep; rows < kSceneHeight;
       rows += kSqueezeStep * WaitFrame(kSqueezePeriodMs)) {
    SqueezeFrames(frames.display, s.savedFrame, rows, frames.work);
    ShowFrame(frames.work);
  }
  // Puts back the earlier value instead of 0, so a modal state that was already on survives the
  // animation.
  run.modalActive = modal;
  // Shows the finished screen, which the loop itself never reaches.
  ShowFrame(frames.display);
}

// Repaints everything in layers: the normal look, the lit areas, then the knobs on top. It changes
// only frames.display; the caller has to show it.
void TForm1::DrawConfigScreen() {
  ConfigScreenState& s = configScreen;
  CopyPicture(s.base, frames.display);
  for (const int code : LitConfigCodes(CurrentChoices(*this))) {
    CopyArea(s.highlight, ConfigCodeArea(config, code), frames.display);
  }
  if (!s.volumeKnob.empty()) {
    const int knobWidth = s.volumeKnob.width() / 2;
    // The order must match the bar codes counted up from kBarFirst: master, voice, effects, music.
    const std::array<int, 4> values = {sound.masterVolume, settings.Vol[0], settings.Vol[1],
                                       settings.Vol[2]};
    for (int i = 0; i < 4; ++i) {
      const ConfigArea bar = ConfigCodeArea(config, cfg::kBarFirst + i);
      const int x = ConfigKnobX(bar.x1, bar.width(), knobWidth, values[static_cast<size_t>(i)]);
      DrawSideMaskedSprite(frames.display, x, bar.y1, s.volumeKnob);
    }
  }
  // A reference, so the lower limit is written back: a speed of 0 becomes 1 in the variable
  // itself, even when there is no knob to draw.
  int32_t& speed = vars.S(sysvar::kLastAutoSpeed);
  if (speed < 1) speed = 1;
  if (!s.autoKnob.empty()) {
    const ConfigArea track = ConfigCodeArea(config, cfg::kAutoTrack);
    // The position comes from autoOffset, not from the speed above, so code that changes the speed
    // must update the offset too.
    DrawSideMaskedSprite(frames.display, track.x1 + s.autoOffset, track.y1, s.autoKnob);
  }
}

// Plays the squeeze backwards, restores the covered frame, stores the settings, applies the screen
// mode and frees the pictures. Does nothing when the screen is not open.
void TForm1::CloseConfigScreen() {
  ConfigScreenState& s = configScreen;
  if (!run.configScreenOpen) return;
  // The scene comes back up from below.
  const int modal = std::exchange(run.modalActive, 1);
  StartFrameClock();
  // Here rows is what the config screen still keeps at the top, so the scene grows from below. The
  // loop stops before 0, and the whole scene is shown further down.
  for (int rows = kSceneHeight - kSqueezeStep; rows > 0;
       rows -= kSqueezeStep * WaitFrame(kSqueezePeriodMs)) {
    SqueezeFrames(frames.display, s.savedFrame, rows, frames.work);
    ShowFrame(frames.work);
  }
  run.modalActive = modal;
  // Only after the loop, because every squeezed frame still reads the config screen from
  // frames.display.
  CopyFrame(s.savedFrame, frames.display);
  run.configScreenOpen = 0;
  s.hovered = 0;
  s.drag = ConfigDrag::kNone;

  // The settings the screen changes reach the store now (the master volume, S27 and the
  // variant choices stay with the run and its saves). EFX_CUT is stored too: the all-defaults
  // button changes it.
  const PlayerSettings& p = settings;
  const std::pair<const char*, int32_t> stored[] = {{"GMode", p.GMode},
                                                    {"SMode", p.SMode},
                                                    {"Seen", p.Seen},
                                                    {"Delay", p.Delay},
                                                    {"BreakonSelect", p.BreakonSelect},
                                                    {"Vol1", p.Vol[0]},
                                                    {"Vol2", p.Vol[1]},
                                                    {"Vol3", p.Vol[2]},
                                                    {"CV1", p.CV1},
                                                    {"CV2", p.CV2},
                                                    {"BGM_ENA", p.BGM_ENA},
                                                    {"SE_ENA", p.SE_ENA},
                                                    {"SE0", p.SE[0]},
                                                    {"SE1", p.SE[1]},
                                                    {"SE2", p.SE[2]},
                                                    {"SE3", p.SE[3]},
                                                    {"SE4", p.SE[4]},
                                                    {"RC_MODE", p.RC_MODE},
                                                    {"WHEEL_MODE", p.WHEEL_MODE},
                                                    {"CS_SWAP", p.CS_SWAP},
                                                    {"EFX_CUT", p.EFX_CUT}};
  for (const auto& [name, value] : stored) {
    // A failed write is logged and the loop goes on, so one bad key does not keep the others from
    // being stored.
    if (Status written = WritePlayerInteger(platform_.settings, config, name, value); !written) {
      errorLog.Add(Utf8ToPrintableCp932(written.error()));
    }
  }
  // A changed screen mode switches between the window and full screen now.
  ApplyScreenModeChange();
  // The menu stays locked until the settings are written and the screen mode is applied.
  run.menuLock = 0;
  menuState.MenuStateChanged();
  ShowFrame(frames.display);
  // The pictures are held only while the screen is up; the next opening loads them again.
  s.base.Clear();
  s.highlight.Clear();
  s.volumeKnob.Clear();
  s.autoKnob.Clear();
  s.savedFrame.Clear();
}

}  // namespace qe
