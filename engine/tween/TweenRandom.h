#pragma once
#include <cstdint>

namespace eng {

// The tween package's own small random source, so shakes repeat run after run and never
// disturb the game's seeded random sequence. xorshift32 behind a splitmix-style seed mix.
class TweenRandom {
public:
    explicit TweenRandom(std::uint32_t seed) : state_(Mix(seed)) {}

    std::uint32_t NextBits() {
        std::uint32_t x = state_;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        state_ = x;
        return x;
    }
    // Uniform in [0, 1).
    float Next01() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }
    std::uint32_t State() const { return state_; }

private:
    // Spreads consecutive seeds (0, 1, 2...) far apart; xorshift must never hold zero.
    static std::uint32_t Mix(std::uint32_t seed) {
        std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        auto s = static_cast<std::uint32_t>(z ^ (z >> 31));
        return s != 0 ? s : 0x6D2B79F5u;
    }
    std::uint32_t state_;
};

}  // namespace eng
