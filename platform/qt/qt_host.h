// The Qt host: the main window with its toolbar and scene view, the idle and 55 ms timers.
#pragma once
#include <memory>
#include <string>

namespace qe {

class QtDebugPanel;
class QtWindow;
class TForm1;
class TForm4;

// One run of the engine in a Qt window, in a process that has its QApplication already.
class QtHost {
 public:
  // `developer`: a developer configuration (the developer panel beside the picture).
  explicit QtHost(const std::string& game_dir, bool developer = false);
  ~QtHost();
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // Starts the engine, shows the window and runs the event loop until the window has closed;
  // returns the process exit code.
  int Exec();

  QtWindow& window();
  TForm1& engine();
  // The developer windows (shown only in a developer configuration).
  QtDebugPanel& debugPanel();
  TForm4& flagEditor();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Takes the single-instance lock, runs the engine on the game in `game_dir` in a window until
// it closes and returns the process exit code (1 when another instance runs). The one
// argument read is "--dev": a developer configuration; every other argument is ignored.
int RunQtHost(int argc, char** argv, const std::string& game_dir);

// Whether the command line asks for a developer configuration ("--dev" after the program).
bool WantsDeveloperConfiguration(int argc, const char* const* argv);

}  // namespace qe
