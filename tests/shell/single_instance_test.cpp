// A second qengine started while the first runs ends at once with exit code 1.
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/game_builder.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

TEST(SingleInstance, SecondProcessExitsWithCodeOneWhileTheFirstRuns) {
  TempDir dir;
  TempDir runtime;
  TempDir config;
  const std::string program = BuildGame(dir, {{"main", "text\n"}}) + "/qengine";
  // The program is started without arguments from a copy inside the built game's folder.
  std::filesystem::copy_file(QENGINE, program);
  // Both processes get this same environment, so they meet at the same lock. The temporary runtime
  // folder keeps them apart from a qengine already running for this user.
  const std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                        "XDG_RUNTIME_DIR=" + runtime.str(),
                                        "XDG_CONFIG_HOME=" + config.str()};
  const std::string lock = runtime.str() + "/VODIZADAVUVI-" + std::to_string(UserId()) + ".lock";

  ProcessId first = Spawn({program}, env);
  ASSERT_GT(first, 0);
  // Ends the first process even when an ASSERT leaves the test early. Being declared after the
  // temporary folders, it is destroyed before them, and waits up to ten seconds for the process to
  // go.
  struct EndFirst {
    ProcessId pid;
    ~EndFirst() {
      Terminate(pid);
      WaitFor(pid, std::chrono::seconds(10));
    }
  } end_first{first};
  // The second copy starts once the first holds the lock.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool held = false;
  while (!held && std::chrono::steady_clock::now() < deadline) {
    held = HoldsFileLock(first, lock);
    // WaitFor gives -1 while the process is still running, so this both notices an early exit and
    // paces the polling at 10 ms.
    if (!held) {
      ASSERT_EQ(WaitFor(first, std::chrono::milliseconds(10)), -1) << "the first copy ended early";
    }
  }
  ASSERT_TRUE(held) << "the first copy never took the lock";

  ProcessId second = Spawn({program}, env);
  ASSERT_GT(second, 0);
  EXPECT_EQ(WaitFor(second, std::chrono::seconds(20)), 1);
  EXPECT_TRUE(HoldsFileLock(first, lock)) << "the first copy still runs and holds the lock";
}

}  // namespace
}  // namespace qe::testing
