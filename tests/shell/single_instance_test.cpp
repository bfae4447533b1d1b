// A second qengine started while the first runs ends at once with exit code 1.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/game_builder.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

// Whether process `pid` holds an flock on `file`, as the kernel lists it in /proc/locks
// ("1: FLOCK ADVISORY WRITE <pid> <major>:<minor>:<inode> 0 EOF").
bool HoldsLock(pid_t pid, const std::string& file) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0) return false;
  const std::string inode = ":" + std::to_string(st.st_ino);
  std::istringstream locks(ReadFile("/proc/locks"));
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, holder, device;
    fields >> number >> kind >> mode >> access >> holder >> device;
    bool same_file = device.size() > inode.size() &&
                     device.compare(device.size() - inode.size(), inode.size(), inode) == 0;
    if (kind == "FLOCK" && holder == std::to_string(pid) && same_file) return true;
  }
  return false;
}

TEST(SingleInstance, SecondProcessExitsWithCodeOneWhileTheFirstRuns) {
  TempDir dir;
  TempDir runtime;
  TempDir config;
  const std::string program = BuildGame(dir, {{"main", "text\n"}}) + "/qengine";
  std::filesystem::copy_file(QENGINE, program);
  const std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                        "XDG_RUNTIME_DIR=" + runtime.str(),
                                        "XDG_CONFIG_HOME=" + config.str()};
  const std::string lock = runtime.str() + "/VODIZADAVUVI-" + std::to_string(getuid()) + ".lock";

  pid_t first = Spawn({program}, env);
  ASSERT_GT(first, 0);
  struct EndFirst {
    pid_t pid;
    ~EndFirst() {
      kill(pid, SIGTERM);
      WaitFor(pid, std::chrono::seconds(10));
    }
  } end_first{first};
  // The second copy starts once the first holds the lock.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool held = false;
  while (!held && std::chrono::steady_clock::now() < deadline) {
    held = HoldsLock(first, lock);
    if (!held) {
      ASSERT_EQ(WaitFor(first, std::chrono::milliseconds(10)), -1) << "the first copy ended early";
    }
  }
  ASSERT_TRUE(held) << "the first copy never took the lock";

  pid_t second = Spawn({program}, env);
  ASSERT_GT(second, 0);
  EXPECT_EQ(WaitFor(second, std::chrono::seconds(20)), 1);
  EXPECT_TRUE(HoldsLock(first, lock)) << "the first copy still runs and holds the lock";
}

}  // namespace
}  // namespace qe::testing
