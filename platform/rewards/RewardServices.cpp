/*
 * Keeps one replaceable, unowned pointer for each kind of service, and answers with a default
 * built on first use while that pointer is null.
 */
#include "platform/rewards/DailyRewards.h"
#include "platform/sim/rewards/SimDailyRewards.h"

namespace plat {

namespace {
// Each T has its own static pointer, so installing a clock leaves the store and the rewards alone.
template <class T>
T*& Slot() {
    static T* current = nullptr;
    return current;
}
SystemClock& DefaultClock() {
    static SystemClock clock;
    return clock;
}
MemoryRewardsStore& DefaultStore() {
    static MemoryRewardsStore store;
    return store;
}
SimDailyRewards& DefaultRewards() {
    // Hands over lookups instead of fixed references: each call of them finds the clock or store
    // installed at that moment, even one set after this object was built.
    static SimDailyRewards rewards([]() -> const WallClock& { return RewardServices::Clock(); },
                                   []() -> RewardsStore& { return RewardServices::Store(); });
    return rewards;
}
}  // namespace

DailyRewards& RewardServices::Rewards() {
    return Slot<DailyRewards>() ? *Slot<DailyRewards>() : DefaultRewards();
}
void RewardServices::SetRewards(DailyRewards* service) { Slot<DailyRewards>() = service; }
WallClock& RewardServices::Clock() { return Slot<WallClock>() ? *Slot<WallClock>() : DefaultClock(); }
void RewardServices::SetClock(WallClock* clock) { Slot<WallClock>() = clock; }
RewardsStore& RewardServices::Store() { return Slot<RewardsStore>() ? *Slot<RewardsStore>() : DefaultStore(); }
void RewardServices::SetStore(RewardsStore* store) { Slot<RewardsStore>() = store; }

}  // namespace plat
