#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Vec3.h"

// The player's positions, newest first, one per physics step of the run. It grows by one
// entry per step for the whole level and is never trimmed, because a part that joins late
// reads an old entry. Entries live in fixed-size blocks that never move, so adding one is
// O(1) and reading entry i (0 = newest) is two index operations.
class PositionHistory {
public:
    static constexpr std::size_t kBlock = 1024;

    PositionHistory() = default;
    // A template copy of the stack controller copies its history entry by entry.
    PositionHistory(const PositionHistory& o) : count_(o.count_) {
        blocks_.reserve(o.blocks_.size());
        for (const auto& b : o.blocks_) blocks_.push_back(std::make_unique<Block>(*b));
    }
    PositionHistory& operator=(const PositionHistory& o) {
        if (this != &o) *this = PositionHistory(o);
        return *this;
    }
    PositionHistory(PositionHistory&&) noexcept = default;
    PositionHistory& operator=(PositionHistory&&) noexcept = default;

    // Adds the newest position.
    void PushFront(eng::Vec3 p) {
        if (count_ % kBlock == 0) blocks_.push_back(std::make_unique<Block>());
        (*blocks_.back())[count_ % kBlock] = p;
        ++count_;
    }
    // Entry i counted from the newest; i must be below Count().
    eng::Vec3 operator[](std::size_t i) const {
        std::size_t oldestFirst = count_ - 1 - i;
        return (*blocks_[oldestFirst / kBlock])[oldestFirst % kBlock];
    }
    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    void Clear() {
        blocks_.clear();
        count_ = 0;
    }

private:
    using Block = std::array<eng::Vec3, kBlock>;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::size_t count_ = 0;
};
