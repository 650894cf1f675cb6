// The daily-rewards calendar reads its numbers back from the preference store, where an
// edited or damaged store can leave anything, and it reads a clock the player can set. Any
// stored pair and any walk of the clock must credit only days 1 to 7 with their own prizes,
// never twice on one local day, and never on a day before the last claim.
#include <cstdint>
#include <cstring>
#include <set>

#include "fuzz/FuzzSupport.h"
#include "platform/rewards/DailyRewards.h"
#include "platform/sim/rewards/SimDailyRewards.h"

namespace {
template <class T>
T Take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = size < sizeof(T) ? size : sizeof(T);
    if (n > 0) std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    glz::fuzz::QuietLog();
    plat::ManualClock clock;
    plat::MemoryRewardsStore store;
    plat::SimDailyRewards rewards([&]() -> const plat::WallClock& { return clock; },
                                  [&]() -> plat::RewardsStore& { return store; });
    store.SetInt(plat::SimDailyRewards::kLastClaimDay, Take<std::int32_t>(data, size));
    store.SetInt(plat::SimDailyRewards::kStreakDay, Take<std::int32_t>(data, size));
    clock.utcOffsetSeconds = Take<std::int32_t>(data, size);
    // The first reading may be anything; the steps after it stay well inside the range.
    clock.unixSeconds = Take<std::int64_t>(data, size);
    if (clock.unixSeconds > (std::int64_t{1} << 60) || clock.unixSeconds < -(std::int64_t{1} << 60)) {
        rewards.SetCreditHandler([](int, int) { return true; });
        rewards.OpenTodaysReward();
        clock.unixSeconds %= std::int64_t{1} << 40;
    }

    std::set<std::int64_t> claimedDays;
    std::int64_t lastClaim = -1;
    int creditedDay = 0, creditedCash = 0;
    rewards.SetCreditHandler([&](int day, int cash) {
        creditedDay = day;
        creditedCash = cash;
        return true;
    });
    while (size > 0) {
        clock.unixSeconds += std::int64_t{Take<std::int16_t>(data, size)} * 1800;  // half-hour steps
        creditedDay = 0;
        const plat::RewardOpening opening = rewards.OpenTodaysReward();
        const std::int64_t today = plat::SimDailyRewards::LocalDay(clock);
        if (opening != plat::RewardOpening::Claimed) {
            glz::fuzz::Check(creditedDay == 0, "a refused opening credited nothing");
            continue;
        }
        glz::fuzz::Check(creditedDay >= 1 && creditedDay <= plat::kRewardDays, "a credited day is one of the seven");
        glz::fuzz::Check(creditedCash == plat::SimDailyRewards::kPrizes[static_cast<std::size_t>(creditedDay - 1)],
                         "a day's own prize");
        glz::fuzz::Check(claimedDays.insert(today).second, "one claim per local day");
        glz::fuzz::Check(today > lastClaim, "never a day before the last claim");
        lastClaim = today;
        const plat::RewardCalendar c = rewards.Calendar();
        glz::fuzz::Check(c.claimedToday && c.today == creditedDay, "the calendar shows the claim");
    }
    return 0;
}
