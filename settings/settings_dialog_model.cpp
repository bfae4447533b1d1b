/*
 * Keeps one clamped value per control and turns each change into hook calls. Change and
 * PressDefault both go through Set, which clamps, stores and then applies; afterwards RefreshView
 * rebuilds what the dialog displays. The font name takes its own path through ChooseFont, since it
 * is a string and the model keeps it only in the view.
 */
#include "settings/settings_dialog_model.h"

#include <algorithm>

namespace qe {

namespace {

bool IsGlyphControl(std::string_view name) {
  return name == "FONTBold" || name == "FONTSIZE" || name == "FONTAA";
}

bool IsColourControl(std::string_view name) {
  return name == "TXBG_R" || name == "TXBG_G" || name == "TXBG_B" || name == "TXBG_A";
}

bool IsVolumeControl(std::string_view name) {
  return name == "master" || name == "Vol1" || name == "Vol2" || name == "Vol3";
}

uint8_t ColourByte(int32_t value) {
  return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

std::vector<std::string> DialogFontList(const std::vector<std::string>& installed) {
  std::vector<std::string> out;
  for (const std::string& name : installed) {
    if (name.empty() || name[0] == '@') continue;
    // The cast matters where char is signed: byte 0x82 would read as -126 and never reach 0x80.
    const bool wide = std::any_of(name.begin(), name.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (wide) out.push_back(name);
  }
  return out;
}

// `hidden` is copied into a set with a transparent comparator so that string_view names can be
// looked up directly. No hook runs here, so opening the dialog stores nothing.
SettingsDialogModel::SettingsDialogModel(SettingsDialogHooks& hooks,
                                         const std::map<std::string, int32_t>& initial,
                                         std::set<std::string> hidden,
                                         std::vector<std::string> fonts, std::string fontName,
                                         DesignedWindowColour designed)
    : hooks_(hooks), hidden_(hidden.begin(), hidden.end()), designed_(designed) {
  for (const SettingsControl& c : kSettingsControls) {
    const auto it = initial.find(c.name);
    const int32_t value = it == initial.end() ? c.min : it->second;
    values_[c.name] = std::clamp(value, c.min, c.max);
  }
  view_.fonts = std::move(fonts);
  view_.fontName = std::move(fontName);
  RefreshView();
}

int32_t SettingsDialogModel::ValueOf(std::string_view name) const {
  const auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
}

void SettingsDialogModel::RefreshView() {
  view_.values.clear();
  for (const SettingsControl& c : kSettingsControls) {
    if (!hidden_.contains(c.name)) view_.values.emplace_back(c.name, ValueOf(c.name));
  }
  // Read through ValueOf rather than the visible values, so the swatch is filled even if a colour
  // control is hidden.
  view_.swatch = TextRgb{ColourByte(ValueOf("TXBG_R")), ColourByte(ValueOf("TXBG_G")),
                         ColourByte(ValueOf("TXBG_B"))};
}

// The value is stored before the follow-up hook runs, so that the hook finds the new one in place.
// The view is left as it was; callers refresh it.
void SettingsDialogModel::Set(const SettingsControl& control, int32_t value) {
  value = std::clamp(value, control.min, control.max);
  values_[control.name] = value;
  hooks_.Store(control.name, value);
  const std::string_view name = control.name;
  if (IsGlyphControl(name)) {
    hooks_.RebuildGlyphCache();
    textSettingsChanged_ = true;
  } else if (IsColourControl(name)) {
    textSettingsChanged_ = true;
  } else if (IsVolumeControl(name)) {
    hooks_.ApplyVolumes();
  } else if (name == "BGM_ENA") {
    hooks_.RestartMusic();
  }
}

// False means an unknown or hidden name, with nothing stored; true is returned even when the value
// was clamped or did not change.
bool SettingsDialogModel::Change(std::string_view name, int32_t value) {
  const SettingsControl* control = FindSettingsControl(name);
  if (control == nullptr || hidden_.contains(name)) return false;
  Set(*control, value);
  RefreshView();
  return true;
}

void SettingsDialogModel::ChooseFont(const std::string& name) {
  if (hidden_.contains(std::string_view(kFontNameControl))) return;
  // RefreshView does not touch the font name, so the view is updated here.
  view_.fontName = name;
  hooks_.StoreFontName(name);
  hooks_.RebuildGlyphCache();
  textSettingsChanged_ = true;
}

void SettingsDialogModel::PressDefault() {
  const std::pair<const char*, int32_t> designed[] = {{"TXBG_R", designed_.r},
                                                      {"TXBG_G", designed_.g},
                                                      {"TXBG_B", designed_.b},
                                                      {"TXBG_A", designed_.alpha}};
  // All four names must be in kSettingsControls, since the lookup's result is dereferenced
  // directly. Calling Set skips the hidden check, and one refresh afterwards serves all four.
  for (const auto& [name, value] : designed) Set(*FindSettingsControl(name), value);
  RefreshView();
}

void SettingsDialogModel::PressVoiceTest() {
  hooks_.PlayVoiceTest();
}

}  // namespace qe
