#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

class Scheduler;

// What a suspended sequence waits for.
struct WaitState {
    enum class Kind { Start, Seconds, Frame, EndOfFrame, Until, Finished };
    Kind kind = Kind::Start;
    double due = 0;             // Seconds: scaled time at which to resume
    std::uint64_t frame = 0;    // frame in which the wait began; a wait lasts at least one frame
    std::function<bool()> until;  // Until: resume on the first frame the test holds
};

// A timed sequence: a C++20 coroutine that the owner's world resumes. Write one as
//   Routine Blink() { co_await Wait(0.5f); ...; co_await NextFrame(); }
// and start it with Behaviour::StartCoroutine. The code before the first wait runs inside
// the start call.
class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        WaitState wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { wait.kind = WaitState::Kind::Finished; }
        // Game code throws nothing of its own; an escaping exception is a bug.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

double SchedulerNow(const Scheduler* s);
std::uint64_t SchedulerFrame(const Scheduler* s);

// Awaitables. Each records what the sequence waits for in its promise.
struct Wait {
    float seconds = 0;
    constexpr Wait() = default;
    constexpr explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait.kind = WaitState::Kind::Seconds;
        p.wait.due = SchedulerNow(p.scheduler) + seconds;
        p.wait.frame = SchedulerFrame(p.scheduler);
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait.kind = WaitState::Kind::Frame;
        p.wait.frame = SchedulerFrame(p.scheduler);
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait.kind = WaitState::Kind::EndOfFrame;
        p.wait.frame = SchedulerFrame(p.scheduler);
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame after the start of the wait on which test() returns true.
struct WaitUntil {
    std::function<bool()> test;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait.kind = WaitState::Kind::Until;
        p.wait.frame = SchedulerFrame(p.scheduler);
        p.wait.until = std::move(test);
    }
    void await_resume() const noexcept {}
};

}  // namespace eng
