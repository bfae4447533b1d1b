// A display of the test's own for the Qt window tests: an Xvfb server on a free display number
// with a private runtime folder and no session bus, or Qt's offscreen platform when Xvfb cannot
// start. Call before the QApplication is made.
#pragma once
#include <memory>

class QApplication;

namespace qe::testing {

// Starts the server (once per process) and points DISPLAY and QT_QPA_PLATFORM at it. `screen`
// is Xvfb's screen: width x height x depth.
void StartTestDisplay(const char* screen = "1024x768x24");
// Starts the display and makes the process's QApplication with `program` as its argv[0].
std::unique_ptr<QApplication> StartTestApplication(const char* program,
                                                   const char* screen = "1024x768x24");
// Whether the display is Xvfb (not Qt's offscreen platform).
bool TestDisplayIsXvfb();
// Stops the server; the QApplication must be gone.
void StopTestDisplay();

}  // namespace qe::testing
