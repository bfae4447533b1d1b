// Replacing a file whole: the new bytes go to a temporary file beside it, are flushed to the
// disk and renamed over the old file, so a failure at any step (a full disk, a read-only
// folder, a crash) leaves the old file as it was. Each system operation is one call of
// FileReplaceSteps, so tests run the same replace over a disk that fails at a chosen step.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/result.h"

namespace qe {

// The system operations of a replace, on one temporary file at a time.
class FileReplaceSteps {
 public:
  virtual ~FileReplaceSteps() = default;
  // Whether `target` may be replaced: nothing is there, or a regular file of this user. A
  // symbolic link (never followed), a folder, a pipe, a device or another user's file is
  // refused with the reason. A link to a folder above `target` is followed as usual.
  virtual Status CheckTarget(const std::string& target) = 0;
  // Creates and opens a new empty file in the folder of `target` under a name no other file
  // has ("NAME.tmp-XXXXXX"), with the permissions `target` has (or those of a new file); gives
  // its path. Temporary files of `target` that an earlier replace left behind (a process
  // killed while it wrote) are removed first; one that a live replace holds stays.
  virtual Result<std::string> CreateTemporary(const std::string& target) = 0;
  // Writes some of `bytes` to the open file: how many were written (at least one), or why none.
  virtual Result<size_t> Write(std::span<const uint8_t> bytes) = 0;
  // Flushes the open file's bytes to the disk.
  virtual Status Flush() = 0;
  virtual Status Close() = 0;
  // Renames `from` over `to` in one step.
  virtual Status Rename(const std::string& from, const std::string& to) = 0;
  // Flushes the folder that holds `path`, so the rename itself is on the disk.
  virtual Status FlushFolder(const std::string& path) = 0;
  // Removes a temporary file that is no longer wanted.
  virtual void Remove(const std::string& path) = 0;
};

// Whether `name` is a temporary file name of a replace of the file called `base`.
bool IsTemporaryNameOf(const std::string& name, const std::string& base);

// The machine's file system, one system call per step. One object per replace.
class SystemReplaceSteps final : public FileReplaceSteps {
 public:
  SystemReplaceSteps() = default;
  SystemReplaceSteps(const SystemReplaceSteps&) = delete;
  SystemReplaceSteps& operator=(const SystemReplaceSteps&) = delete;
  ~SystemReplaceSteps() override;
  Status CheckTarget(const std::string& target) override;
  Result<std::string> CreateTemporary(const std::string& target) override;
  Result<size_t> Write(std::span<const uint8_t> bytes) override;
  Status Flush() override;
  Status Close() override;
  Status Rename(const std::string& from, const std::string& to) override;
  Status FlushFolder(const std::string& path) override;
  void Remove(const std::string& path) override;

 private:
  int fd_ = -1;
  // A second descriptor of the temporary file that holds its lock until the rename is done,
  // so that no other replace takes it for a stale one.
  int lock_fd_ = -1;
};

// Writes `bytes` in place of the file at `target` through `steps`; `target` is checked
// before the temporary file is made and again just before the rename. On failure no temporary
// file is left and the error names `target` and the reason. A folder that cannot be flushed
// after the rename does not fail the replace: the new file is in place by then.
Status ReplaceFileContents(FileReplaceSteps& steps, const std::string& target,
                           std::span<const uint8_t> bytes);

}  // namespace qe
