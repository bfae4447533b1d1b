#include "platform/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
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

std::string BaseOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr char kTemporaryInfix[] = ".tmp-";
constexpr size_t kTemporaryRandomChars = 6;  // the "XXXXXX" that mkostemp fills

// Removes the temporary files of `base` in the folder `dir_fd` whose replace has ended without
// a rename: a live replace holds an flock on its file, which the kernel drops when the
// process ends however it ends. Only regular files of this user are touched.
void RemoveStaleTemporaries(int dir_fd, const std::string& base) {
  const int list_fd = dup(dir_fd);
  if (list_fd < 0) return;
  DIR* dir = fdopendir(list_fd);
  if (!dir) {
    close(list_fd);
    return;
  }
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryNameOf(name, base)) continue;
    const int fd =
        openat(dir_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat listed {};
    const bool ours = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                      opened.st_uid == geteuid() && flock(fd, LOCK_EX | LOCK_NB) == 0;
    // The name must still be the file that was locked.
    if (ours && fstatat(dir_fd, name.c_str(), &listed, AT_SYMLINK_NOFOLLOW) == 0 &&
        listed.st_dev == opened.st_dev && listed.st_ino == opened.st_ino) {
      unlinkat(dir_fd, name.c_str(), 0);
    }
    close(fd);
  }
  closedir(dir);
}

}  // namespace

bool IsTemporaryNameOf(const std::string& name, const std::string& base) {
  const std::string prefix = base + kTemporaryInfix;
  return name.size() == prefix.size() + kTemporaryRandomChars && name.starts_with(prefix);
}

SystemReplaceSteps::~SystemReplaceSteps() {
  if (fd_ >= 0) close(fd_);
  if (lock_fd_ >= 0) close(lock_fd_);
}

Status SystemReplaceSteps::CheckTarget(const std::string& target) {
  struct stat st {};
  if (lstat(target.c_str(), &st) != 0) {
    if (errno == ENOENT) return Ok{};
    return Errno();
  }
  if (S_ISLNK(st.st_mode)) return Error{"a symbolic link stands there; it is not followed"};
  if (S_ISDIR(st.st_mode)) return Error{std::strerror(EISDIR)};
  if (!S_ISREG(st.st_mode)) return Error{"not a regular file; it is left as it is"};
  if (st.st_uid != geteuid()) return Error{"the file belongs to another user"};
  return Ok{};
}

Result<std::string> SystemReplaceSteps::CreateTemporary(const std::string& target) {
  if (fd_ >= 0) return Error{"a temporary file is open already"};
  // A folder that cannot be listed keeps its leftovers; the write itself may still succeed.
  if (const int dir_fd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      dir_fd >= 0) {
    RemoveStaleTemporaries(dir_fd, BaseOf(target));
    close(dir_fd);
  }
  // A replaced file keeps its permissions; a new one is readable by all, as others' files are.
  struct stat old {};
  const mode_t mode =
      (lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ? old.st_mode & 0777 : 0644;
  std::string temp = target + kTemporaryInfix + "XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Errno();
  fchmod(fd, mode);  // a folder that keeps no permissions still takes the file
  // Held until this object ends, past the close: the file is ours until it is renamed.
  (void)flock(fd, LOCK_EX | LOCK_NB);
  if (lock_fd_ >= 0) close(lock_fd_);
  lock_fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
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
  if (Status replaceable = steps.CheckTarget(target); !replaceable) {
    return Error{target + ": " + replaceable.error()};
  }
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
  // Something may have been put there while the file was written.
  if (Status replaceable = steps.CheckTarget(target); !replaceable) {
    return fail(replaceable.error(), false);
  }
  if (Status renamed = steps.Rename(*temp, target); !renamed) return fail(renamed.error(), false);
  (void)steps.FlushFolder(target);
  return Ok{};
}

}  // namespace qe
