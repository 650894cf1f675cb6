#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sim/remote/Handoff.h"
#include "platform/sim/remote/RemoteSource.h"

namespace plat {

// The one place the remote-configuration stand-in and the game-analytics stand-in fetch
// from, so both see the same values. A source that blocks runs on a worker thread of its own
// per fetch; a local one runs inline. Either way the answer goes through the handoff, so it
// reaches the caller on the main thread and never inside the Fetch call.
class RemoteValuesHub {
public:
    using Done = std::function<void(const RemoteValuesRead&)>;

    RemoteValuesHub(std::unique_ptr<RemoteSource> source, Handoff& handoff);
    RemoteValuesHub(const RemoteValuesHub&) = delete;
    RemoteValuesHub& operator=(const RemoteValuesHub&) = delete;
    // Waits for fetches still on their way; their answers are left in the handoff unrun.
    ~RemoteValuesHub();

    void Fetch(Done done);
    // Blocks until every fetch started so far has posted its answer (tests, a loading screen
    // that must not go on without it).
    void WaitIdle();

    Handoff& GetHandoff() { return handoff_; }
    const RemoteSource& Source() const { return *source_; }

private:
    std::unique_ptr<RemoteSource> source_;
    Handoff& handoff_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

}  // namespace plat
