// The handlers of the main window as the hosts see the engine: start-up, the idle tick, the
// 55 ms timer, closing and the player's input. The engine object implements them; the run
// driver and the hosts call them without knowing the engine.
#pragma once
#include <string>

#include "platform/developer_input.h"
#include "platform/input.h"
#include "platform/window.h"

namespace qe {

class EngineEvents {
 public:
  virtual ~EngineEvents() = default;

  virtual void FormCreate() = 0;
  virtual void AppIdle() = 0;
  virtual void Timer1Timer() = 0;
  // Whether the window may close.
  virtual bool FormCloseQuery() = 0;
  virtual void FormDestroy() = 0;
  // The main window became the active window, or lost that to another one. A window counts
  // as active until told otherwise.
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}

  virtual void PBMouseDown(MouseButton button, int x, int y) = 0;
  virtual void PBMouseUp(MouseButton button, int x, int y) = 0;
  virtual void PBMouseMove(int x, int y) = 0;
  virtual void FormMouseWheel(int delta, int x, int y) = 0;
  virtual void FormKeyDown(int key) = 0;
  virtual void FormKeyUp(int key) = 0;
  virtual void FormKeyPress(char character) = 0;
  virtual void ToolbarClick(ToolbarButton button) = 0;
  // The player chose entry `id` of pop-up menu `menu`.
  virtual void MenuChosen(PopupMenuId menu, int id) = 0;
  // Pop-up menu `menu` closed: without a choice (Escape, a click beside it, the engine's own
  // close) or for one, in which case this comes before MenuChosen.
  virtual void MenuClosed(PopupMenuId) {}
  // The window system asks the scene view to repaint itself (it was uncovered).
  virtual void PBPaint() {}
  // An action on a developer window (the panel, the flag editor): developer configurations.
  virtual void DeveloperAction(const DeveloperInput&) {}

  // The caption of the standard error display (CP932).
  virtual const std::string& ApplicationTitle() const = 0;
  virtual int ExitCode() const = 0;
};

}  // namespace qe
