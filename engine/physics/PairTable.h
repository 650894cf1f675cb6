#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// The pairs of volumes overlapping at the last step, found by key in constant time and kept
// densely so the stale ones are swept in one pass over the pairs themselves. Open addressing
// with linear probing; nothing is allocated once the table has grown to the scene's size.
class PairTable {
public:
    struct Pair {
        std::uint64_t key;   // both sides' registration serials, lower one high
        std::uint32_t a, b;  // proxy slots of the two sides
        std::uint32_t stamp; // last step the pair was seen overlapping
    };

    // Marks the pair as seen at `stamp`; true when it was not in the table (a new contact).
    bool Touch(std::uint64_t key, std::uint32_t a, std::uint32_t b, std::uint32_t stamp);
    // Removes every pair not seen at `stamp`, calling gone(pair) for each before it goes.
    template <class Gone>
    void RemoveStale(std::uint32_t stamp, Gone&& gone);
    std::size_t Size() const { return pairs_.size(); }
    const std::vector<Pair>& Pairs() const { return pairs_; }
    void Clear();

private:
    std::size_t Home(std::uint64_t key) const;
    std::size_t FindSlot(std::uint64_t key) const;  // slot holding key, or the empty slot ending its run
    void EraseAt(std::size_t dense);
    void Grow();

    std::vector<Pair> pairs_;
    std::vector<std::uint32_t> slots_;  // dense index + 1; 0 is empty
    std::size_t mask_ = 0;
};

template <class Gone>
void PairTable::RemoveStale(std::uint32_t stamp, Gone&& gone) {
    for (std::size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].stamp == stamp) {
            ++i;
            continue;
        }
        gone(pairs_[i]);
        EraseAt(i);  // the last pair moves into i, so i is looked at again
    }
}

}  // namespace eng
