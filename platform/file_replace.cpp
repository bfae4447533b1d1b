#include "platform/file_replace.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qe {

namespace {

Error Errno() {
  return Error{std::strerror(errno)};
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

SystemReplaceSteps::~SystemReplaceSteps() {
  if (fd_ >= 0) close(fd_);
}

Result<std::string> SystemReplaceSteps::CreateTemporary(const std::string& target) {
  if (fd_ >= 0) return Error{"a temporary file is open already"};
  // A replaced file keeps its permissions; a new one is readable by all, as others' files are.
  struct stat old {};
  const mode_t mode =
      (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ? old.st_mode & 0777 : 0644;
  std::string temp = target + ".tmp-XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Errno();
  fchmod(fd, mode);  // a folder that keeps no permissions still takes the file
  fd_ = fd;
  return temp;
}

Result<size_t> SystemReplaceSteps::Write(std::span<const uint8_t> bytes) {
  for (;;) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n > 0) return static_cast<size_t>(n);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return Error{std::strerror(ENOSPC)};
    return Errno();
  }
}

Status SystemReplaceSteps::Flush() {
  if (fsync(fd_) != 0) return Errno();
  return Ok{};
}

Status SystemReplaceSteps::Close() {
  const int fd = fd_;
  fd_ = -1;
  // A failed close may still report a lost write (network file systems do).
  if (close(fd) != 0 && errno != EINTR) return Errno();
  return Ok{};
}

Status SystemReplaceSteps::Rename(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) return Errno();
  return Ok{};
}

Status SystemReplaceSteps::FlushFolder(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Errno();
  const bool flushed = fsync(fd) == 0;
  Status result = flushed ? Status(Ok{}) : Status(Errno());
  close(fd);
  return result;
}

void SystemReplaceSteps::Remove(const std::string& path) {
  unlink(path.c_str());
}

Status ReplaceFileContents(FileReplaceSteps& steps, const std::string& target,
                           std::span<const uint8_t> bytes) {
  Result<std::string> temp = steps.CreateTemporary(target);
  if (!temp) return Error{target + ": " + temp.error()};
  // Every failure from here on closes and removes the temporary file.
  auto fail = [&](const std::string& reason, bool open) -> Status {
    if (open) (void)steps.Close();
    steps.Remove(*temp);
    return Error{target + ": " + reason};
  };
  size_t done = 0;
  while (done < bytes.size()) {
    Result<size_t> n = steps.Write(bytes.subspan(done));
    if (!n) return fail(n.error(), true);
    if (*n == 0 || *n > bytes.size() - done) return fail("the write went wrong", true);
    done += *n;
  }
  if (Status flushed = steps.Flush(); !flushed) return fail(flushed.error(), true);
  if (Status closed = steps.Close(); !closed) return fail(closed.error(), false);
  if (Status renamed = steps.Rename(*temp, target); !renamed) return fail(renamed.error(), false);
  (void)steps.FlushFolder(target);
  return Ok{};
}

}  // namespace qe
