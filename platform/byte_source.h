// Bytes that readers of game data take from outside: a file, or bytes held in memory. Readers
// ask for a size and for exact runs of bytes; they never touch the file system themselves.
#pragma once
#include <cstdint>
#include <span>

#include "platform/result.h"

namespace qe {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The number of bytes the source holds.
  virtual uint64_t Size() const = 0;
  // Fills `dest` with the bytes from `offset` on. Fewer bytes than asked for is an error.
  virtual Status ReadAt(uint64_t offset, std::span<uint8_t> dest) const = 0;
};

}  // namespace qe
