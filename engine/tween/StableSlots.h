#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

// Numbered slots whose elements never move: blocks of a fixed size, reused through a free
// list. A tween's setter is called from here while it may start more tweens, which take new
// slots; the one running stays where it is.
template <class T>
class StableSlots {
public:
    T& operator[](std::uint32_t i) { return blocks_[i >> kShift][i & (kBlock - 1)]; }
    const T& operator[](std::uint32_t i) const { return blocks_[i >> kShift][i & (kBlock - 1)]; }

    std::uint32_t Take() {
        if (!free_.empty()) {
            std::uint32_t i = free_.back();
            free_.pop_back();
            return i;
        }
        if (used_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<T[]>(kBlock));
        return used_++;
    }
    // Empties the slot (releasing what it holds) and keeps it for a later Take.
    void Give(std::uint32_t i) {
        (*this)[i] = T{};
        free_.push_back(i);
    }

private:
    static constexpr std::uint32_t kShift = 8;
    static constexpr std::uint32_t kBlock = 1u << kShift;
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::vector<std::uint32_t> free_;
    std::uint32_t used_ = 0;
};

}  // namespace eng
