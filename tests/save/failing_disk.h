// A disk that fails at a chosen step of a file replace, over the real file system: the write
// after a given number of bytes, the flush, the close, the rename or the temporary file.
#pragma once
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "platform/file_replace.h"
#include "platform/file_writer.h"

namespace qe::testing {

class FailingSteps : public FileReplaceSteps {
 public:
  enum class Step { kNone, kCreate, kWrite, kFlush, kClose, kRename };
  // With Step::kWrite the disk takes `afterBytes` bytes and then refuses; `chunk` bounds what
  // one write takes (0: no bound).
  FailingSteps(Step step, size_t afterBytes, size_t chunk = 0)
      : step_(step), afterBytes_(afterBytes), chunk_(chunk) {}

  Status CheckTarget(const std::string& target) override { return real_.CheckTarget(target); }
  Result<std::string> CreateTemporary(const std::string& target) override {
    if (step_ == Step::kCreate) return Full();
    return real_.CreateTemporary(target);
  }
  Result<size_t> Write(std::span<const uint8_t> bytes) override {
    if (chunk_ != 0 && bytes.size() > chunk_) bytes = bytes.first(chunk_);
    if (step_ == Step::kWrite) {
      if (written_ >= afterBytes_) return Full();
      if (bytes.size() > afterBytes_ - written_) bytes = bytes.first(afterBytes_ - written_);
    }
    Result<size_t> n = real_.Write(bytes);
    if (n) written_ += *n;
    return n;
  }
  Status Flush() override {
    if (step_ == Step::kFlush) return Full();
    flushed_ = true;
    return real_.Flush();
  }
  Status Close() override {
    Status closed = real_.Close();
    if (step_ == Step::kClose) return Full();
    return closed;
  }
  Status Rename(const std::string& from, const std::string& to) override {
    if (step_ == Step::kRename) return Full();
    return real_.Rename(from, to);
  }
  Status FlushFolder(const std::string& path) override { return real_.FlushFolder(path); }
  void Remove(const std::string& path) override { real_.Remove(path); }

  size_t written() const { return written_; }
  bool flushed() const { return flushed_; }

 private:
  static Error Full() { return Error{std::strerror(ENOSPC)}; }

  SystemReplaceSteps real_;
  Step step_;
  size_t afterBytes_;
  size_t chunk_;
  size_t written_ = 0;
  bool flushed_ = false;
};

// The engine's writer over a disk that fails as above for the files whose path contains
// `match`; every other file is written normally.
class FailingWriter : public SteppedFileWriter {
 public:
  FailingWriter() = default;
  void FailFor(std::string match, FailingSteps::Step step, size_t afterBytes) {
    match_ = std::move(match);
    step_ = step;
    afterBytes_ = afterBytes;
  }
  void Heal() { match_.clear(); }
  FileReplaceSteps& StepsFor(const std::string& path) override {
    const bool fails = !match_.empty() && path.find(match_) != std::string::npos;
    steps_ = std::make_unique<FailingSteps>(fails ? step_ : FailingSteps::Step::kNone, afterBytes_);
    return *steps_;
  }

 private:
  std::string match_;
  FailingSteps::Step step_ = FailingSteps::Step::kNone;
  size_t afterBytes_ = 0;
  std::unique_ptr<FailingSteps> steps_;
};

}  // namespace qe::testing
