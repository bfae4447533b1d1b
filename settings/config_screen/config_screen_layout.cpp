/*
 * Maps control codes to the CFG_ rectangles of the configuration, finds the code under a point,
 * and converts between pointer positions, volumes, auto speeds and knob places. ConfigCodeArea is
 * the one source of control geometry: ConfigCodeAt tests its rectangles in a fixed order, and
 * LitConfigCodes answers in the same codes, so their areas can be looked up there. The bar and
 * auto-track functions do their scaling in 64 bits. No state is kept between calls.
 */
#include "settings/config_screen/config_screen_layout.h"

#include <algorithm>

namespace qe {

namespace {

ConfigArea FromRect(const ConfigRect& r) {
  return {r[0], r[1], r[2], r[3]};
}

// Cell `index` of a list given as width, height, then (x, y) per cell.
template <size_t N>
ConfigArea Cell(const std::array<int32_t, N>& list, int index) {
  // Entries 0 and 1 hold the size shared by all cells, so cell 2 takes its x and y from entries 6
  // and 7.
  const size_t at = 2 + 2 * static_cast<size_t>(index);
  // A list too short for this cell gives an empty area, which contains no point, instead of a read
  // past the end.
  if (at + 1 >= N) return {};
  const int x = list[at], y = list[at + 1];
  return {x, y, x + list[0], y + list[1]};
}

// The bars share one size; only the corner differs from bar to bar.
ConfigArea Bar(const GameConfig& c, const ConfigPoint& at) {
  return {at[0], at[1], at[0] + c.CFG_VOL_BAR[0], at[1] + c.CFG_VOL_BAR[1]};
}

ConfigArea VariantCell(const GameConfig& c, int code) {
  // Code 39 is 5 past the first variant code: group 1, choice 2, so its corner is entries 4 and 5
  // of CFG_SHASEL2.
  const int group = (code - cfg::kVariantFirst) / 3;
  const int choice = (code - cfg::kVariantFirst) % 3;
  const std::array<int32_t, 6>& places = group == 0   ? c.CFG_SHASEL1
                                         : group == 1 ? c.CFG_SHASEL2
                                                      : c.CFG_SHASEL3;
  const int x = places[2 * choice], y = places[2 * choice + 1];
  return {x, y, x + c.CFG_SHASEL_SIZE[0], y + c.CFG_SHASEL_SIZE[1]};
}

// The order the pointer's control is looked for in.
constexpr std::array kHitOrder = {cfg::kWindowMode,
                                  cfg::kFullScreen,
                                  cfg::kGraphicsNormal,
                                  cfg::kGraphicsFast,
                                  cfg::kTypingNormal,
                                  cfg::kTypingFast,
                                  cfg::kSkipStops,
                                  cfg::kSkipGoesOn,
                                  cfg::kDetail,
                                  cfg::kClose,
                                  cfg::kVoiceTest,
                                  cfg::kVolumeDefaults,
                                  cfg::kAllDefaults,
                                  cfg::kWheelRewind,
                                  cfg::kWheelBacklog,
                                  11,
                                  12,
                                  13,
                                  14,
                                  cfg::kAutoTrack,
                                  20,
                                  21,
                                  22,
                                  23,
                                  24,
                                  25,
                                  26,
                                  27,
                                  28,
                                  29,
                                  30,
                                  31,
                                  32,
                                  33,
                                  34,
                                  35,
                                  36,
                                  37,
                                  38,
                                  39,
                                  40,
                                  41,
                                  42};
// Catches a code added to the header without a place in the order. Only the counts are compared,
// so a code listed twice in place of another would still pass.
static_assert(kHitOrder.size() == cfg::kCodeCount - 1);

}  // namespace

ConfigArea ConfigCodeArea(const GameConfig& c, int code) {
  switch (code) {
    case cfg::kWindowMode:
      return FromRect(c.CFG_WM_WIN);
    case cfg::kFullScreen:
      return FromRect(c.CFG_WM_FULL);
    case cfg::kGraphicsNormal:
      return FromRect(c.CFG_GM_NORMAL);
    case cfg::kGraphicsFast:
      return FromRect(c.CFG_GM_FAST);
    case cfg::kTypingNormal:
      return FromRect(c.CFG_TM_NORMAL);
    case cfg::kTypingFast:
      return FromRect(c.CFG_TM_FAST);
    case cfg::kSkipStops:
      return FromRect(c.CFG_MS_STOP);
    case cfg::kSkipGoesOn:
      return FromRect(c.CFG_MS_NONE);
    case cfg::kDetail:
      return FromRect(c.CFG_DETAIL);
    case cfg::kClose:
      return FromRect(c.CFG_CLOSE);
    case 11:
      return Bar(c, c.CFG_VOL1);
    case 12:
      return Bar(c, c.CFG_VOL2);
    case 13:
      return Bar(c, c.CFG_VOL3);
    case 14:
      return Bar(c, c.CFG_VOL4);
    case cfg::kVoiceTest:
      return FromRect(c.CFG_VOL_CVTEST);
    case cfg::kVolumeDefaults:
      return FromRect(c.CFG_VOL_DEFAULT);
    case cfg::kWheelRewind:
      return FromRect(c.CFG_MW_SCENE);
    case cfg::kWheelBacklog:
      return FromRect(c.CFG_MW_LOG);
    case cfg::kAutoTrack:
      return FromRect(c.CFG_AUTO);
    case cfg::kAllDefaults:
      return FromRect(c.CFG_DEFAULT);
    default:
      break;
  }
  if (code >= cfg::kRightClickFirst && code < cfg::kRightClickFirst + 5) {
    return Cell(c.CFG_RIGHT_CLICK, code - cfg::kRightClickFirst);
  }
  if (code >= cfg::kEffectFirst && code < cfg::kEffectFirst + 5) {
    return Cell(c.CFG_HSE, code - cfg::kEffectFirst);
  }
  if (code >= cfg::kMusic && code <= cfg::kSecondVoice)
    return Cell(c.CFG_SOUND, code - cfg::kMusic);
  if (code >= cfg::kVariantFirst && code <= cfg::kVariantLast) return VariantCell(c, code);
  return {};
}

int ConfigCodeAt(const GameConfig& config, int x, int y) {
  for (const int code : kHitOrder) {
    // The first match wins, so where rectangles overlap the order of kHitOrder decides. Controls
    // left out of the configuration have empty areas and are never hit.
    if (ConfigCodeArea(config, code).Contains(x, y)) return code;
  }
  return 0;
}

std::vector<int> LitConfigCodes(const ConfigChoices& c) {
  // Each two-way group lights exactly one code, whatever number the setting holds, because the
  // test is only against zero.
  std::vector<int> lit = {
      c.SMode == 0 ? cfg::kWindowMode : cfg::kFullScreen,
      c.GMode == 0 ? cfg::kGraphicsNormal : cfg::kGraphicsFast,
      c.Delay == 0 ? cfg::kTypingNormal : cfg::kTypingFast,
      c.Seen != 0 ? cfg::kSkipStops : cfg::kSkipGoesOn,
      c.WHEEL_MODE == 0 ? cfg::kWheelRewind : cfg::kWheelBacklog,
  };
  // A value outside 0-4 lights no right-click cell; adding it unchecked could name a control of
  // another group.
  if (c.RC_MODE >= 0 && c.RC_MODE < 5) lit.push_back(cfg::kRightClickFirst + c.RC_MODE);
  for (int k = 0; k < 5; ++k) {
    if (c.SE[static_cast<size_t>(k)] != 0) lit.push_back(cfg::kEffectFirst + k);
  }
  if (c.BGM_ENA != 0) lit.push_back(cfg::kMusic);
  if (c.CV1 != 0) lit.push_back(cfg::kVoice);
  if (c.SE_ENA != 0) lit.push_back(cfg::kEffects);
  if (c.CV2 != 0) lit.push_back(cfg::kSecondVoice);
  for (int g = 0; g < 3; ++g) {
    const int32_t choice = c.variants[static_cast<size_t>(g)];
    // V200-V202 are ordinary variables that may hold any number. Unchecked, a 3 in group 0 would
    // give code 37 and light the first cell of group 1. In range, group 2 with choice 1 gives 34 +
    // 6 + 1 = 41.
    if (choice >= 0 && choice < 3) lit.push_back(cfg::kVariantFirst + 3 * g + choice);
  }
  return lit;
}

int ConfigBarValue(int x, int barX, int barWidth, int knobWidth) {
  const int64_t r = int64_t{x} - barX;
  const int64_t half = knobWidth / 2;
  if (r <= half) return kConfigVolumeMin;
  // Reached only when the bar is wider than its knob.
  if (r < int64_t{barWidth} - half) {
    // The pointer is taken as the knob's middle, which travels bar width minus knob width. With a
    // bar of 220 and a knob of 20, a pointer 110 into the bar gives 100 * 3000 / 200 - 3000 =
    // -1500. Multiplying before dividing keeps the precision.
    return static_cast<int>((r - half) * -kConfigVolumeMin / (int64_t{barWidth} - knobWidth) +
                            kConfigVolumeMin);
  }
  return kConfigVolumeMax;
}

int ConfigKnobX(int barX, int barWidth, int knobWidth, int value) {
  // Clamping keeps the knob on its bar even if the stored volume is out of range. The result is
  // the knob's left edge: for -1500 on a bar at x 100, 220 wide with a knob of 20, it is 100 + 200
  // * 1500 / 3000 = 200.
  const int64_t v = std::clamp(value, kConfigVolumeMin, kConfigVolumeMax);
  return static_cast<int>(barX + (int64_t{barWidth} - knobWidth) * (v - kConfigVolumeMin) /
                                     -kConfigVolumeMin);
}

int AutoKnobOffset(int speed, const ConfigArea& track) {
  // Speed 16 sits at the left end and speed 1 fifteen steps to the right. The step is rounded down
  // first, so a track 160 wide has steps of 10 and speed 1 lands at 150, short of the right end.
  return static_cast<int>((16 - int64_t{speed}) * (int64_t{track.width()} / 15));
}

AutoKnobPlace AutoKnobAt(int x, const ConfigArea& track) {
  const int64_t width = std::max<int64_t>(0, track.width());
  // A drag may carry the pointer beyond the track, so the offset is held between 0 and the width.
  const int64_t offset = std::clamp<int64_t>(int64_t{x} - track.x1, 0, width);
  // A track narrower than 16 pixels counts every pixel as a step.
  const int64_t step = std::max<int64_t>(1, width / 16);
  // On a track 160 wide the step is 10, so an offset of 57 gives 16 - 5 = 11. The knob stays at
  // pixel 57 and does not snap to the step. The left edge gives 16, and the speed number falls
  // towards the right.
  return {static_cast<int>(offset), static_cast<int>(16 - offset / step)};
}

}  // namespace qe
