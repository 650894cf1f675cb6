#pragma once
#include <cstddef>
#include <cstdint>

namespace eng {

// The game's one seeded random source: xoshiro128** seeded through splitmix64. Every draw is
// plain integer arithmetic of our own, so the same seed gives the same sequence with every
// compiler and standard library (the std distributions differ between libraries).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    // Restarts the sequence; any seed is fine, 0 included.
    void Seed(std::uint64_t seed);

    // A whole number in [minInclusive, maxExclusive), uniform, no modulo bias.
    // Returns minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // A float in [min, maxInclusive]; the ends may come in either order.
    float Range(float min, float maxInclusive);
    // A float in [0, 1], both ends included.
    float Value();
    // An index into a list of `count` items: [0, count), 0 when the list is empty.
    std::size_t Index(std::size_t count);
    // The raw 32-bit draw the others are made from.
    std::uint32_t NextU32();

private:
    std::uint32_t Below(std::uint32_t bound);  // [0, bound), bound > 0

    std::uint32_t s_[4] = {};
};

}  // namespace eng
