#include "text/text_screens.h"

#include "shell/main.h"

namespace qe {

namespace {

// Mode 1: the scene shows without the window until a click or the "w" key brings it back.
class HiddenWindowScreen final : public Screen {
 public:
  explicit HiddenWindowScreen(TForm1& engine) : e_(engine) {}
  void MouseDown(MouseButton, int, int) override { e_.RestoreWindow(); }
  bool KeyPress(char c) override {
    if (c != 'w') return false;
    e_.RestoreWindow();
    return true;
  }
  PaintSource Paint() override { return PaintSource::kSceneFrame; }

 private:
  TForm1& e_;
};

// Mode 9: earlier pages again. The wheel and the Left and Right keys step; a right click
// leaves; a left click goes to the quick buttons, whose hover stays live.
class SceneRewindScreen final : public Screen {
 public:
  explicit SceneRewindScreen(TForm1& engine) : e_(engine) {}
  void MouseDown(MouseButton button, int, int) override {
    if (button == MouseButton::kRight) {
      e_.EndRewind();
    } else if (button == MouseButton::kLeft) {
      e_.ClickQuickButton();
    }
  }
  void MouseMove(int x, int y) override { e_.HoverQuickButton(x, y, 0); }
  // A turn away from the player goes one page back, towards the player one forward.
  void Wheel(int delta) override {
    if (delta != 0) e_.RewindStep(delta > 0 ? 1 : -1);
  }
  void KeyDown(int code) override {
    if (code == key::kLeft) e_.RewindStep(1);
    if (code == key::kRight) e_.RewindStep(-1);
  }

 private:
  TForm1& e_;
};

// The backlog view over the darkened scene: a right click closes it, other clicks, moves,
// releases and the wheel work its bar and its voice buttons; Backspace closes it.
class LogViewScreen final : public Screen {
 public:
  explicit LogViewScreen(TForm1& engine) : e_(engine) {}
  void MouseDown(MouseButton button, int x, int y) override { e_.BacklogMouseDown(button, x, y); }
  void MouseMove(int x, int y) override { e_.BacklogMouseMove(x, y); }
  void MouseUp(MouseButton, int, int) override { e_.BacklogMouseUp(); }
  void Wheel(int delta) override { e_.BacklogWheel(delta); }
  bool KeyPress(char c) override {
    if (c == '\b') e_.CloseBacklog();
    return true;
  }

 private:
  TForm1& e_;
};

// The panic picture in place of the scene: the next click takes it away.
class BossScreen final : public Screen {
 public:
  explicit BossScreen(TForm1& engine) : e_(engine) {}
  void MouseDown(MouseButton, int, int) override { e_.HideBossScreen(); }

 private:
  TForm1& e_;
};

}  // namespace

std::unique_ptr<Screen> MakeHiddenWindowScreen(TForm1& engine) {
  return std::make_unique<HiddenWindowScreen>(engine);
}
std::unique_ptr<Screen> MakeSceneRewindScreen(TForm1& engine) {
  return std::make_unique<SceneRewindScreen>(engine);
}
std::unique_ptr<Screen> MakeLogViewScreen(TForm1& engine) {
  return std::make_unique<LogViewScreen>(engine);
}
std::unique_ptr<Screen> MakeBossScreen(TForm1& engine) {
  return std::make_unique<BossScreen>(engine);
}

}  // namespace qe
