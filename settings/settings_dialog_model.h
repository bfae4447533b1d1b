// The settings dialog's logic without a window: the controls' values, which are shown, and
// what each change does. Every change writes its setting at once through the hooks; font,
// weight, size and anti-aliasing rebuild the glyph cache, the window colour refills the
// swatch, and both mark the text settings changed so that closing re-renders the page.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_dialog.h"

namespace qe {

// What a change does to the engine.
class SettingsDialogHooks {
 public:
  virtual ~SettingsDialogHooks() = default;
  // The setting `name` (a control's name) takes `value`: stored and in memory.
  virtual void Store(const std::string& name, int32_t value) = 0;
  virtual void StoreFontName(const std::string& name) = 0;
  virtual void RebuildGlyphCache() = 0;
  virtual void ApplyVolumes() = 0;
  // Music on or off again (BGM_ENA).
  virtual void RestartMusic() = 0;
  virtual void PlayVoiceTest() = 0;
};

// The designed window colour and opacity, which "Default" brings back.
struct DesignedWindowColour {
  int32_t r = 0, g = 0, b = 0, alpha = 0;
};

// The names the dialog lists: installed names that do not start with "@" and hold at least
// one byte of 0x80 or more (the Japanese families), in their order.
std::vector<std::string> DialogFontList(const std::vector<std::string>& installed);

class SettingsDialogModel : public SettingsDialogActions {
 public:
  // `initial`: each control's value as the dialog opens (out-of-range values are clamped);
  // `hidden`: controls the dialog does not show.
  SettingsDialogModel(SettingsDialogHooks& hooks, const std::map<std::string, int32_t>& initial,
                      std::set<std::string> hidden, std::vector<std::string> fonts,
                      std::string fontName, DesignedWindowColour designed);

  const SettingsDialogView& View() const override { return view_; }
  bool Change(std::string_view name, int32_t value) override;
  void ChooseFont(const std::string& name) override;
  void PressDefault() override;
  void PressVoiceTest() override;

  // A font, weight, size, anti-aliasing or window-colour change happened.
  bool textSettingsChanged() const { return textSettingsChanged_; }

 private:
  void Set(const SettingsControl& control, int32_t value);
  void RefreshView();
  int32_t ValueOf(std::string_view name) const;

  SettingsDialogHooks& hooks_;
  std::map<std::string, int32_t, std::less<>> values_;
  std::set<std::string, std::less<>> hidden_;
  DesignedWindowColour designed_;
  SettingsDialogView view_;
  bool textSettingsChanged_ = false;
};

}  // namespace qe
