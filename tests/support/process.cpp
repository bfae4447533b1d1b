#include "tests/support/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string_view>
#include <thread>

extern char** environ;

namespace qe::testing {

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // The test's environment without the variables `env` replaces, then `env`.
  std::vector<char*> vars;
  for (char** v = environ; *v; ++v) {
    std::string_view entry(*v);
    bool replaced = std::any_of(env.begin(), env.end(), [&](const std::string& e) {
      size_t name = e.find('=');
      return entry.substr(0, entry.find('=')) == std::string_view(e).substr(0, name);
    });
    if (!replaced) vars.push_back(*v);
  }
  for (const std::string& e : env) vars.push_back(const_cast<char*>(e.c_str()));
  vars.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), vars.data()) != 0) return -1;
  return pid;
}

int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

int RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
               const std::vector<std::string>& env) {
  pid_t pid = Spawn(argv, env);
  if (pid < 0) return -1;
  int code = WaitFor(pid, limit);
  if (code == -1) {
    kill(pid, SIGKILL);
    WaitFor(pid, std::chrono::seconds(5));
  }
  return code;
}

}  // namespace qe::testing
