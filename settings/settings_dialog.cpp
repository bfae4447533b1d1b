// The settings dialog on the engine: the controls start from the stored settings (the
// engine's own values standing in for absent ones), and every change is stored and applied as
// the player makes it.
#include <algorithm>
#include <map>
#include <set>

#include "platform/cp932.h"
#include "settings/setting_fields.h"
#include "settings/settings_dialog_model.h"
#include "shell/main.h"

namespace qe {

namespace {

constexpr int kVariantBase = 200;  // V200-V202: the three scene-variant groups

bool IsVariantControl(std::string_view name) {
  return name == "V200" || name == "V201" || name == "V202";
}

// Only the last character counts: "V201" gives 200 + 1 = 201. The name must have passed
// IsVariantControl.
int VariantIndex(std::string_view name) {
  return kVariantBase + (name.back() - '0');
}

// Carries the model's changes into the engine. It holds references only, so the engine and the
// store must outlive it.
class EngineSettingsHooks : public SettingsDialogHooks {
 public:
  EngineSettingsHooks(TForm1& engine, SettingsStore& store) : e_(engine), store_(store) {}

  void Store(const std::string& name, int32_t value) override {
    // The master volume and the scene variants live outside the player settings, so both cases
    // return before the store is written.
    if (name == "master") {
      e_.sound.masterVolume = value;
      return;
    }
    if (IsVariantControl(name)) {
      e_.vars.V(VariantIndex(name)) = value;
      return;
    }
    // The store's refusal is not the player's business: the run goes on with the value.
    (void)WritePlayerInteger(store_, e_.config, name, value);
    if (int32_t* field = PlayerSettingField(e_.settings, name)) *field = value;
    // charByChar is derived from Delay and must follow it: Delay 0 turns it on, any other value
    // turns it off.
    if (name == "Delay") e_.settings.charByChar = value == 0;
  }
  void StoreFontName(const std::string& name) override {
    (void)WritePlayerString(store_, e_.config, "FontName", name);
    e_.settings.FontName = name;
  }
  void RebuildGlyphCache() override { e_.RebuildGlyphCache(); }
  void ApplyVolumes() override { e_.ApplyVolumes(); }
  void RestartMusic() override { e_.RestartMusic(); }
  void PlayVoiceTest() override { e_.PlaySoundDirect("SAMPLECV"); }

 private:
  TForm1& e_;
  SettingsStore& store_;
};

}  // namespace

bool TForm1::GameHasConfigScreen() const {
  return !config.CFG_GRA[0].empty() && !config.CFG_GRA[1].empty();
}

void TForm1::NoteMissingFont(const std::string& name) {
  FontCatalogue* fonts = platform_.fontCatalogue;
  if (fonts == nullptr || name.empty()) return;
  // Tested before the fonts are listed, so a name already noted costs no new listing.
  if (settingsDialogState.missingFontsNoted.contains(name)) return;
  NoteMissingFont(name, fonts->InstalledFonts());
}

// Logs each missing name once, as the set remembers it. An installed name is not entered, so it is
// looked up again on the next call.
void TForm1::NoteMissingFont(const std::string& name, const std::vector<std::string>& installed) {
  if (name.empty() || settingsDialogState.missingFontsNoted.contains(name)) return;
  if (std::find(installed.begin(), installed.end(), name) != installed.end()) return;
  settingsDialogState.missingFontsNoted.insert(name);
  errorLog.Add(Sjis("font \"") + name +
               Sjis("\" is not installed: an installed Japanese font stands in"));
}

void TForm1::RunSettingsDialog() {
  auto key = platform_.settings.Open(config.MAKER_REG);
  std::map<std::string, int32_t> initial;
  for (const SettingsControl& c : kSettingsControls) {
    const std::string name = c.name;
    if (name == "master") {
      initial[name] = sound.masterVolume;
    } else if (IsVariantControl(name)) {
      initial[name] = vars.V(VariantIndex(name));
    } else if (int32_t* field = PlayerSettingField(settings, name)) {
      initial[name] = key->ReadInteger(config.GAME_ID, name, *field);
    } else {
      // A control left out of `initial` starts at its minimum in the model.
      continue;
    }
    // A stored SMode, Delay or check box other than 0 stands for its second item or a tick.
    int32_t& value = initial[name];
    // This has to come before the model's clamp, which would turn a stored -1 into 0; here -1 and
    // 5 both become 1.
    if (c.kind != SettingsControlKind::kSlider && c.min == 0 && c.max == 1 && value != 0) value = 1;
  }
  // Hidden controls still hold a value in the model, but Change refuses them.
  std::set<std::string> hidden = {"CV2", "TXBG_A2"};
  if (!GameHasConfigScreen()) hidden.insert("CONFIG_MODE");
  std::vector<std::string> fonts;
  const std::string fontName = key->ReadString(config.GAME_ID, kFontNameControl, settings.FontName);
  key.reset();
  if (platform_.fontCatalogue != nullptr) {
    const std::vector<std::string> installed = platform_.fontCatalogue->InstalledFonts();
    // The one font listing serves both this check and the dialog's list.
    NoteMissingFont(fontName, installed);
    fonts = DialogFontList(installed);
  }
  EngineSettingsHooks hooks(*this, platform_.settings);
  SettingsDialogModel model(
      hooks, initial, std::move(hidden), std::move(fonts), fontName,
      {config.TXW_COLOR_R, config.TXW_COLOR_G, config.TXW_COLOR_B, config.TXW_ALPHA});
  // The dialog pointer must not be null here; ShowSettingsDialog tests it before calling.
  platform_.settingsDialog->ShowModal(model);
  // The flag is only raised here, not cleared, so a change noted earlier is not lost.
  if (model.textSettingsChanged()) settingsDialogState.textSettingsChanged = true;
}

}  // namespace qe
