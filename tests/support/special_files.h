// Things other than regular files, standing where the engine expects one of its files: named
// pipes, and a temporary file that a live writer holds (its lock), as tests of the file
// safety rules need them. Only this helper speaks to the system for that.
#pragma once
#include <string>

namespace qe::testing {

// Makes a named pipe at `path`; false when it cannot be made.
bool MakeFifo(const std::string& path);

// Opens the file at `path` and holds an exclusive flock on it while the object lives, as a
// replace that is still writing holds its temporary file.
class HeldFileLock {
 public:
  explicit HeldFileLock(const std::string& path);
  ~HeldFileLock();
  HeldFileLock(const HeldFileLock&) = delete;
  HeldFileLock& operator=(const HeldFileLock&) = delete;
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace qe::testing
