#pragma once
#include <cstdint>
#include <vector>

namespace eng {

class Behaviour;

// The behaviours that take part in one frame phase (FixedUpdate, Update or LateUpdate): only
// those with that step method, started, enabled, on an active object not being destroyed.
// They are kept in creation order, packed together, so a phase reads only what it calls.
// The world calls Join and Leave whenever one of those facts changes.
//
// A run walks the members present when it began. One that leaves during the run is skipped
// at its turn; one that joins during the run is stepped in it if its turn is still to come,
// so a phase behaves as if every behaviour were asked "do you step?" at its turn.
class PhaseList {
public:
    void Join(Behaviour& b, std::uint64_t serial);
    void Leave(Behaviour& b);
    void Run(void (Behaviour::*step)());
    std::size_t Size() const { return entries_.size() - holes_ + joined_.size() - joinedHoles_; }

private:
    struct Entry {
        std::uint64_t serial;
        Behaviour* b;  // none once it left
    };
    static constexpr std::uint32_t kJoined = 0x80000000u;

    void Settle();
    std::uint32_t& Where(const Behaviour& b);

    std::vector<Entry> entries_;  // creation order
    std::vector<Entry> joined_;   // joined since the last run, in any order
    std::vector<Entry> late_;     // joined during a run with their turn to come, in order
    std::vector<Entry> merged_;   // scratch for merging joined_ in
    // By component slot index: 0 for none, else position + 1 in entries_, or in joined_
    // with kJoined set.
    std::vector<std::uint32_t> where_;
    std::size_t holes_ = 0, joinedHoles_ = 0;
    std::size_t firstHole_ = 0;
    bool running_ = false;
    std::uint64_t cursor_ = 0;  // serial of the member being stepped
};

}  // namespace eng
