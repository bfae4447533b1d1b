// A byte source over bytes in memory: its own copy, or a view of bytes that outlive it.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/byte_source.h"

namespace qe {

class MemoryByteSource final : public ByteSource {
 public:
  // Keeps `bytes`.
  explicit MemoryByteSource(std::string bytes);
  // Views `bytes`, which must outlive the source.
  explicit MemoryByteSource(std::span<const uint8_t> bytes);
  MemoryByteSource(const MemoryByteSource&) = delete;
  MemoryByteSource& operator=(const MemoryByteSource&) = delete;

  uint64_t Size() const override { return bytes_.size(); }
  Status ReadAt(uint64_t offset, std::span<uint8_t> dest) const override;

 private:
  std::string owned_;
  std::span<const uint8_t> bytes_;
};

}  // namespace qe
