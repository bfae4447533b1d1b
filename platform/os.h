// Operating-system services shared by both hosts.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace qe {

// A per-user named lock held for the life of the process. Acquire returns null when another
// process holds the lock of that name (or the lock cannot be made).
class InstanceLock {
 public:
  static std::unique_ptr<InstanceLock> Acquire(const std::string& name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

// The directory that holds the running executable, without a trailing slash.
std::string ProgramDirectory();
// Replaces this process with `program` run with `args` (its own name first). Returns only when
// that fails, with the reason.
std::string ReplaceProcess(const std::string& program, const std::vector<std::string>& args);
// The operating system's name of the user running the process; empty when there is none.
std::string OperatingSystemUserName();
// Joins a directory and a file name taken from the game's own tables.
std::string JoinPath(const std::string& dir, const std::string& name);

}  // namespace qe
