/*
 * Keeps scheduled callbacks and runs those that are due, one at a time, on the clock the caller
 * passes in; also turns a seed into repeatable fractions.
 */
#include "platform/sim/ads/AdTimeline.h"

#include <algorithm>

namespace plat::sim {

void AdTimeline::At(double time, std::function<void()> event) {
    events_.push_back({std::max(time, now_), next_++, std::move(event)});
}

void AdTimeline::Pump(double now) {
    // The clock never runs back, and it moves before any event runs, so an event that calls After
    // counts from this frame's time.
    now_ = std::max(now_, now);
    for (;;) {
        auto due = events_.end();
        for (auto it = events_.begin(); it != events_.end(); ++it) {
            if (it->time > now_) continue;
            if (due == events_.end() || it->time < due->time || (it->time == due->time && it->order < due->order))
                due = it;
        }
        if (due == events_.end()) return;
        // Moved out and erased first, since the event may call At and shift the list.
        std::function<void()> run = std::move(due->run);
        events_.erase(due);
        run();  // may schedule more
    }
}

double AdDraws::Unit() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace plat::sim
