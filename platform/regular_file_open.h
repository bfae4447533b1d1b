// Opening a file for reading that never blocks and never reads anything but a regular file:
// a pipe or a device standing where a file is expected (the game folder is the game's to
// fill) is refused before any byte is read, and opening it does not wait for a writer.
#pragma once
#include <cstdint>
#include <string>

#include "platform/result.h"

namespace qe {

inline constexpr char kNotARegularFile[] = "not a regular file";

// An open descriptor (close-on-exec, blocking reads) of the regular file at `path`, with its
// size, or why it cannot be read: the system's reason, or kNotARegularFile.
struct OpenedRegularFile {
  int fd = -1;
  uint64_t size = 0;
};
Result<OpenedRegularFile> OpenRegularFileForReading(const std::string& path);

}  // namespace qe
