/*
 * Wraps mkfifo and flock for tests, so that failure shows as a false result.
 */
#include "tests/support/special_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qe::testing {

bool MakeFifo(const std::string& path) {
  return mkfifo(path.c_str(), 0600) == 0;
}

HeldFileLock::HeldFileLock(const std::string& path) {
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // LOCK_NB lets a lock held elsewhere leave held_ false instead of blocking the test.
  held_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

HeldFileLock::~HeldFileLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace qe::testing
