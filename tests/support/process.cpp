/*
 * Starts child programs with an adjusted environment, collects their exit, and reads facts about
 * running ones from /proc. An ended child keeps its process id until a wait call collects it,
 * which works once, so an id is finished with after WaitFor or TerminateAndTakeCpuSeconds has
 * returned its result. RunProgram joins Spawn and WaitFor and kills a program that overruns.
 */
#include "tests/support/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <thread>

#include "tests/support/temp_dir.h"

// Declared outside the namespace; inside, it would name a different variable,
// qe::testing::environ.
extern char** environ;

namespace qe::testing {

ProcessId Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  // The pointers borrow the strings of argv and env, which outlive the spawn call, and a null
  // pointer ends each list as the system requires.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // The test's environment without the variables `env` replaces, then `env`.
  std::vector<char*> vars;
  for (char** v = environ; *v; ++v) {
    std::string_view entry(*v);
    // Compares whole names up to the equals sign, so "PATH=/x" replaces PATH but leaves a variable
    // such as PATHS alone.
    bool replaced = std::any_of(env.begin(), env.end(), [&](const std::string& e) {
      size_t name = e.find('=');
      return entry.substr(0, entry.find('=')) == std::string_view(e).substr(0, name);
    });
    if (!replaced) vars.push_back(*v);
  }
  for (const std::string& e : env) vars.push_back(const_cast<char*>(e.c_str()));
  vars.push_back(nullptr);
  pid_t pid = -1;
  // A name without a slash is looked up in PATH.
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), vars.data()) != 0) return -1;
  return pid;
}

int WaitFor(ProcessId pid, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    // WNOHANG makes waitpid return 0 at once while the child runs, so the loop can watch the
    // limit, looking again every 10 ms.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

int RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
               const std::vector<std::string>& env) {
  ProcessId pid = Spawn(argv, env);
  if (pid < 0) return -1;
  int code = WaitFor(pid, limit);
  if (code == -1) {
    kill(pid, SIGKILL);
    // Collects the killed child so that it does not stay behind as a zombie; code remains -1 to
    // report the timeout.
    WaitFor(pid, std::chrono::seconds(5));
  }
  return code;
}

void Terminate(ProcessId pid) {
  kill(pid, SIGTERM);
}

double TerminateAndTakeCpuSeconds(ProcessId pid) {
  int status = 0;
  rusage usage{};
  // A program that ended by itself is reaped here.
  if (wait4(pid, &status, WNOHANG, &usage) != 0) return -1;
  kill(pid, SIGTERM);
  // This wait has no time limit, so a program that ignores SIGTERM would hold the test here.
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  // Joins whole seconds and microseconds: 1 s and 250000 us give 1.25.
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Each thread's schedstat starts with the nanoseconds it has run on a processor.
double RunSecondsSoFar(ProcessId pid) {
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  // With an error code the constructor reports a missing directory instead of throwing, which is
  // how a process that is gone becomes -1.
  std::filesystem::directory_iterator it(tasks, error);
  if (error) return -1;
  uint64_t nanoseconds = 0;
  for (const std::filesystem::directory_entry& task : it) {
    std::istringstream fields(ReadFile(task.path() / "schedstat"));
    uint64_t ran = 0;
    if (fields >> ran) nanoseconds += ran;
  }
  return static_cast<double>(nanoseconds) / 1e9;
}

// /proc/locks has a line per lock: "1: FLOCK ADVISORY WRITE <pid> <major>:<minor>:<inode> 0 EOF".
bool HoldsFileLock(ProcessId pid, const std::string& file) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0) return false;
  // The leading colon keeps inode 45 from matching a device field that ends in ":145".
  const std::string inode = ":" + std::to_string(st.st_ino);
  std::istringstream locks(ReadFile("/proc/locks"));
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, holder, device;
    fields >> number >> kind >> mode >> access >> holder >> device;
    bool same_file = device.size() > inode.size() &&
                     device.compare(device.size() - inode.size(), inode.size(), inode) == 0;
    // A request still waiting for a lock has "->" in the kind field, so it does not count as held.
    if (kind == "FLOCK" && holder == std::to_string(pid) && same_file) return true;
  }
  return false;
}

int ExitStatusOf(int systemResult) {
  return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
}

unsigned UserId() {
  return getuid();
}

bool RunningAsRoot() {
  // Uses the effective id, unlike UserId, because file permission checks go by that one.
  return geteuid() == 0;
}

}  // namespace qe::testing
