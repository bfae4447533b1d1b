#include "data/archive_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qe {

namespace {

class Fd {
 public:
  explicit Fd(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads exactly `size` bytes at `offset`; false on error or end of file.
bool ReadExactly(int fd, uint8_t* dest, uint64_t size, uint64_t offset) {
  while (size > 0) {
    ssize_t n = pread(fd, dest, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    dest += n;
    size -= static_cast<uint64_t>(n);
    offset += static_cast<uint64_t>(n);
  }
  return true;
}

bool FileSize(int fd, uint64_t* size) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *size = static_cast<uint64_t>(st.st_size);
  return true;
}

}  // namespace

LoadResult LoadArchiveIndex(const std::string& path, ArchiveLayout layout, ArchiveIndex* out,
                            std::string* error, std::vector<std::string>* storedNames) {
  out->Clear();
  out->path.clear();
  Fd fd(path);
  uint64_t fileSize = 0;
  if (fd.get() < 0 || !FileSize(fd.get(), &fileSize)) return LoadResult::kCannotOpen;
  out->path = path;

  uint8_t header[kMediaHeaderBytes] = {};
  const uint64_t headerBytes = std::min<uint64_t>(sizeof header, fileSize);
  if (!ReadExactly(fd.get(), header, headerBytes, 0)) {
    if (error) *error = "cannot read the header";
    return LoadResult::kBadDirectory;
  }
  uint64_t extent = 0;
  if (!DirectoryExtent(layout, std::span(header, headerBytes), &extent) || extent > fileSize) {
    // The parser names what does not fit, from the header alone.
    ParseArchiveDirectory(layout, std::span(header, headerBytes), fileSize, out, error);
    return LoadResult::kBadDirectory;
  }
  // The whole directory in one read, however many entries it has.
  std::vector<uint8_t> directory(extent);
  if (!ReadExactly(fd.get(), directory.data(), extent, 0)) {
    if (error) *error = "cannot read the directory";
    return LoadResult::kBadDirectory;
  }
  if (!ParseArchiveDirectory(layout, directory, fileSize, out, error, storedNames)) {
    return LoadResult::kBadDirectory;
  }
  return LoadResult::kLoaded;
}

int64_t ReadEntryInto(const ArchiveIndex& archive, size_t index, std::span<uint8_t> dest) {
  if (index >= archive.count() || archive.path.empty()) return -1;
  const uint32_t size = archive.sizes[index];
  if (size > dest.size()) return -1;
  Fd fd(archive.path);
  if (fd.get() < 0) return -1;
  if (!ReadExactly(fd.get(), dest.data(), size, archive.offsets[index])) return -1;
  return size;
}

bool ReadEntry(const ArchiveIndex& archive, size_t index, std::vector<uint8_t>* out) {
  if (index >= archive.count()) return false;
  out->resize(archive.sizes[index]);
  if (ReadEntryInto(archive, index, *out) < 0) {
    out->clear();
    return false;
  }
  return true;
}

void NegateBytes(std::span<uint8_t> bytes) {
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(-b);
}

}  // namespace qe
