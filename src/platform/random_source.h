#pragma once

#include <cstdint>

namespace platform {

// The reference linear congruential generator: seed := seed * 134775813 + 1 (mod 2^32),
// and a draw from 0 to n-1 is the upper 32 bits of the 64-bit product of the new seed and n.
class RandomSource {
  public:
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t seed() const { return seed_; }
    // Reseeding from the clock: milliseconds since midnight.
    void reseed(int millisecondsSinceMidnight) {
        seed_ = static_cast<std::uint32_t>(millisecondsSinceMidnight);
    }
    // A uniform whole number from 0 to n-1 (0 when n is 0).
    std::uint32_t next(std::uint32_t n) {
        seed_ = seed_ * 134775813U + 1U;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * n) >> 32);
    }

  private:
    std::uint32_t seed_ = 0;
};

}  // namespace platform
