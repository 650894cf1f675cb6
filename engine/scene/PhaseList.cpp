/*
 * Steps behaviours in creation order while members join and leave, even from inside a step.
 * Changes between and during runs only append to joined_ or clear a pointer, so stored positions
 * stay right until Settle rebuilds the packed list at the start of the next Run. During a run,
 * late_ is a second ordered list that Run merges with entries_ on the fly.
 */
#include "engine/scene/PhaseList.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace eng {

// Growing where_ can move its storage, so the returned reference holds only until the next call.
std::uint32_t& PhaseList::Where(const Behaviour& b) {
    const std::uint32_t index = b.Id().index;
    if (where_.size() <= index) where_.resize(index + 1, 0);
    return where_[index];
}

void PhaseList::Join(Behaviour& b, std::uint64_t serial) {
    std::uint32_t& where = Where(b);
    if (where != 0) return;
    where = kJoined | static_cast<std::uint32_t>(joined_.size() + 1);
    joined_.push_back({serial, &b});
    // While serial 5 is being stepped, a newcomer with serial 7 still gets its turn, but one with
    // serial 3 waits for the next run. Late entries already stepped have lower serials, so the
    // insertion lands after them.
    if (running_ && serial > cursor_) {
        Entry e{serial, &b};
        late_.insert(std::upper_bound(late_.begin(), late_.end(), e,
                                      [](const Entry& x, const Entry& y) { return x.serial < y.serial; }),
                     e);
    }
}

void PhaseList::Leave(Behaviour& b) {
    std::uint32_t& where = Where(b);
    if (where == 0) return;
    if (where & kJoined) {
        joined_[(where & ~kJoined) - 1].b = nullptr;
        ++joinedHoles_;
        // The same member may also wait in late_, and Run would still step it if that pointer
        // stayed.
        for (Entry& e : late_)
            if (e.b == &b) e.b = nullptr;
    } else {
        const std::size_t at = where - 1;
        entries_[at].b = nullptr;
        // Keeps the lowest hole: after holes at 8 and then 3, Settle starts closing at 3.
        if (holes_ == 0 || at < firstHole_) firstHole_ = at;
        ++holes_;
    }
    where = 0;
}

// Closes the holes and merges the members that joined, keeping creation order. Positions are
// rewritten only from the first place that changed, so a quiet frame costs nothing here.
void PhaseList::Settle() {
    std::size_t changedFrom = entries_.size();
    if (holes_ > 0) {
        changedFrom = firstHole_;
        auto end = std::remove_if(entries_.begin() + static_cast<std::ptrdiff_t>(firstHole_), entries_.end(),
                                  [](const Entry& e) { return e.b == nullptr; });
        entries_.erase(end, entries_.end());
        holes_ = 0;
    }
    if (!joined_.empty()) {
        std::erase_if(joined_, [](const Entry& e) { return e.b == nullptr; });
        joinedHoles_ = 0;
        auto bySerial = [](const Entry& x, const Entry& y) { return x.serial < y.serial; };
        std::sort(joined_.begin(), joined_.end(), bySerial);
        if (!joined_.empty()) {
            // Entries below the lowest new serial keep their places. With serials 2, 4, 9 and a
            // newcomer 5, only 5 and 9 are merged and get new positions.
            auto at = std::upper_bound(entries_.begin(), entries_.end(), joined_.front(), bySerial);
            const std::size_t from = static_cast<std::size_t>(at - entries_.begin());
            changedFrom = std::min(changedFrom, from);
            merged_.clear();
            // The merge goes to a scratch list because its output may not overlap its inputs.
            std::merge(at, entries_.end(), joined_.begin(), joined_.end(), std::back_inserter(merged_), bySerial);
            entries_.resize(from);
            entries_.insert(entries_.end(), merged_.begin(), merged_.end());
        }
        joined_.clear();
    }
    for (std::size_t i = changedFrom; i < entries_.size(); ++i)
        Where(*entries_[i].b) = static_cast<std::uint32_t>(i + 1);
}

void PhaseList::Run(void (Behaviour::*step)()) {
    Settle();
    running_ = true;
    // Join and Leave do not change the length of entries_, so n holds for the whole run. A step
    // must not call Run on this list, as Settle would shift the entries.
    const std::size_t n = entries_.size();
    std::size_t i = 0, late = 0;
    for (;;) {
        Entry e;
        if (late < late_.size() && (i >= n || late_[late].serial < entries_[i].serial)) {
            e = late_[late++];
        } else if (i < n) {
            e = entries_[i++];
        } else {
            break;
        }
        // Set before the step, so that a Join made inside it is compared with the current turn.
        cursor_ = e.serial;
        if (e.b) (e.b->*step)();
    }
    running_ = false;
    // Late members are also in joined_, so the next Settle still takes them in.
    late_.clear();
}

}  // namespace eng
