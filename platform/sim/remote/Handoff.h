#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace plat {

// Completions of the stand-ins' outside work, waiting for the main thread. Any thread may
// post; only the main thread runs them, at the start of a frame, in the order they were
// posted. A completion posted while they run waits for the next call.
class Handoff {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(work));
    }
    // Runs what was waiting; returns how many ran.
    int Run() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(waiting_);
        }
        for (auto& work : now) work();
        return static_cast<int>(now.size());
    }
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return waiting_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace plat
