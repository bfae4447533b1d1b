#include "tests/shell/test_display.h"

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<TempDir> runtime;
ProcessId server = -1;

}  // namespace

void StartTestDisplay(const char* screen) {
  if (runtime) return;
  // The display is the test's own, with no desktop session and so no session bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  runtime = std::make_unique<TempDir>();
  fs::permissions(runtime->path(), fs::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime->str().c_str(), 1);
  // A display number nobody uses, so runs side by side do not meet.
  std::random_device random;
  std::string display;
  for (int tries = 0; tries < 100 && display.empty(); ++tries) {
    const int n = 300 + static_cast<int>(random() % 600);
    std::error_code ec;
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ec)) {
      display = ":" + std::to_string(n);
    }
  }
  server =
      display.empty() ? -1 : Spawn({"Xvfb", display, "-screen", "0", screen, "-nolisten", "tcp"});
  // The server is ready once a screenshot can be taken.
  bool ready = false;
  const fs::path shot = runtime->path() / "probe.png";
  for (int tries = 0; server > 0 && tries < 100 && !ready; ++tries) {
    ready = RunProgram({"import", "-display", display, "-window", "root", shot.string()},
                       std::chrono::seconds(20)) == 0;
    if (!ready) QTest::qSleep(100);
  }
  if (ready) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  } else {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
}

void StopTestDisplay() {
  if (server > 0) {
    Terminate(server);
    WaitFor(server, std::chrono::seconds(10));
    server = -1;
  }
  runtime.reset();
}

bool TestDisplayIsXvfb() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform && std::string_view(platform) == "xcb";
}

std::unique_ptr<QApplication> StartTestApplication(const char* program, const char* screen) {
  StartTestDisplay(screen);
  // The application keeps argc and argv for its whole life.
  static char name[64];
  std::string_view(program).copy(name, sizeof name - 1);
  static int argc = 1;
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace qe::testing
