/*
 * Serves bounded reads through one span, which views either the source's own string or the
 * caller's bytes.
 */
#include "data/memory_byte_source.h"

#include <cstring>
#include <utility>

namespace qe {

// The span is taken from owned_, not from the emptied parameter, so owned_ must stay declared
// before bytes_.
MemoryByteSource::MemoryByteSource(std::string bytes)
    : owned_(std::move(bytes)),
      bytes_(reinterpret_cast<const uint8_t*>(owned_.data()), owned_.size()) {}

MemoryByteSource::MemoryByteSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}

Status MemoryByteSource::ReadAt(uint64_t offset, std::span<uint8_t> dest) const {
  // Compared without adding, so that no offset can wrap around.
  if (offset > bytes_.size() || dest.size() > bytes_.size() - offset) {
    return Error{"read of " + std::to_string(dest.size()) + " bytes at " + std::to_string(offset) +
                 " is past the end (" + std::to_string(bytes_.size()) + " bytes)"};
  }
  // An empty span may hold a null pointer, which memcpy does not accept.
  if (!dest.empty()) std::memcpy(dest.data(), bytes_.data() + offset, dest.size());
  return Ok{};
}

}  // namespace qe
