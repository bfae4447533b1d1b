// Writing the files the engine keeps in the game folder (save slots and the persistent global
// data). Every file is replaced whole in one step (platform/file_replace.h), so a failure
// leaves the previous file as it was. Reading goes through GameFiles like any game file.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/file_replace.h"
#include "platform/result.h"

namespace qe {

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Puts `bytes` in place of the file at `path`; the error names the file and the reason.
  virtual Status Replace(const std::string& path, std::span<const uint8_t> bytes) = 0;
  // Deletes the file at `path`; a file that is not there is no error.
  virtual Status Remove(const std::string& path) = 0;
  // Creates the folder at `path` (its parent must exist) unless it is there.
  virtual Status MakeFolder(const std::string& path) = 0;
};

// The machine's file system. It keeps no state; hosts leave it in their Platform record.
FileWriter& SystemFileWriter();

// The machine's file system with the replace run through steps the caller makes for each file
// (in tests: a disk that fails at a chosen step).
class SteppedFileWriter : public FileWriter {
 public:
  virtual FileReplaceSteps& StepsFor(const std::string& path) = 0;
  Status Replace(const std::string& path, std::span<const uint8_t> bytes) override {
    return ReplaceFileContents(StepsFor(path), path, bytes);
  }
  Status Remove(const std::string& path) override { return SystemFileWriter().Remove(path); }
  Status MakeFolder(const std::string& path) override {
    return SystemFileWriter().MakeFolder(path);
  }
};

}  // namespace qe
