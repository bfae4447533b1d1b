// A second qengine started while the first runs ends at once with exit code 1.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace qe::testing {
namespace {

pid_t Spawn(const std::string& program) {
  pid_t pid = -1;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  return pid;
}

// Waits up to `limit` for the process to end; returns its exit code, or -1 if it still runs.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

TEST(SingleInstance, SecondProcessExitsWithCodeOneWhileTheFirstRuns) {
  TempDir game;
  TempDir runtime;
  game.Write("qe_data.qrb", "");
  const std::string program = (game.path() / "qengine").string();
  std::filesystem::copy_file(QENGINE, program);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("XDG_RUNTIME_DIR", runtime.str().c_str(), 1);

  pid_t first = Spawn(program);
  ASSERT_GT(first, 0);
  // Give the first process time to take the lock and open its window.
  EXPECT_EQ(WaitFor(first, std::chrono::milliseconds(1500)), -1) << "the first copy ended early";

  pid_t second = Spawn(program);
  ASSERT_GT(second, 0);
  EXPECT_EQ(WaitFor(second, std::chrono::seconds(20)), 1);

  kill(first, SIGTERM);
  WaitFor(first, std::chrono::seconds(10));
}

}  // namespace
}  // namespace qe::testing
