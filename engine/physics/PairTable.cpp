#include "engine/physics/PairTable.h"

#include <algorithm>

namespace eng {

std::size_t PairTable::Home(std::uint64_t key) const {
    std::uint64_t h = key * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 29)) & mask_;
}

std::size_t PairTable::FindSlot(std::uint64_t key) const {
    std::size_t s = Home(key);
    while (slots_[s] != 0 && pairs_[slots_[s] - 1].key != key) s = (s + 1) & mask_;
    return s;
}

bool PairTable::Touch(std::uint64_t key, std::uint32_t a, std::uint32_t b, std::uint32_t stamp) {
    // Keep the load at or below one half so probe runs stay short.
    if ((pairs_.size() + 1) * 2 > slots_.size()) Grow();
    std::size_t s = FindSlot(key);
    if (slots_[s] != 0) {
        pairs_[slots_[s] - 1].stamp = stamp;
        return false;
    }
    pairs_.push_back({key, a, b, stamp});
    slots_[s] = static_cast<std::uint32_t>(pairs_.size());
    return true;
}

void PairTable::EraseAt(std::size_t dense) {
    std::size_t s = FindSlot(pairs_[dense].key);
    // Backward-shift deletion: pull later members of the probe run into the hole.
    std::size_t hole = s;
    for (std::size_t j = (s + 1) & mask_; slots_[j] != 0; j = (j + 1) & mask_) {
        std::size_t home = Home(pairs_[slots_[j] - 1].key);
        // j may fill the hole when its home is not cyclically within (hole, j].
        bool between = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (!between) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole] = 0;
    std::size_t last = pairs_.size() - 1;
    if (dense != last) {
        pairs_[dense] = pairs_[last];
        slots_[FindSlot(pairs_[dense].key)] = static_cast<std::uint32_t>(dense + 1);
    }
    pairs_.pop_back();
}

void PairTable::Grow() {
    std::size_t size = slots_.empty() ? 64 : slots_.size() * 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        slots_[FindSlot(pairs_[i].key)] = static_cast<std::uint32_t>(i + 1);
}

void PairTable::Clear() {
    pairs_.clear();
    std::fill(slots_.begin(), slots_.end(), 0u);
}

}  // namespace eng
