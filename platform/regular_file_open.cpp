#include "platform/regular_file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qe {

Result<OpenedRegularFile> OpenRegularFileForReading(const std::string& path) {
  // A look first, so a device is not even opened (opening some has effects of its own).
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    return Error{std::strerror(errno)};
  }
  if (!S_ISREG(st.st_mode)) return Error{kNotARegularFile};
  // Something else may stand there by the time of the open: without O_NONBLOCK a pipe would
  // wait for a writer for ever.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Error{std::strerror(errno)};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return Error{kNotARegularFile};
  }
  // Reads of a regular file do not block anyway; the flag goes so that nothing downstream
  // sees EAGAIN.
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) (void)fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return OpenedRegularFile{fd, static_cast<uint64_t>(st.st_size)};
}

}  // namespace qe
