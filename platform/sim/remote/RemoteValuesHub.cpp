/*
 * Runs each fetch inline or on its own thread, as the source asks, and posts the answer to the
 * handoff in both cases.
 */
#include "platform/sim/remote/RemoteValuesHub.h"

namespace plat {

RemoteValuesHub::RemoteValuesHub(std::unique_ptr<RemoteSource> source, Handoff& handoff)
    : source_(std::move(source)), handoff_(handoff) {}

// Workers use source_ and handoff_ through this object, and destroying a thread that was not
// joined would end the process.
RemoteValuesHub::~RemoteValuesHub() { WaitIdle(); }

void RemoteValuesHub::Fetch(Done done) {
    if (source_->RunsInline()) {
        auto read = std::make_shared<RemoteValuesRead>(source_->Get());
        handoff_.Post([read, done = std::move(done)] { done(*read); });
        return;
    }
    std::lock_guard lock(mutex_);
    workers_.emplace_back([this, done = std::move(done)]() mutable {
        auto read = std::make_shared<RemoteValuesRead>(source_->Get());
        handoff_.Post([read, done = std::move(done)] { done(*read); });
    });
}

void RemoteValuesHub::WaitIdle() {
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex_);
        // Taking the threads out first lets the joins run without holding the lock that Fetch
        // needs.
        running.swap(workers_);
    }
    for (std::thread& t : running) t.join();
}

}  // namespace plat
