// A block of bytes that starts all zero. A large new block comes from the allocator as fresh
// zero pages, so making an 800x600 frame black costs nothing until its rows are written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace qe {

class ZeroedBytes {
 public:
  ZeroedBytes() = default;
  explicit ZeroedBytes(size_t size) : data_(Allocate(size)), size_(size) {}
  ZeroedBytes(const ZeroedBytes& other) : ZeroedBytes() { *this = other; }
  ZeroedBytes(ZeroedBytes&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  ZeroedBytes& operator=(const ZeroedBytes& other) {
    if (this == &other) return *this;
    if (size_ != other.size_) *this = ZeroedBytes(other.size_);
    if (size_ != 0) std::memcpy(data_, other.data_, size_);
    return *this;
  }
  ZeroedBytes& operator=(ZeroedBytes&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
  }
  ~ZeroedBytes() { std::free(data_); }

  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  static uint8_t* Allocate(size_t size) {
    if (size == 0) return nullptr;
    void* block = std::calloc(size, 1);
    if (!block) throw std::bad_alloc();
    return static_cast<uint8_t*>(block);
  }

  uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace qe
