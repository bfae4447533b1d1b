// Shared steps of the Qt window tests: a whole host played input by input inside its own event
// loop, and a modal dialog driven from inside its modal loop.
#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

class QDialog;
class QPushButton;
class QWidget;

namespace qe {
class QtHost;
}

namespace qe::testing {

// One moment of a play: its input is given once `ready` holds.
struct Step {
  std::string what;
  std::function<bool()> ready;
  std::function<void()> act;
};

// For the suites that run a whole QtHost: sound plays to nowhere, the player's settings stay in
// a folder of the suite's own, and the display and the application start (`screen` as for
// StartTestApplication). Call from SetUpTestSuite; the stop from TearDownTestSuite.
void StartHostTestApplication(const char* program, const char* screen = "1024x768x24");
void StopHostTestApplication();

// For the suites of dialogs shown over a plain main window: the display and the application
// start. Call from SetUpTestSuite; the stop from TearDownTestSuite.
void StartDialogTestApplication(const char* program);
void StopDialogTestApplication();

// Whether the application is on an X display (offscreen, a modal window closes at once).
bool OnXDisplay();

struct PlayOptions {
  // Runs at every turn of the poll, before the next step is looked at.
  std::function<void()> eachTurn;
  std::chrono::seconds patience{10};
};

// Runs `host` in its event loop and gives the steps' input in turn, each within `patience` of
// the one before; the loop ends after the last step or when a step is not ready in time.
// Returns what went wrong, or an empty text.
std::string PlaySteps(QtHost& host, const std::vector<Step>& steps,
                      const PlayOptions& options = {});

// The choice plates "sys_sw" (dark) and "sys_sw2" (light), `width` x `height` pictures whose
// lower half is white, in the game source under `dir`.
void WriteChoicePlates(const TempDir& dir, int width, int height);

// Shows `main` at 640x480 at (150, 100); returns whether it is on the screen.
bool ShowMainWindow(QWidget& main);

// How a dialog still open after the drive is closed: by reject(), or by done() for a dialog
// that ignores reject().
enum class CloseLeftOpen { kReject, kDone };

// Calls `show`, which opens a modal dialog and returns once it has closed, and runs `drive` on
// the topmost modal dialog inside its modal loop once it is on the screen (within five
// seconds). Every dialog still open afterwards is closed, so a failing test cannot hang.
void DriveModalDialog(const std::function<void()>& show, const std::function<void(QDialog&)>& drive,
                      CloseLeftOpen close = CloseLeftOpen::kReject);

// The push button captioned `caption` (UTF-8) inside `in`, or null.
QPushButton* FindButton(QWidget& in, const char* caption);

}  // namespace qe::testing
