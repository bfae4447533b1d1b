#include "platform/file_byte_source.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/regular_file_open.h"

namespace qe {

Result<std::unique_ptr<ByteSource>> FileByteSource::Open(const std::string& path) {
  Result<OpenedRegularFile> opened = OpenRegularFileForReading(path);
  if (!opened) {
    if (opened.error() == kNotARegularFile) return Error{opened.error()};
    return Error{"cannot open (" + opened.error() + ")"};
  }
  return std::unique_ptr<ByteSource>(new FileByteSource(opened->fd, opened->size));
}

FileByteSource::~FileByteSource() {
  close(fd_);
}

Status FileByteSource::ReadAt(uint64_t offset, std::span<uint8_t> dest) const {
  // Bounded by the size at opening, like every source; a file that shrank since is noticed
  // below. off_t holds every offset within a file's size.
  if (offset > size_ || dest.size() > size_ - offset) {
    return Error{"read of " + std::to_string(dest.size()) + " bytes at " + std::to_string(offset) +
                 " is past the end (" + std::to_string(size_) + " bytes)"};
  }
  uint8_t* at = dest.data();
  size_t left = dest.size();
  while (left > 0) {
    ssize_t n = pread(fd_, at, left, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Error{std::string("cannot read (") + std::strerror(errno) + ")"};
    // The file may have shrunk since it was opened.
    if (n == 0) {
      return Error{"file ends at " + std::to_string(offset) + ", before the " +
                   std::to_string(left) + " bytes asked for"};
    }
    at += n;
    left -= static_cast<size_t>(n);
    offset += static_cast<uint64_t>(n);
  }
  return Ok{};
}

}  // namespace qe
