#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ids.h"
#include "engine/sequence/Routine.h"

namespace eng {

class Behaviour;
class World;

// Names one run of a timed sequence; a finished or stopped run reads as not running.
struct SequenceHandle {
    std::uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
};

// Runs the timed sequences and delayed calls of one world, on the main thread only.
// Sequences are resumed in the order they were started; a run that is stopped while it is
// executing finishes its current stretch and is destroyed at its next wait.
class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceHandle Start(Behaviour& owner, Routine routine, std::string_view name = {});
    void Stop(SequenceHandle h);
    void StopNamed(const Behaviour& owner, std::string_view name);
    void StopAll(const Behaviour& owner);
    bool IsRunning(SequenceHandle h) const;
    std::size_t RunningCount(const Behaviour& owner) const;
    std::size_t RunningCount() const { return sequences_.size(); }

    // Calls the owner's method `name` from its method table after `seconds` of game time.
    // A later request never cancels an earlier one.
    void Invoke(Behaviour& owner, std::string name, float seconds);
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;
    void CancelInvokes(const Behaviour& owner);

    // Frame phases, called by World::Frame.
    void ResumeFrameWaits();  // seconds, next frame and wait-until
    void ResumeEndOfFrame();
    void RunDueInvokes();

    double Now() const;
    std::uint64_t Frame() const;

private:
    struct Sequence {
        std::uint64_t serial;
        ComponentId owner;
        std::string name;
        Routine::Handle handle;
        bool running = false;
        bool stopped = false;
    };
    struct DelayedCall {
        std::uint64_t serial;
        ComponentId owner;
        std::string name;
        double due;
    };

    void Resume(Sequence& s);
    void Collect();
    bool Ready(const Sequence& s, bool endOfFrame) const;
    void ResumeWhere(bool endOfFrame);

    World& world_;
    std::vector<std::unique_ptr<Sequence>> sequences_;
    std::vector<DelayedCall> invokes_;
    std::uint64_t lastSerial_ = 0;
    bool needsCollect_ = false;
};

}  // namespace eng
