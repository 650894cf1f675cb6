#include "engine/sequence/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {

double SchedulerNow(const Scheduler* s) { return s ? s->Now() : 0.0; }
std::uint64_t SchedulerFrame(const Scheduler* s) { return s ? s->Frame() : 0; }

Scheduler::~Scheduler() {
    for (auto& s : sequences_)
        if (s->handle) s->handle.destroy();
}

double Scheduler::Now() const { return world_.GetTime().time; }
std::uint64_t Scheduler::Frame() const { return world_.GetTime().frameCount; }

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
    h.promise().scheduler = this;
    auto seq = std::make_unique<Sequence>();
    seq->serial = ++lastSerial_;
    seq->owner = owner.Id();
    seq->name = std::string(name);
    seq->handle = h;
    Sequence& s = *seq;
    sequences_.push_back(std::move(seq));
    SequenceHandle result{s.serial};
    Resume(s);  // the code before the first wait runs inside the start call
    return result;
}

void Scheduler::Resume(Sequence& s) {
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done() || s.stopped) {
        s.handle.destroy();
        s.handle = {};
        needsCollect_ = true;
    }
}

void Scheduler::Stop(SequenceHandle h) {
    for (auto& s : sequences_) {
        if (s->serial != h.serial || !s->handle) continue;
        if (s->running) {
            s->stopped = true;  // destroyed when it next suspends
        } else {
            s->handle.destroy();
            s->handle = {};
            needsCollect_ = true;
        }
    }
}

void Scheduler::StopNamed(const Behaviour& owner, std::string_view name) {
    for (auto& s : sequences_)
        if (s->owner == owner.Id() && s->name == name && s->handle) Stop({s->serial});
}

void Scheduler::StopAll(const Behaviour& owner) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        Sequence& s = *sequences_[i];
        if (s.owner == owner.Id() && s.handle) Stop({s.serial});
    }
}

bool Scheduler::IsRunning(SequenceHandle h) const {
    for (auto& s : sequences_)
        if (s->serial == h.serial) return s->handle && !s->stopped;
    return false;
}

std::size_t Scheduler::RunningCount(const Behaviour& owner) const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [&](auto& s) {
        return s->owner == owner.Id() && s->handle && !s->stopped;
    }));
}

bool Scheduler::Ready(const Sequence& s, bool endOfFrame) const {
    const WaitState& w = s.handle.promise().wait;
    using K = WaitState::Kind;
    if (endOfFrame) return w.kind == K::EndOfFrame;
    switch (w.kind) {
        case K::Seconds: return Frame() > w.frame && Time::Reached(Now(), w.due);
        case K::Frame: return Frame() > w.frame;
        case K::Until: return Frame() > w.frame && (!w.until || w.until());
        default: return false;
    }
}

void Scheduler::ResumeWhere(bool endOfFrame) {
    const std::size_t n = sequences_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Sequence& s = *sequences_[i];
        if (!s.handle || s.running || s.stopped) continue;
        Component* owner = world_.ResolveComponent(s.owner);
        if (!owner || owner->DestroyRequested()) continue;
        if (Ready(s, endOfFrame)) Resume(s);
    }
    Collect();
}

void Scheduler::ResumeFrameWaits() { ResumeWhere(false); }
void Scheduler::ResumeEndOfFrame() { ResumeWhere(true); }

void Scheduler::Collect() {
    if (!needsCollect_) return;
    std::erase_if(sequences_, [](const auto& s) { return !s->handle; });
    needsCollect_ = false;
}

// --- Delayed calls --------------------------------------------------------------------

void Scheduler::Invoke(Behaviour& owner, std::string name, float seconds) {
    invokes_.push_back({++lastSerial_, owner.Id(), std::move(name), Now() + std::max(0.0f, seconds)});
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
    std::vector<DelayedCall> due;
    const double now = Now();
    std::erase_if(invokes_, [&](const DelayedCall& d) {
        if (!Time::Reached(now, d.due)) return false;
        due.push_back(d);
        return true;
    });
    std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.serial < b.serial;
    });
    for (const DelayedCall& d : due) {
        auto* b = dynamic_cast<Behaviour*>(world_.ResolveComponent(d.owner));
        if (!b || b->DestroyRequested()) continue;
        b->CallByName(d.name);
    }
}

}  // namespace eng
