#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/remote/RemoteConfig.h"
#include "platform/sim/remote/RemoteValuesHub.h"

namespace plat {

// The remote-configuration stand-in: fetches the "remote_config" section through the hub,
// keeps it until it is activated, and serves the activated values. A failed fetch keeps the
// values of the last good one; before any fetch the status reads Pending.
class SimRemoteConfig final : public RemoteConfig {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using Logger = std::function<void(std::string_view)>;

    explicit SimRemoteConfig(RemoteValuesHub& hub, Logger logger = {}, Clock clock = {});

    void Fetch(double cacheExpirationSeconds, std::function<void()> done) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    std::int64_t LastFetchTimeMs() const override { return lastFetchMs_; }
    void Activate(std::function<void(bool)> done) override;
    RemoteValue GetValue(std::string_view key) const override;

private:
    std::int64_t NowMs() const;
    void Received(const RemoteValuesRead& read);
    void Say(std::string_view line) const;

    RemoteValuesHub& hub_;
    Logger logger_;
    Clock clock_;
    FetchStatus status_ = FetchStatus::Pending;
    std::int64_t lastFetchMs_ = 0;
    std::optional<std::map<std::string, std::string, std::less<>>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
};

}  // namespace plat
