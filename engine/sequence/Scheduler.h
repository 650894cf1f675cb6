#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ids.h"
#include "engine/sequence/Routine.h"

namespace eng {

class Behaviour;
class Component;
class World;

// Names one run of a timed sequence; a finished or stopped run reads as not running. The
// value is opaque: a slot of the scheduler and that slot's generation, so a handle of a run
// that ended never names the run that later reuses its slot.
struct SequenceHandle {
    std::uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
};

// Runs the timed sequences and delayed calls of one world, on the main thread only.
// Sequences are resumed in the order they were started; a run that is stopped while it is
// executing finishes its current stretch and is destroyed at its next wait. Any other run
// that ends (finished, stopped, its owner gone) is destroyed at once.
//
// Each run keeps what the frame loop reads (its coroutine, wait kind, due time and frame, and
// whether its owner's destruction is pending) in one array in start order, so a frame pass
// walks memory in a line and reads nothing of the owners; names and the links to the other
// runs of the same owner live in a slot table beside it, so stopping or holding by handle,
// by owner or by name touches only the runs concerned.
class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceHandle Start(Behaviour& owner, Routine routine, std::string_view name = {});
    void Stop(SequenceHandle h);
    void StopNamed(const Behaviour& owner, std::string_view name);
    // The world calls this when the owner's object is deactivated and before it frees the
    // owner: a run never outlives its behaviour.
    void StopAll(const Behaviour& owner);
    // The world calls this when the owner's destruction is asked for (held) and when that no
    // longer holds (its object was moved out of a tree waiting to be destroyed). Held runs
    // keep their place and their waits but are not resumed, and a wait-until's test is not
    // asked; the fact is kept on each run, so a resume reads nothing of its owner.
    void Hold(ComponentId owner, bool held);
    bool IsRunning(SequenceHandle h) const;
    std::size_t RunningCount(const Behaviour& owner) const;
    std::size_t RunningCount() const { return running_; }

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
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // The hot record of one run, in start order. A record whose handle is none has ended; the
    // next frame pass closes the gap it leaves.
    struct Run {
        Routine::Handle handle;
        double due = 0;           // Seconds: scaled time at which to resume
        std::uint64_t frame = 0;  // frame in which the wait began; a wait lasts at least one
        std::uint32_t slot = kNone;
        WaitState::Kind kind = WaitState::Kind::Start;
        bool running = false;  // its code is executing now
        bool stopped = false;  // stopped while running: destroyed when it next suspends
        bool held = false;     // its owner's destruction is asked for: not resumed
    };
    // The cold side of a run, at a stable index: where its record is, its name, and its place
    // in its owner's list. A free slot has no record.
    struct Slot {
        std::uint32_t generation = 1;
        std::uint32_t run = kNone;
        std::uint32_t prev = kNone, next = kNone;  // the owner's runs that are not stopped
        bool linked = false;
        ComponentId owner;
        std::string name;
    };
    // The runs of one behaviour that are not stopped, by the behaviour's component index.
    struct OwnerRuns {
        std::uint32_t generation = 0;
        std::uint32_t first = kNone, last = kNone;
        std::uint32_t count = 0;
    };
    struct DelayedCall {
        std::uint64_t serial;
        ComponentId owner;
        std::string name;
        double due;
    };

    std::uint32_t TakeSlot();
    void Link(std::uint32_t slot);
    void Unlink(std::uint32_t slot);
    OwnerRuns* RunsOf(ComponentId owner);
    const OwnerRuns* RunsOf(ComponentId owner) const;
    std::uint32_t SlotOf(SequenceHandle h) const;  // kNone unless it names a live run
    void StopSlot(std::uint32_t slot);
    void Resume(std::size_t run);
    void Resume(std::size_t run, std::uint64_t frame, double now);
    void End(std::size_t run);
    void SetKind(Run& r, WaitState::Kind kind);
    bool ReadyLater(std::size_t run, std::uint64_t frame, double now);
    void ResumeWhere(bool endOfFrame);
    void MoveRun(std::size_t from, std::size_t to);

    World& world_;
    std::vector<Run> runs_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<OwnerRuns> owners_;
    std::size_t running_ = 0;
    std::size_t endOfFrameWaits_ = 0;  // records waiting for the end of the frame
    // While a frame pass walks runs_[0, passEnd_), only records past it may be dropped.
    std::size_t passEnd_ = 0;
    bool inPass_ = false;
    int starting_ = 0;  // starts whose first stretch is running

    std::vector<DelayedCall> invokes_;
    std::vector<DelayedCall> dueInvokes_;  // kept between frames, so a frame allocates nothing
    std::uint64_t lastInvoke_ = 0;
};

}  // namespace eng
