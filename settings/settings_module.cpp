// The settings folder's module: the `config` command and the quick buttons' key of the state
// dump.
#include "shell/main.h"

namespace qe {

namespace {

// The quick buttons: the states S60-S71, the hovered code and what was last drawn.
void WriteQuickButtons(TForm1& engine, nlohmann::json& out) {
  nlohmann::json states = nlohmann::json::array();
  for (int code = 1; code <= 12; ++code) states.push_back(engine.QuickButtonStateOf(code));
  nlohmann::json drawn = nullptr;
  if (const auto& d = engine.quick.drawn) {
    drawn = {{"states", std::vector<int32_t>(d->begin(), d->begin() + 12)},
             {"autoSpeed", (*d)[12]},
             {"onScreen", (*d)[13] != 0},
             {"column", !engine.quick.buttons.empty()},
             {"autoBar", !engine.quick.autoBarDrawn.empty() && (*d)[12] != 0}};
  }
  out["quickButtons"] = {{"states", states}, {"hovered", engine.quick.hovered}, {"drawn", drawn}};
}

}  // namespace

void TForm1::RegisterSettingsCommands() {
  commands.Register(Command::kConfig, [this](const CommandCall&) {
    OpenSettings();
    return 1;
  });
}

void TForm1::RegisterSettingsModule() {
  InstallQuickButtons();
  RegisterSettingsCommands();
  stateSections.Add(
      {{"quickButtons"}, [this](nlohmann::json& out) { WriteQuickButtons(*this, out); }});
}

}  // namespace qe
