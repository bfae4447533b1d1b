// The engine's one random generator: a linear congruential generator yielding 0-32,767.
#pragma once
#include <cstdint>

namespace qe {

class RandomGenerator {
 public:
  static constexpr int kMax = 32767;

  void Seed(uint32_t seed) { seed_ = seed; }
  // seed = seed * 22695477 + 1 (mod 2^32); the value is bits 16-30 of the new seed.
  int Next() {
    seed_ = seed_ * 22695477u + 1u;
    return static_cast<int>((seed_ >> 16) & 0x7FFFu);
  }
  uint32_t seed() const { return seed_; }

 private:
  uint32_t seed_ = 1;
};

}  // namespace qe
