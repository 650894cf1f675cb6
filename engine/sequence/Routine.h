#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

// What a suspended sequence waits for. An awaitable records only the kind and its length; the
// scheduler, which knows the frame and the time of the resume that led to the wait, turns that
// into a due time and a starting frame as soon as the sequence suspends.
struct WaitState {
    enum class Kind : std::uint8_t { Start, Seconds, Frame, EndOfFrame, Until, Finished };
    Kind kind = Kind::Start;
    float seconds = 0;            // Seconds: length of the wait in scaled time
    std::function<bool()> until;  // Until: resume on the first frame the test holds
};

// A timed sequence: a C++20 coroutine that the owner's world resumes. Write one as
//   Routine Blink() { co_await Wait(0.5f); ...; co_await NextFrame(); }
// and start it with Behaviour::StartCoroutine. The code before the first wait runs inside
// the start call.
class Routine {
public:
    struct promise_type {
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

// Awaitables. Each records what the sequence waits for in its promise.
struct Wait {
    float seconds = 0;
    constexpr Wait() = default;
    constexpr explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.kind = WaitState::Kind::Seconds;
        h.promise().wait.seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.kind = WaitState::Kind::Frame;
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.kind = WaitState::Kind::EndOfFrame;
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame after the start of the wait on which test() returns true.
struct WaitUntil {
    std::function<bool()> test;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait.kind = WaitState::Kind::Until;
        h.promise().wait.until = std::move(test);
    }
    void await_resume() const noexcept {}
};

}  // namespace eng
