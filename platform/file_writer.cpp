#include "platform/file_writer.h"

#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace qe {

namespace {

class SystemWriter : public FileWriter {
 public:
  // The game folder is the game's: a link standing as a player file could name anything of
  // the player's, so it is refused like every other thing that is not our regular file.
  Status Replace(const std::string& path, std::span<const uint8_t> bytes) override {
    SystemReplaceSteps steps;
    return ReplaceFileContents(steps, path, bytes);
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
    if (made_error != EEXIST) return Error{path + ": " + std::strerror(made_error)};
    // Something is there: a folder, a link to one (a "save" folder moved to another disk), or
    // not; a link that leads nowhere or round in a loop is told as such.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return Error{path + ": " + std::strerror(errno)};
    if (S_ISDIR(st.st_mode)) return Ok{};
    return Error{path + ": " + std::strerror(ENOTDIR)};
  }
};

}  // namespace

FileWriter& SystemFileWriter() {
  static SystemWriter writer;
  return writer;
}

}  // namespace qe
