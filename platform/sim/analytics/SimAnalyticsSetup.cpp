/*
 * Builds the simulated analytics and remote configuration services around one outbox, one handoff
 * and one remote values hub, then registers them in the global service holders. The outbox and hub
 * come first because the services keep references to them.
 */
#include "platform/sim/analytics/SimAnalyticsSetup.h"

#include <cstdio>

#include "platform/analytics/AnalyticsServices.h"
#include "platform/remote/RemoteConfig.h"

namespace plat {

namespace {
ServiceLogger OrStderr(ServiceLogger logger) {
    if (logger) return logger;
    return [](std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); };
}
}  // namespace

SimAnalyticsSetup::SimAnalyticsSetup(const SimAnalyticsOptions& options) : logger_(OrStderr(options.logger)) {
    outbox_ = Outbox::Open(options.dataFolder, logger_);
    hub_ = std::make_unique<RemoteValuesHub>(
        MakeRemoteSource(options.remote, options.offline, options.httpTimeoutSeconds), handoff_);
    events_ = std::make_unique<SimEventAnalytics>(*outbox_, handoff_, logger_, options.dependenciesAvailable);
    game_ = std::make_unique<SimGameAnalytics>(*outbox_, *hub_, logger_);
    metrics_ = std::make_unique<SimAppMetrics>(*outbox_, logger_);
    attribution_ = std::make_unique<SimAttribution>(*outbox_, logger_);
    remote_ = std::make_unique<SimRemoteConfig>(*hub_, logger_);
    AnalyticsServices::SetEvents(events_.get());
    AnalyticsServices::SetGame(game_.get());
    AnalyticsServices::SetMetrics(metrics_.get());
    AnalyticsServices::SetAttribution(attribution_.get());
    RemoteServices::SetRemote(remote_.get());
}

SimAnalyticsSetup::~SimAnalyticsSetup() {
    // The global pointers are cleared first, so new lookups no longer find services about to be
    // destroyed.
    AnalyticsServices::SetEvents(nullptr);
    AnalyticsServices::SetGame(nullptr);
    AnalyticsServices::SetMetrics(nullptr);
    AnalyticsServices::SetAttribution(nullptr);
    RemoteServices::SetRemote(nullptr);
    // This runs while the members still exist, as they are destroyed only after this body; a fetch
    // callback may still use the game analytics object.
    hub_->WaitIdle();
}

}  // namespace plat
