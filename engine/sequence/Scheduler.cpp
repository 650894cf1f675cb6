#include "engine/sequence/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
std::uint64_t SerialOf(std::uint32_t slot, std::uint32_t generation) {
    return (static_cast<std::uint64_t>(generation) << 32) | slot;
}
}  // namespace

Scheduler::~Scheduler() {
    // A frame's locals may call back in while they are destroyed; each record reads as ended
    // before its frame goes.
    inPass_ = true;
    passEnd_ = runs_.size();
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        Routine::Handle h = std::exchange(runs_[i].handle, {});
        if (h) h.destroy();
    }
}

double Scheduler::Now() const { return world_.GetTime().time; }
std::uint64_t Scheduler::Frame() const { return world_.GetTime().frameCount; }

// --- Slots and the owners' lists ---------------------------------------------------------

std::uint32_t Scheduler::TakeSlot() {
    if (!freeSlots_.empty()) {
        std::uint32_t s = freeSlots_.back();
        freeSlots_.pop_back();
        return s;
    }
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

Scheduler::OwnerRuns* Scheduler::RunsOf(ComponentId owner) {
    return const_cast<OwnerRuns*>(std::as_const(*this).RunsOf(owner));
}

const Scheduler::OwnerRuns* Scheduler::RunsOf(ComponentId owner) const {
    if (owner.index >= owners_.size()) return nullptr;
    const OwnerRuns& o = owners_[owner.index];
    return o.generation == owner.generation && o.count > 0 ? &o : nullptr;
}

void Scheduler::Link(std::uint32_t slot) {
    const ComponentId owner = slots_[slot].owner;
    if (owner.index >= owners_.size()) owners_.resize(owner.index + 1);
    if (owners_[owner.index].generation != owner.generation) {
        // Runs left by an earlier component in this place belong to nobody: end them.
        while (owners_[owner.index].count > 0) StopSlot(owners_[owner.index].first);
        owners_[owner.index] = OwnerRuns{owner.generation};
    }
    OwnerRuns& o = owners_[owner.index];
    Slot& s = slots_[slot];
    s.prev = o.last;
    s.next = kNone;
    s.linked = true;
    if (o.last != kNone) slots_[o.last].next = slot;
    else o.first = slot;
    o.last = slot;
    ++o.count;
}

void Scheduler::Unlink(std::uint32_t slot) {
    Slot& s = slots_[slot];
    if (!s.linked) return;
    OwnerRuns& o = owners_[s.owner.index];
    if (s.prev != kNone) slots_[s.prev].next = s.next;
    else o.first = s.next;
    if (s.next != kNone) slots_[s.next].prev = s.prev;
    else o.last = s.prev;
    s.prev = s.next = kNone;
    s.linked = false;
    --o.count;
}

std::uint32_t Scheduler::SlotOf(SequenceHandle h) const {
    const auto slot = static_cast<std::uint32_t>(h.serial & 0xFFFFFFFFu);
    const auto generation = static_cast<std::uint32_t>(h.serial >> 32);
    if (slot >= slots_.size()) return kNone;
    const Slot& s = slots_[slot];
    return s.generation == generation && s.run != kNone ? slot : kNone;
}

// --- Starting and ending runs ------------------------------------------------------------

SequenceHandle Scheduler::Start(Behaviour& owner, Routine routine, std::string_view name) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.gameObject().ActiveInHierarchy()) {
        // Engines refuse this too: an inactive object would stop the sequence at once.
        Log::Warning(std::string(owner.TypeName()) + " on '" + owner.gameObject().Name() +
                     "': a sequence cannot start while the object is inactive; show it first");
        h.destroy();
        return {};
    }
    const std::uint32_t slot = TakeSlot();
    Slot& s = slots_[slot];
    s.owner = owner.Id();
    s.name.assign(name.data(), name.size());
    s.run = static_cast<std::uint32_t>(runs_.size());
    const SequenceHandle result{SerialOf(slot, s.generation)};
    Link(slot);
    Run& r = runs_.emplace_back();
    r.handle = h;
    r.slot = slot;
    // Read once here; from now on the world tells the scheduler when it changes.
    r.held = owner.DestroyRequested();
    ++running_;
    ++starting_;
    Resume(runs_.size() - 1);  // the code before the first wait runs inside the start call
    --starting_;
    return result;
}

// Keeps the count of runs waiting for the end of the frame, so a frame with none skips that pass.
inline void Scheduler::SetKind(Run& r, WaitState::Kind kind) {
    if (kind == r.kind) return;
    endOfFrameWaits_ -= r.kind == WaitState::Kind::EndOfFrame;
    endOfFrameWaits_ += kind == WaitState::Kind::EndOfFrame;
    r.kind = kind;
}

// Runs one stretch of the sequence, then records what it waits for, or ends it. The record
// is reached by index throughout: the stretch may start sequences, which may move the array.
// The wait began in the frame of this resume, at its time.
inline void Scheduler::Resume(std::size_t i, std::uint64_t frame, double now) {
    const Routine::Handle h = runs_[i].handle;
    runs_[i].running = true;
    h.resume();
    Run& r = runs_[i];
    r.running = false;
    if (r.stopped || h.done()) {
        End(i);
        return;
    }
    const WaitState& w = h.promise().wait;
    SetKind(r, w.kind);
    r.frame = frame;
    if (w.kind == WaitState::Kind::Seconds) r.due = now + w.seconds;
}

void Scheduler::Resume(std::size_t i) {
    const Time& t = world_.GetTime();
    Resume(i, t.frameCount, t.time);
}

// Frees the run's slot and record at once, and last its frame: destroying the frame runs the
// destructors of its locals, which may call back into the scheduler.
void Scheduler::End(std::size_t i) {
    Run& r = runs_[i];
    const Routine::Handle h = std::exchange(r.handle, {});
    const std::uint32_t slot = r.slot;
    SetKind(r, WaitState::Kind::Finished);
    Unlink(slot);
    Slot& s = slots_[slot];
    s.run = kNone;
    s.name.clear();
    ++s.generation;
    freeSlots_.push_back(slot);
    if (!r.stopped) --running_;  // a stopped run stopped counting when it was stopped
    while (runs_.size() > passEnd_ && !runs_.back().handle) runs_.pop_back();
    h.destroy();
}

void Scheduler::StopSlot(std::uint32_t slot) {
    const std::uint32_t run = slots_[slot].run;
    Unlink(slot);
    if (runs_[run].running) {
        runs_[run].stopped = true;  // destroyed when it next suspends
        --running_;
        return;
    }
    End(run);
}

void Scheduler::Stop(SequenceHandle h) {
    const std::uint32_t slot = SlotOf(h);
    if (slot != kNone && !runs_[slots_[slot].run].stopped) StopSlot(slot);
}

void Scheduler::StopNamed(const Behaviour& owner, std::string_view name) {
    // From the head again after each stop: ending a run may end others of this owner.
    for (;;) {
        const OwnerRuns* o = RunsOf(owner.Id());
        std::uint32_t s = o ? o->first : kNone;
        while (s != kNone && slots_[s].name != name) s = slots_[s].next;
        if (s == kNone) return;
        StopSlot(s);
    }
}

void Scheduler::StopAll(const Behaviour& owner) {
    while (const OwnerRuns* o = RunsOf(owner.Id())) StopSlot(o->first);
}

void Scheduler::Hold(ComponentId owner, bool held) {
    const OwnerRuns* o = RunsOf(owner);
    for (std::uint32_t s = o ? o->first : kNone; s != kNone; s = slots_[s].next)
        runs_[slots_[s].run].held = held;
}

bool Scheduler::IsRunning(SequenceHandle h) const {
    const std::uint32_t slot = SlotOf(h);
    return slot != kNone && !runs_[slots_[slot].run].stopped;
}

std::size_t Scheduler::RunningCount(const Behaviour& owner) const {
    const OwnerRuns* o = RunsOf(owner.Id());
    return o ? o->count : 0;
}

// --- Frame passes ------------------------------------------------------------------------

// Seconds and wait-until, the owner's state included; a next-frame wait is tested in the pass
// itself. A wait-until's test is game code, so it is not asked for an owner on its way out.
bool Scheduler::ReadyLater(std::size_t i, std::uint64_t frame, double now) {
    using K = WaitState::Kind;
    const Run& r = runs_[i];
    if (frame <= r.frame) return false;
    if (r.kind == K::Seconds) return Time::Reached(now, r.due) && !r.held;
    if (r.kind != K::Until || r.held) return false;
    const std::function<bool()>& test = r.handle.promise().wait.until;
    if (!test) return true;
    // The test is game code: while it runs, a stop must not destroy the frame it lives in.
    runs_[i].running = true;
    const bool holds = test();
    runs_[i].running = false;
    if (runs_[i].stopped) {
        End(i);
        return false;
    }
    return holds;
}

void Scheduler::MoveRun(std::size_t from, std::size_t to) {
    runs_[to] = runs_[from];
    slots_[runs_[to].slot].run = static_cast<std::uint32_t>(to);
}

// Walks the runs present when the pass began, resuming those whose wait is over, and closes
// the gaps of ended runs on the way. Runs started during the pass (appended past its end)
// keep their order behind the others and first resume in a later pass.
void Scheduler::ResumeWhere(bool endOfFrame) {
    using K = WaitState::Kind;
    // A stretch that steps the world must not walk the runs again: the records it would move
    // are still in use by the pass or the start below it.
    if (inPass_ || starting_ > 0) return;
    inPass_ = true;
    const Time& t = world_.GetTime();
    const std::uint64_t frame = t.frameCount;
    const double now = t.time;
    const std::size_t n = runs_.size();
    passEnd_ = n;
    std::size_t kept = 0;
    // Destroy is deferred: a run whose owner's destruction is asked for is held, and ends at
    // the flush unless its owner is moved out of the doomed tree first.
    for (std::size_t i = 0; i < n; ++i) {
        const Run& r = runs_[i];
        const bool ready = endOfFrame       ? r.kind == K::EndOfFrame && !r.held
                           : r.kind == K::Frame ? frame > r.frame && !r.held
                                                : ReadyLater(i, frame, now);
        if (ready) Resume(i, frame, now);
        if (!runs_[i].handle) continue;
        if (kept != i) MoveRun(i, kept);
        ++kept;
    }
    for (std::size_t i = n; i < runs_.size(); ++i) {
        if (!runs_[i].handle) continue;
        if (kept != i) MoveRun(i, kept);
        ++kept;
    }
    runs_.resize(kept);
    passEnd_ = 0;
    inPass_ = false;
}

void Scheduler::ResumeFrameWaits() { ResumeWhere(false); }
void Scheduler::ResumeEndOfFrame() {
    if (endOfFrameWaits_ > 0) ResumeWhere(true);
}

// --- Delayed calls --------------------------------------------------------------------

void Scheduler::Invoke(Behaviour& owner, std::string name, float seconds) {
    invokes_.push_back({++lastInvoke_, owner.Id(), std::move(name), Now() + std::max(0.0f, seconds)});
}

bool Scheduler::IsInvoking(const Behaviour& owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const DelayedCall& d) { return d.owner == owner.Id() && d.name == name; });
}

void Scheduler::CancelInvokes(const Behaviour& owner) {
    std::erase_if(invokes_, [&](const DelayedCall& d) { return d.owner == owner.Id(); });
}

// Calls that fell due run in order of due time, then of request; a call made by one of them
// waits for the next frame. The owner's object may be inactive: the call still runs.
void Scheduler::RunDueInvokes() {
    if (invokes_.empty()) return;
    const double now = Now();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < invokes_.size(); ++i) {
        if (Time::Reached(now, invokes_[i].due)) dueInvokes_.push_back(std::move(invokes_[i]));
        else if (kept++ != i) invokes_[kept - 1] = std::move(invokes_[i]);
    }
    invokes_.erase(invokes_.begin() + static_cast<std::ptrdiff_t>(kept), invokes_.end());
    std::sort(dueInvokes_.begin(), dueInvokes_.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.serial < b.serial;
    });
    for (const DelayedCall& d : dueInvokes_) {
        auto* b = dynamic_cast<Behaviour*>(world_.ResolveComponent(d.owner));
        if (!b || b->DestroyRequested()) continue;
        b->CallByName(d.name);
    }
    dueInvokes_.clear();
}

}  // namespace eng
