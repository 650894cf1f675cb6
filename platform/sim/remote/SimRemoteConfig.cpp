/*
 * Serves remote values in two stages: a fetch fills fetched_, and Activate moves that into
 * active_, the only map GetValue reads. Callbacks go through the hub's handoff, so they run on a
 * later dispatch and not inside Fetch or Activate. The status and the time of the last good fetch
 * decide whether a new fetch is needed.
 */
#include "platform/sim/remote/SimRemoteConfig.h"

#include <cstdio>

namespace plat {

SimRemoteConfig::SimRemoteConfig(RemoteValuesHub& hub, Logger logger, Clock clock)
    : hub_(hub), logger_(std::move(logger)), clock_(std::move(clock)) {}

std::int64_t SimRemoteConfig::NowMs() const {
    const auto now = clock_ ? clock_() : std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

void SimRemoteConfig::Say(std::string_view line) const {
    if (logger_) logger_(line);
    else std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void SimRemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void()> done) {
    // With an expiration of 60, a success 59999 ms ago is reused and one 60000 ms ago is not. Zero
    // always fetches, and so does any status but Success.
    const bool fresh = status_ == FetchStatus::Success && cacheExpirationSeconds > 0 &&
                       NowMs() - lastFetchMs_ < static_cast<std::int64_t>(cacheExpirationSeconds * 1000.0);
    if (fresh) {
        // The values fetched last are young enough: answer from them, still on a later call.
        hub_.GetHandoff().Post([done = std::move(done)] {
            if (done) done();
        });
        return;
    }
    status_ = FetchStatus::Pending;
    // Received runs before done, so the callback already sees the new status. The lambda holds
    // this, so the object must still exist when the handoff runs it.
    hub_.Fetch([this, done = std::move(done)](const RemoteValuesRead& read) {
        Received(read);
        if (done) done();
    });
}

void SimRemoteConfig::Received(const RemoteValuesRead& read) {
    if (!read.ok) {
        // lastFetchMs_ and fetched_ keep their earlier contents, so good values not yet activated
        // can still be activated.
        status_ = FetchStatus::Failure;
        Say("remote config: the fetch failed: " + read.error);
        return;
    }
    for (const std::string& note : read.values.notes) Say("remote config: " + note);
    status_ = FetchStatus::Success;
    lastFetchMs_ = NowMs();
    fetched_ = read.values.remote;
}

void SimRemoteConfig::Activate(std::function<void(bool)> done) {
    bool changed = false;
    if (fetched_) {
        // Compared before the move empties fetched_. A second Activate without a new fetch finds
        // nothing waiting and reports false.
        changed = *fetched_ != active_;
        active_ = std::move(*fetched_);
        fetched_.reset();
    }
    hub_.GetHandoff().Post([changed, done = std::move(done)] {
        if (done) done(changed);
    });
}

RemoteValue SimRemoteConfig::GetValue(std::string_view key) const {
    const auto it = active_.find(key);
    return it == active_.end() ? RemoteValue() : RemoteValue(it->second);
}

}  // namespace plat
