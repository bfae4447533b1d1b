// The real window: a game that closes itself ends the process with the engine's exit code.
#include <signal.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/game_builder.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

TEST(QtWindow, AGameEndingWithExitgameClosesTheWindowAndExits) {
  TempDir dir;
  TempDir runtime;
  TempDir config;
  const std::string program = BuildGame(dir, {{"main", "*exitgame\n"}}) + "/qengine";
  std::filesystem::copy_file(QENGINE, program);
  pid_t pid = Spawn({program}, {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.str(),
                                "XDG_CONFIG_HOME=" + config.str()});
  ASSERT_GT(pid, 0);
  int code = WaitFor(pid, std::chrono::seconds(30));
  if (code == -1) {
    kill(pid, SIGKILL);
    WaitFor(pid, std::chrono::seconds(5));
  }
  EXPECT_EQ(code, 0) << "-1: the window stayed open";
}

}  // namespace
}  // namespace qe::testing
