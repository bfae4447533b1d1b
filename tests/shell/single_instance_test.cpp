// A second qengine started while the first runs ends at once with exit code 1.
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/game_builder.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

TEST(SingleInstance, SecondProcessExitsWithCodeOneWhileTheFirstRuns) {
  TempDir dir;
  TempDir runtime;
  const std::string program = BuildGame(dir, {{"main", "text\n"}}) + "/qengine";
  std::filesystem::copy_file(QENGINE, program);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("XDG_RUNTIME_DIR", runtime.str().c_str(), 1);

  pid_t first = Spawn({program});
  ASSERT_GT(first, 0);
  // Give the first process time to take the lock and open its window.
  EXPECT_EQ(WaitFor(first, std::chrono::milliseconds(1500)), -1) << "the first copy ended early";

  pid_t second = Spawn({program});
  ASSERT_GT(second, 0);
  EXPECT_EQ(WaitFor(second, std::chrono::seconds(20)), 1);

  kill(first, SIGTERM);
  WaitFor(first, std::chrono::seconds(10));
}

}  // namespace
}  // namespace qe::testing
