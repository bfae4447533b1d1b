// A screen: one idle mode or one overlay, with its own share of the main loop, the input and
// the painting. The input router (shell/mouse_input.cpp, shell/key_input.cpp) applies the
// rules every screen shares, in their fixed order, and hands the rest to the screen that owns
// input; the idle tick and the timer do the same for their steps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input.h"

namespace qe {

// How an idle tick goes on after its mode's step.
enum class TickFlow {
  kBackgroundStep,  // the background loop animation steps, then the tick paces to 20 ms
  kPace,            // the tick only paces to 20 ms
  kEnded,           // the step paced the tick itself
};

// What the scene view shows when it must be repainted.
enum class PaintSource {
  kDisplayFrame,  // the display frame (the usual case)
  kSceneFrame,    // the scene without the message window
  kSelf,          // the screen drew the window surface itself
};

class Screen {
 public:
  virtual ~Screen() = default;

  // One idle tick in this mode, while no overlay is up. `t0` is the tick's start.
  virtual TickFlow IdleStep(int64_t t0) {
    (void)t0;
    return TickFlow::kBackgroundStep;
  }
  // The 55 ms timer in this mode, after the steps every mode shares.
  virtual void TimerStep() {}

  // Input the shared rules passed on (scene coordinates; classic virtual key codes).
  virtual void MouseDown(MouseButton button, int x, int y) { (void)button, (void)x, (void)y; }
  virtual void MouseMove(int x, int y) { (void)x, (void)y; }
  virtual void MouseUp(MouseButton button, int x, int y) { (void)button, (void)x, (void)y; }
  virtual void Wheel(int delta) { (void)delta; }
  virtual void KeyDown(int key) { (void)key; }
  virtual void KeyUp(int key) { (void)key; }
  // A typed character; true when the screen took it (the keys every screen shares then do not
  // see it).
  virtual bool KeyPress(char character) {
    (void)character;
    return false;
  }

  // The scene view needs repainting.
  virtual PaintSource Paint() { return PaintSource::kDisplayFrame; }

  // A screen whose loop runs inside its command (the credits rolls) keeps the close question:
  // the player's close is asked while the loop runs instead of being refused, and the screen
  // hears of the question being asked and of its answer.
  virtual bool TakesCloseQuestion() const { return false; }
  virtual void CloseQuestion(bool asking, bool confirmed) { (void)asking, (void)confirmed; }

  // Start-up, once the archives are open: the screen reads its definitions and pictures.
  virtual void StartUp() {}
  // The player returns to the title while this screen is shown: it lets go of what it holds.
  virtual void LeaveForTitle() {}

  // The screen's own keys of the `qe run` state dump, and their values.
  virtual std::vector<std::string> StateKeys() const { return {}; }
  virtual void WriteState(nlohmann::json& out) const { (void)out; }
};

}  // namespace qe
