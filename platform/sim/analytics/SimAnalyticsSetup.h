#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sim/analytics/Outbox.h"
#include "platform/sim/analytics/SimAnalyticsServices.h"
#include "platform/sim/remote/Handoff.h"
#include "platform/sim/remote/RemoteValuesHub.h"
#include "platform/sim/remote/SimRemoteConfig.h"

namespace plat {

struct SimAnalyticsOptions {
    std::filesystem::path dataFolder;  // the outbox file goes here
    std::string remote;                // a remote values file or an http(s) address; empty: none
    bool offline = false;              // the network is cut: every remote fetch fails
    double httpTimeoutSeconds = 5.0;
    bool dependenciesAvailable = true; // the event analytics service's dependency check answer
    ServiceLogger logger;              // warnings and notes (standard error when empty)
};

// Every stand-in outside service of analytics and remote configuration, sharing one outbox and
// one remote source, installed as the process's services for as long as this object lives.
// The main loop calls DispatchCompletions at the start of every frame.
class SimAnalyticsSetup {
public:
    explicit SimAnalyticsSetup(const SimAnalyticsOptions& options);
    SimAnalyticsSetup(const SimAnalyticsSetup&) = delete;
    SimAnalyticsSetup& operator=(const SimAnalyticsSetup&) = delete;
    // Puts the quiet services back.
    ~SimAnalyticsSetup();

    // Hands finished outside work (fetches, the dependency check) to the game; main thread.
    int DispatchCompletions() { return handoff_.Run(); }
    // Blocks until remote fetches on their way have answered (their completions still wait
    // for DispatchCompletions).
    void WaitForFetches() { hub_->WaitIdle(); }

    Outbox& GetOutbox() { return *outbox_; }
    SimEventAnalytics& Events() { return *events_; }
    SimGameAnalytics& Game() { return *game_; }
    SimAppMetrics& Metrics() { return *metrics_; }
    SimAttribution& GetAttribution() { return *attribution_; }
    SimRemoteConfig& Remote() { return *remote_; }

private:
    ServiceLogger logger_;
    Handoff handoff_;
    std::unique_ptr<Outbox> outbox_;
    std::unique_ptr<RemoteValuesHub> hub_;
    std::unique_ptr<SimEventAnalytics> events_;
    std::unique_ptr<SimGameAnalytics> game_;
    std::unique_ptr<SimAppMetrics> metrics_;
    std::unique_ptr<SimAttribution> attribution_;
    std::unique_ptr<SimRemoteConfig> remote_;
};

}  // namespace plat
