#include "platform/file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <span>
#include <system_error>

#include "platform/file_replace.h"
#include "platform/regular_file_open.h"

namespace qe {

namespace {

// As many links as the kernel follows before it gives up.
constexpr int kMaxLinks = 40;

// The file that writing `path` means: `path` itself, or the file its symbolic link (through
// any chain of links) names, which need not exist yet. Replacing the link instead would cut
// it off from the file the player keeps elsewhere.
Result<std::string> FollowLinks(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path p = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
    fs::path next = fs::read_symlink(p, ec);
    if (ec) return Error{path + ": " + ec.message()};
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return Error{path + ": " + std::strerror(ELOOP)};
}

}  // namespace

Result<std::string> ReadWholeFile(const std::string& path, uint64_t max_bytes) {
  Result<OpenedRegularFile> opened = OpenRegularFileForReading(path);
  if (!opened) return Error{path + ": " + opened.error()};
  const int fd = opened->fd;
  if (opened->size > max_bytes) {
    close(fd);
    return Error{path + ": file too large"};
  }
  std::string out(static_cast<size_t>(opened->size), '\0');
  size_t done = 0;
  while (done < out.size()) {
    ssize_t n = read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  out.resize(done);  // a file that shrank while being read gives what was there
  return out;
}

Status WriteFileAtomically(const std::string& path, const std::string& bytes) {
  Result<std::string> followed = FollowLinks(path);
  if (!followed) return Error{followed.error()};
  SystemReplaceSteps steps;
  return ReplaceFileContents(
      steps, *followed, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

Result<bool> ExchangePaths(const std::string& a, const std::string& b) {
  if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return true;
  if (errno == EINVAL || errno == ENOSYS) return false;
  return Error{std::strerror(errno)};
}

Result<std::string> CreateUniqueFolder(const std::string& pattern) {
  std::string name = pattern;
  if (!mkdtemp(name.data())) return Error{std::strerror(errno)};
  return name;
}

uint32_t DefaultFolderMode() {
  // The mask can only be read by setting it; it is put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  return 0777 & ~mask;
}

}  // namespace qe
