// The config screen's layout and arithmetic: which control lies under a point, the rectangle
// each control code covers, the options lit by the current settings, the volume bars' values
// from the pointer and the knobs' places. Everything here is a function of the configuration
// block's CFG_ values and the settings passed in.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "data/game_config.h"

namespace qe {

namespace cfg {
// The control codes, as the pointer finds them and a click acts on them.
constexpr int kWindowMode = 1, kFullScreen = 2;
constexpr int kGraphicsNormal = 3, kGraphicsFast = 4;
constexpr int kTypingNormal = 5, kTypingFast = 6;
constexpr int kSkipStops = 7, kSkipGoesOn = 8;
constexpr int kDetail = 9, kClose = 10;
constexpr int kBarFirst = 11, kBarLast = 14;  // master, voice, effects, music
constexpr int kVoiceTest = 15, kVolumeDefaults = 16;
constexpr int kWheelRewind = 17, kWheelBacklog = 18;
constexpr int kAutoTrack = 19;
constexpr int kRightClickFirst = 20;  // 20-24: right-click assignment 0-4
constexpr int kEffectFirst = 25;      // 25-29: effect categories 0-4
constexpr int kMusic = 30, kVoice = 31, kEffects = 32, kSecondVoice = 33;
constexpr int kVariantFirst = 34, kVariantLast = 42;  // group (code - 34) / 3, choice mod 3
constexpr int kAllDefaults = 43;
constexpr int kCodeCount = 44;  // codes 1-43
}  // namespace cfg

// The lowest and highest volume a bar gives.
constexpr int kConfigVolumeMin = -3000;
constexpr int kConfigVolumeMax = 0;

// A rectangle x1, y1, x2, y2 with x2 and y2 exclusive.
struct ConfigArea {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool Contains(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
  int width() const { return x2 - x1; }
  int height() const { return y2 - y1; }
};

// The rectangle of control `code` (1-43) in screen coordinates; an empty one for a code the
// configuration leaves out or a code out of range.
ConfigArea ConfigCodeArea(const GameConfig& config, int code);

// The control under (x, y), in the order the screen tests them: the two-way groups, detail,
// close, voice test, volume defaults, all defaults, wheel cells, bars, auto track, right-click
// cells, effect cells, sound cells, variant cells. 0 when none.
int ConfigCodeAt(const GameConfig& config, int x, int y);

// The settings the screen shows lit.
struct ConfigChoices {
  int32_t SMode = 0, GMode = 0, Delay = 0, Seen = 1, WHEEL_MODE = 0, RC_MODE = 0;
  std::array<int32_t, 5> SE{1, 1, 1, 1, 1};
  int32_t BGM_ENA = 1, CV1 = 1, SE_ENA = 1, CV2 = 1;
  std::array<int32_t, 3> variants{};  // V200-V202
};

// The codes whose highlight rectangle shows the current choice, in drawing order.
std::vector<int> LitConfigCodes(const ConfigChoices& choices);

// A bar's value from the pointer at x: the bar begins at `barX`, is `barWidth` wide, and its
// knob `knobWidth` wide. The knob's half at either end gives the bar's ends.
int ConfigBarValue(int x, int barX, int barWidth, int knobWidth);
// Where the knob of a bar with `value` (clamped to -3000...0) is drawn.
int ConfigKnobX(int barX, int barWidth, int knobWidth, int value);

// The auto-speed knob's offset when the screen opens with speed `speed` (S27): fifteenths of
// the track.
int AutoKnobOffset(int speed, const ConfigArea& track);
// A click or drag at x on the track: the knob's offset (kept on the track) and the speed it
// chooses, counted in sixteenths of the track.
struct AutoKnobPlace {
  int offset = 0;
  int speed = 0;
};
AutoKnobPlace AutoKnobAt(int x, const ConfigArea& track);

}  // namespace qe
