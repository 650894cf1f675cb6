#include "platform/sim/rewards/SimDailyRewards.h"

#include <chrono>
#include <ctime>
#include <limits>

namespace plat {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

const char* RewardOpeningName(RewardOpening opening) {
    switch (opening) {
        case RewardOpening::Claimed: return "Claimed";
        case RewardOpening::AlreadyClaimed: return "AlreadyClaimed";
        case RewardOpening::ClockBehind: return "ClockBehind";
        case RewardOpening::NoCredit: return "NoCredit";
    }
    return "?";
}

SimDailyRewards::SimDailyRewards(ClockSource clock, StoreSource store)
    : clock_(std::move(clock)), store_(std::move(store)) {}

std::int64_t SimDailyRewards::LocalDay(const WallClock& clock) {
    // Offsets beyond a day are no time zone; they are read as none, as they are for a
    // reading at the very ends of the range, where adding one would overflow.
    const int offset = clock.UtcOffsetSeconds();
    const std::int64_t unix = clock.UnixSeconds();
    const bool sane = offset > -kSecondsPerDay && offset < kSecondsPerDay &&
                      unix > std::numeric_limits<std::int64_t>::min() + kSecondsPerDay &&
                      unix < std::numeric_limits<std::int64_t>::max() - kSecondsPerDay;
    return FloorDiv(sane ? unix + offset : unix, kSecondsPerDay);
}

SimDailyRewards::Last SimDailyRewards::ReadLast() const {
    const RewardsStore& store = store_();
    Last last;
    const int day = store.GetInt(kLastClaimDay, -1);
    const int streak = store.GetInt(kStreakDay, 0);
    if (day < 0 || streak < 1 || streak > kRewardDays) return last;
    last.day = day;
    last.streakDay = streak;
    return last;
}

int SimDailyRewards::NextStreakDay(const Last& last, std::int64_t today) {
    if (last.day >= 0 && today == last.day + 1) return last.streakDay % kRewardDays + 1;
    if (last.day >= 0 && today == last.day) return last.streakDay;
    return 1;
}

RewardOpening SimDailyRewards::OpenTodaysReward() {
    const std::int64_t today = LocalDay(clock_());
    const Last last = ReadLast();
    if (last.day >= 0 && today == last.day) return RewardOpening::AlreadyClaimed;
    // Days before the last claim (or before 1970, or past what the store can hold) grant
    // nothing: turning the clock back must not hand out the same days again.
    if ((last.day >= 0 && today < last.day) || today < 0 || today > std::numeric_limits<int>::max())
        return RewardOpening::ClockBehind;
    const int day = NextStreakDay(last, today);
    if (!credit_ || !credit_(day, kPrizes[static_cast<std::size_t>(day - 1)])) return RewardOpening::NoCredit;
    RewardsStore& store = store_();
    store.SetInt(kLastClaimDay, static_cast<int>(today));
    store.SetInt(kStreakDay, day);
    return RewardOpening::Claimed;
}

RewardCalendar SimDailyRewards::Calendar() const {
    RewardCalendar c;
    c.prizes = kPrizes;
    const std::int64_t today = LocalDay(clock_());
    const Last last = ReadLast();
    c.claimedToday = last.day >= 0 && today == last.day;
    c.today = NextStreakDay(last, today);
    if (c.claimedToday) c.claimedInStreak = last.streakDay;
    else c.claimedInStreak = c.today - 1;
    return c;
}

std::int64_t SystemClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // The difference between the same instant read in both zones, as calendar seconds.
    utc.tm_isdst = local.tm_isdst;
    return static_cast<int>(std::difftime(std::mktime(&local), std::mktime(&utc)));
}

int MemoryRewardsStore::GetInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace plat
