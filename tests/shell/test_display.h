// A display of the test's own for the Qt window tests: an Xvfb server on a free display number
// with a private runtime folder and no session bus, or Qt's offscreen platform when Xvfb cannot
// start. Call before the QApplication is made.
#pragma once

namespace qe::testing {

// Starts the server (once per process) and points DISPLAY and QT_QPA_PLATFORM at it.
void StartTestDisplay();
// Stops the server; the QApplication must be gone.
void StopTestDisplay();

}  // namespace qe::testing
