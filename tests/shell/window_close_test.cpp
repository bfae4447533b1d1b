// The real window: a game that closes itself ends the process with the engine's exit code.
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
  // A window still open at the limit is killed, which gives -1.
  int code = RunProgram({program}, std::chrono::seconds(30),
                        {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.str(),
                         "XDG_CONFIG_HOME=" + config.str()});
  EXPECT_EQ(code, 0) << "-1: the window stayed open";
}

}  // namespace
}  // namespace qe::testing
