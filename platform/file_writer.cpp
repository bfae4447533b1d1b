#include "platform/file_writer.h"

#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/file_io.h"

namespace qe {

namespace {

class SystemWriter : public FileWriter {
 public:
  // A file the player has linked elsewhere is written where the link points.
  Status Replace(const std::string& path, std::span<const uint8_t> bytes) override {
    return WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()));
  }
  Status Remove(const std::string& path) override {
    if (remove(path.c_str()) != 0 && errno != ENOENT) {
      return Error{path + ": " + std::strerror(errno)};
    }
    return Ok{};
  }
  Status MakeFolder(const std::string& path) override {
    if (mkdir(path.c_str(), 0777) == 0) return Ok{};
    const int made_error = errno;
    struct stat st {};
    if (made_error == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Ok{};
    return Error{path + ": " + std::strerror(made_error == EEXIST ? ENOTDIR : made_error)};
  }
};

}  // namespace

FileWriter& SystemFileWriter() {
  static SystemWriter writer;
  return writer;
}

}  // namespace qe
