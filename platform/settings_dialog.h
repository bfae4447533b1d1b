// The settings dialog ("設定", TForm11): tab pages of radio groups, check boxes, sliders, a
// size box and a font list, each control named after the setting it writes. What the controls
// show and what every change does is the engine's (SettingsDialogActions); the host shows the
// view it is given and reports the player's changes. Texts are CP932.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/glyph_rasteriser.h"

namespace qe {

enum class SettingsControlKind {
  kRadio,    // the item index, min..max
  kCheck,    // 0 cleared, 1 ticked
  kSlider,   // the setting's value, min..max
  kSizeBox,  // the number in the box, min..max
};

struct SettingsControl {
  const char* name;  // the setting it writes (`master`: the whole output, stored nowhere)
  SettingsControlKind kind;
  int32_t min;
  int32_t max;
};

// Every control with a value, in the order of the pages. The colour sliders run from -255 to
// 0 on the screen and give minus their position, 0..255. The font list is apart (FontName).
inline constexpr SettingsControl kSettingsControls[] = {
    {"SMode", SettingsControlKind::kRadio, 0, 1},
    {"GMode", SettingsControlKind::kRadio, 0, 1},
    {"Delay", SettingsControlKind::kRadio, 0, 1},
    {"RC_MODE", SettingsControlKind::kRadio, 0, 4},
    {"WHEEL_MODE", SettingsControlKind::kRadio, 0, 1},
    {"CS_SWAP", SettingsControlKind::kRadio, 0, 1},
    {"Seen", SettingsControlKind::kCheck, 0, 1},
    {"BreakonSelect", SettingsControlKind::kCheck, 0, 1},
    {"MemorySaveMode", SettingsControlKind::kCheck, 0, 1},
    {"EFX_CUT", SettingsControlKind::kCheck, 0, 1},
    {"CONFIG_MODE", SettingsControlKind::kCheck, 0, 1},
    {"BGM_ENA", SettingsControlKind::kCheck, 0, 1},
    {"CV1", SettingsControlKind::kCheck, 0, 1},
    {"SE_ENA", SettingsControlKind::kCheck, 0, 1},
    {"CV2", SettingsControlKind::kCheck, 0, 1},
    {"SE0", SettingsControlKind::kCheck, 0, 1},
    {"SE1", SettingsControlKind::kCheck, 0, 1},
    {"SE2", SettingsControlKind::kCheck, 0, 1},
    {"SE3", SettingsControlKind::kCheck, 0, 1},
    {"SE4", SettingsControlKind::kCheck, 0, 1},
    {"master", SettingsControlKind::kSlider, -3000, 0},
    {"Vol3", SettingsControlKind::kSlider, -3000, 0},
    {"Vol1", SettingsControlKind::kSlider, -3000, 0},
    {"Vol2", SettingsControlKind::kSlider, -3000, 0},
    {"CV_THROUGH", SettingsControlKind::kCheck, 0, 1},
    {"FONTBold", SettingsControlKind::kCheck, 0, 1},
    {"FONTSIZE", SettingsControlKind::kSizeBox, 18, 23},
    {"FONTAA", SettingsControlKind::kRadio, 0, 1},
    {"TXBG_R", SettingsControlKind::kSlider, 0, 255},
    {"TXBG_G", SettingsControlKind::kSlider, 0, 255},
    {"TXBG_B", SettingsControlKind::kSlider, 0, 255},
    {"TXBG_A", SettingsControlKind::kSlider, 0, 255},
    {"TXBG_A2", SettingsControlKind::kSlider, 0, 255},
    {"V200", SettingsControlKind::kRadio, 0, 2},
    {"V201", SettingsControlKind::kRadio, 0, 2},
    {"V202", SettingsControlKind::kRadio, 0, 2},
};

inline constexpr char kFontNameControl[] = "FontName";

// The control of that name, or nothing.
inline const SettingsControl* FindSettingsControl(std::string_view name) {
  for (const SettingsControl& c : kSettingsControls) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

// What the dialog shows now.
struct SettingsDialogView {
  // The value of every shown control, in the order of kSettingsControls; a hidden control is
  // absent.
  std::vector<std::pair<std::string, int32_t>> values;
  // The font list (CP932) and the name shown in its box.
  std::vector<std::string> fonts;
  std::string fontName;
  // The preview swatch: the window colour.
  TextRgb swatch;

  std::optional<int32_t> Value(std::string_view name) const {
    for (const auto& [n, v] : values) {
      if (n == name) return v;
    }
    return std::nullopt;
  }
};

// The engine's side: each of the player's actions; the dialog shows View() again after each.
class SettingsDialogActions {
 public:
  virtual ~SettingsDialogActions() = default;
  virtual const SettingsDialogView& View() const = 0;
  // The control `name` was set to `value` (see SettingsControlKind); false when the dialog
  // does not show such a control.
  virtual bool Change(std::string_view name, int32_t value) = 0;
  // A font of the list (CP932) was chosen.
  virtual void ChooseFont(const std::string& name) = 0;
  // "Default": the window colour and opacity as the game designed them.
  virtual void PressDefault() = 0;
  // "ボイス": the sample voice.
  virtual void PressVoiceTest() = 0;
};

class SettingsDialog {
 public:
  virtual ~SettingsDialog() = default;
  // Shows the dialog modally until the player presses "閉じる" or closes it.
  virtual void ShowModal(SettingsDialogActions& actions) = 0;
};

}  // namespace qe
