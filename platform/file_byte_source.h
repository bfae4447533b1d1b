// A byte source over a regular file, read with positioned reads so that it keeps no file
// position of its own. The file stays open for the life of the source.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/byte_source.h"

namespace qe {

class FileByteSource final : public ByteSource {
 public:
  // Opens `path`; anything but a regular file is refused.
  static Result<std::unique_ptr<ByteSource>> Open(const std::string& path);
  ~FileByteSource() override;
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;

  uint64_t Size() const override { return size_; }
  Status ReadAt(uint64_t offset, std::span<uint8_t> dest) const override;

 private:
  FileByteSource(int fd, uint64_t size) : fd_(fd), size_(size) {}
  int fd_;
  uint64_t size_;
};

}  // namespace qe
