/*
 * Adapts the engine's config screen to the Screen interface. The class keeps no state of its own:
 * pointer events and Escape are passed to TForm1, and the reported state is read from its
 * configScreen member.
 */
#include "settings/config_screen/config_screen_overlay.h"

#include "settings/config_screen/config_screen_layout.h"
#include "shell/main.h"

namespace qe {

namespace {

class ConfigScreen : public Screen {
 public:
  explicit ConfigScreen(TForm1& engine) : e_(engine) {}

  void MouseDown(MouseButton, int x, int) override { e_.ConfigClick(x); }
  void MouseMove(int x, int y) override { e_.ConfigMouseMove(x, y); }
  void MouseUp(MouseButton, int, int) override { e_.ConfigMouseUp(); }
  // Escape leaves the screen as its close button does.
  bool KeyPress(char character) override {
    // False tells the caller that the key was not used here.
    if (character != '\x1b') return false;
    e_.LeaveConfigScreen();
    return true;
  }

  // Must name the same key that WriteState fills.
  std::vector<std::string> StateKeys() const override { return {"configScreen"}; }
  void WriteState(nlohmann::json& out) const override {
    const ConfigScreenState& s = e_.configScreen;
    out["configScreen"] = {{"shown", s.shown},
                           {"hovered", s.hovered},
                           {"drag", static_cast<int>(s.drag)},
                           {"autoOffset", s.autoOffset}};
  }

 private:
  // Not owned; the engine has to outlive this object.
  TForm1& e_;
};

}  // namespace

std::unique_ptr<Screen> MakeConfigScreen(TForm1& engine) {
  return std::make_unique<ConfigScreen>(engine);
}

}  // namespace qe
