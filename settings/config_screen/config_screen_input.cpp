// The pointer on the in-game config screen: hovering, dragging the knobs and the clicks.
#include "script/system_variables.h"
#include "settings/config_screen/config_screen_layout.h"
#include "shell/main.h"
#include "text/window_skin.h"

namespace qe {

namespace {

constexpr int kVariantVariable = 200;  // V200-V202
constexpr char kVoiceSample[] = "SAMPLECV";
constexpr int kDefaultAutoSpeed = 5;

// The buttons that light while hovered and do one thing when clicked.
bool IsSingleAction(int code) {
  return code == cfg::kDetail || code == cfg::kClose || code == cfg::kVoiceTest ||
         code == cfg::kVolumeDefaults || code == cfg::kAllDefaults;
}

bool IsBar(int code) {
  return code >= cfg::kBarFirst && code <= cfg::kBarLast;
}

}  // namespace

namespace {

// Copies the area of `code` from `picture` into the display frame and onto the window.
void ShowArea(TForm1& e, const Bitmap& picture, int code) {
  const ConfigArea a = ConfigCodeArea(e.config, code);
  // A control the configuration leaves out has an empty area, so nothing is copied. The same
  // coordinates serve as source and target, which requires each picture to be laid out like the
  // whole screen.
  if (a.width() <= 0 || a.height() <= 0) return;
  CopyRect(picture, a.x1, a.y1, a.width(), a.height(), e.frames.display, a.x1, a.y1);
  e.ShowFrame(e.frames.display);
}

// The volume bar `code` (11-14) set from the pointer at x.
void SetBarFromX(TForm1& e, int code, int x) {
  const ConfigArea bar = ConfigCodeArea(e.config, code);
  const int knobWidth = e.configScreen.volumeKnob.width() / 2;
  const int value = ConfigBarValue(x, bar.x1, bar.width(), knobWidth);
  if (code == cfg::kBarFirst) {
    e.sound.masterVolume = value;
  } else {
    // Code 11 is the master volume, held by the sound object; codes 12-14 map to Vol[0] to Vol[2],
    // so code 13 gives 13 - 11 - 1 = 1.
    e.settings.Vol[static_cast<size_t>(code - cfg::kBarFirst - 1)] = value;
  }
  e.ApplyVolumes();
}

void SetAutoFromX(TForm1& e, int x) {
  const AutoKnobPlace place = AutoKnobAt(x, ConfigCodeArea(e.config, cfg::kAutoTrack));
  // The offset is where the knob is drawn and the speed is what the story uses; both come from one
  // pointer position and have to change together.
  e.configScreen.autoOffset = place.offset;
  e.vars.S(sysvar::kLastAutoSpeed) = place.speed;
}

void SetTyping(TForm1& e, int32_t delay) {
  // The typing choice lives in three places, and this keeps them in step: delay 0 turns
  // character-by-character printing on in both the settings and the running interpreter.
  e.settings.Delay = delay;
  e.settings.charByChar = delay == 0;
  e.interp.charByChar = delay == 0;
}

// Resets the three volumes of bars 12-14 from the configuration; the master volume keeps its
// value.
void VolumeDefaults(TForm1& e) {
  e.settings.Vol[0] = e.config.VOLUME1;
  e.settings.Vol[1] = e.config.VOLUME2;
  e.settings.Vol[2] = e.config.VOLUME3;
  e.ApplyVolumes();
}

void AllDefaults(TForm1& e) {
  PlayerSettings& s = e.settings;
  VolumeDefaults(e);
  // Read before BGM_ENA is overwritten, so music is restarted only if it had been switched off and
  // a tune already playing is not interrupted.
  const bool musicWasOff = s.BGM_ENA == 0;
  s.BGM_ENA = 1;
  if (musicWasOff) e.RestartMusic();
  s.SE_ENA = 1;
  SetTyping(e, 0);
  s.GMode = 0;
  s.SMode = 0;
  s.Seen = 1;
  s.BreakonSelect = 1;
  s.RC_MODE = 0;
  s.WHEEL_MODE = 0;
  s.CS_SWAP = 0;
  s.EFX_CUT = 1;
  s.CV1 = 1;
  s.CV2 = 1;
  s.SE = {1, 1, 1, 1, 1};
  for (int g = 0; g < 3; ++g) e.vars.V(kVariantVariable + g) = 0;
  e.vars.S(sysvar::kLastAutoSpeed) = kDefaultAutoSpeed;
  // Setting the speed does not move the knob, so its offset is worked out here: on a track 150
  // wide, speed 5 gives (16 - 5) * 10 = 110.
  e.configScreen.autoOffset =
      AutoKnobOffset(kDefaultAutoSpeed, ConfigCodeArea(e.config, cfg::kAutoTrack));
}

}  // namespace

void TForm1::ConfigMouseMove(int x, int y) {
  ConfigScreenState& s = configScreen;
  if (!run.configScreenOpen) return;
  // While a drag is on, only x matters and `hovered` stays as it was, so the pointer may stray off
  // the control without dropping the knob or lighting other buttons.
  if (s.drag != ConfigDrag::kNone) {
    if (s.drag == ConfigDrag::kAutoKnob) {
      SetAutoFromX(*this, x);
    } else {
      // Undoes the cast made in ConfigClick: bar 12 is stored as drag 2 and comes back as 11 + 2 -
      // 1 = 12. The auto knob has to be ruled out first, as it is no bar.
      SetBarFromX(*this, cfg::kBarFirst + static_cast<int>(s.drag) - 1, x);
    }
    DrawConfigScreen();
    ShowFrame(frames.display);
    return;
  }
  const int code = ConfigCodeAt(config, x, y);
  if (code == s.hovered) return;
  // The button being left gets its plain picture back before the new one is lit, so if their areas
  // overlap the new highlight stays on top.
  if (IsSingleAction(s.hovered)) ShowArea(*this, s.base, s.hovered);
  if (IsSingleAction(code)) ShowArea(*this, s.highlight, code);
  s.hovered = code;
}

void TForm1::ConfigClick(int x) {
  ConfigScreenState& s = configScreen;
  if (!run.configScreenOpen) return;
  // The click acts on the control last recorded by ConfigMouseMove, not on a fresh hit test; x
  // serves only to place the knobs. A click handled before any move is recorded would act on the
  // old code.
  const int code = s.hovered;
  PlayerSettings& p = settings;
  switch (code) {
    case cfg::kWindowMode:
      p.SMode = 0;
      break;
    case cfg::kFullScreen:
      p.SMode = 1;
      break;
    case cfg::kGraphicsNormal:
      p.GMode = 0;
      break;
    case cfg::kGraphicsFast:
      p.GMode = 1;
      break;
    case cfg::kTypingNormal:
      SetTyping(*this, 0);
      break;
    case cfg::kTypingFast:
      SetTyping(*this, 1);
      break;
    case cfg::kSkipStops:
      p.Seen = 1;
      break;
    case cfg::kSkipGoesOn:
      p.Seen = 0;
      break;
    case cfg::kWheelRewind:
      p.WHEEL_MODE = 0;
      break;
    case cfg::kWheelBacklog:
      p.WHEEL_MODE = 1;
      break;
    case cfg::kDetail:
      // The full dialog takes over; it applies the settings and lets the story go on.
      CloseConfigScreen();
      ShowSettingsDialog();
      // Returns instead of breaking, because the redraw after the switch would paint the config
      // screen again after it was closed.
      return;
    case cfg::kClose:
      LeaveConfigScreen();
      return;
    case cfg::kVoiceTest:
      PlaySoundDirect(kVoiceSample);
      // Shows the button unlit as feedback. `hovered` keeps its code, so ConfigMouseMove does not
      // light the button again until the pointer has left it.
      ShowArea(*this, s.base, code);
      break;
    case cfg::kVolumeDefaults:
      ShowArea(*this, s.base, code);
      VolumeDefaults(*this);
      break;
    case cfg::kAutoTrack:
      SetAutoFromX(*this, x);
      s.drag = ConfigDrag::kAutoKnob;
      break;
    case cfg::kMusic:
      p.BGM_ENA = p.BGM_ENA == 0 ? 1 : 0;
      RestartMusic();
      break;
    case cfg::kVoice:
      p.CV1 = p.CV1 == 0 ? 1 : 0;
      break;
    case cfg::kEffects:
      p.SE_ENA = p.SE_ENA == 0 ? 1 : 0;
      break;
    case cfg::kSecondVoice:
      p.CV2 = p.CV2 == 0 ? 1 : 0;
      break;
    case cfg::kAllDefaults:
      ShowArea(*this, s.base, code);
      AllDefaults(*this);
      break;
    default:
      if (IsBar(code)) {
        SetBarFromX(*this, code, x);
        // Bars 11-14 become drag values 1-4, the numbering that ConfigMouseMove turns back into a
        // bar code.
        s.drag = static_cast<ConfigDrag>(code - cfg::kBarFirst + 1);
      } else if (code >= cfg::kRightClickFirst && code < cfg::kRightClickFirst + 5) {
        p.RC_MODE = code - cfg::kRightClickFirst;
      } else if (code >= cfg::kEffectFirst && code < cfg::kEffectFirst + 5) {
        int32_t& on = p.SE[static_cast<size_t>(code - cfg::kEffectFirst)];
        on = on == 0 ? 1 : 0;
      } else if (code >= cfg::kVariantFirst && code <= cfg::kVariantLast) {
        // Nine codes cover three variables with three choices each: code 38 is 4 past the first,
        // so group 1 and choice 1 set V201 to 1.
        vars.V(kVariantVariable + (code - cfg::kVariantFirst) / 3) =
            (code - cfg::kVariantFirst) % 3;
      } else {
        // Code 0, the pointer over no control, ends here, and nothing is redrawn.
        return;
      }
      break;
  }
  DrawConfigScreen();
  ShowFrame(frames.display);
}

void TForm1::ConfigMouseUp() {
  // Nothing has to be committed here, since each move of the drag has already stored its value.
  configScreen.drag = ConfigDrag::kNone;
}

void TForm1::LeaveConfigScreen() {
  // The opening paused the story and has already let go of its busy mark.
  run.scriptRunning = 1;
  CloseConfigScreen();
}

}  // namespace qe
