#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace plat::sim {

// Events of the stand-in networks, waiting for their time. Nothing runs on its own: the game
// pumps the timeline at the start of each frame with its clock, so every event reaches the
// game on its main thread, in time order, and ties in the order they were scheduled.
class AdTimeline {
public:
    void At(double time, std::function<void()> event);
    void After(double seconds, std::function<void()> event) { At(now_ + seconds, std::move(event)); }
    // Runs every event due by `now`, including ones they schedule for no later than `now`.
    void Pump(double now);
    double Now() const { return now_; }
    std::size_t Pending() const { return events_.size(); }

private:
    struct Event {
        double time;
        std::uint64_t order;
        std::function<void()> run;
    };
    std::vector<Event> events_;
    std::uint64_t next_ = 0;
    double now_ = 0;
};

// The stand-ins' own seeded draws (splitmix64): the same seed gives the same ads everywhere.
class AdDraws {
public:
    explicit AdDraws(std::uint64_t seed = 1) : state_(seed) {}
    double Unit();  // [0, 1)

private:
    std::uint64_t state_;
};

}  // namespace plat::sim
