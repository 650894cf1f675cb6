#pragma once
#include <cstdint>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/rewards/DailyRewards.h"

namespace plat {

// The calendar stand-in. It reads the clock and the store each time (through the given
// getters, so the process-wide ones can be swapped under it) and keeps two numbers:
//   "DailyRewards.LastClaimDay"  local calendar day of the last claim, days since 1970; -1 none
//   "DailyRewards.StreakDay"     the day of the seven that claim was, 1 to 7
// Stored numbers out of range (an edited store) count as no claim yet.
class SimDailyRewards : public DailyRewards {
public:
    static constexpr std::string_view kLastClaimDay = "DailyRewards.LastClaimDay";
    static constexpr std::string_view kStreakDay = "DailyRewards.StreakDay";
    static constexpr std::array<int, kRewardDays> kPrizes{100, 150, 200, 300, 400, 500, 1000};

    using ClockSource = std::function<const WallClock&()>;
    using StoreSource = std::function<RewardsStore&()>;
    SimDailyRewards(ClockSource clock, StoreSource store);

    void SetCreditHandler(CreditHandler handler) override { credit_ = std::move(handler); }
    RewardOpening OpenTodaysReward() override;
    RewardCalendar Calendar() const override;

    // The local calendar day of a clock reading, days since 1970 (floor, so before 1970 too).
    static std::int64_t LocalDay(const WallClock& clock);

private:
    struct Last {
        std::int64_t day = -1;  // -1: none
        int streakDay = 0;      // 0: none
    };
    Last ReadLast() const;
    // The day of the seven a claim today would be.
    static int NextStreakDay(const Last& last, std::int64_t today);

    ClockSource clock_;
    StoreSource store_;
    CreditHandler credit_;
};

// A clock that reads what it was set to: tests and the simulator move it by hand.
class ManualClock : public WallClock {
public:
    std::int64_t unixSeconds = 1'767'225'600;  // 2026-01-01 00:00 UTC
    int utcOffsetSeconds = 0;
    std::int64_t UnixSeconds() const override { return unixSeconds; }
    int UtcOffsetSeconds() const override { return utcOffsetSeconds; }
    void AddDays(int days) { unixSeconds += std::int64_t{days} * 86400; }
};

// The computer's own clock and time zone.
class SystemClock : public WallClock {
public:
    std::int64_t UnixSeconds() const override;
    int UtcOffsetSeconds() const override;
};

// A store that keeps its numbers in memory only.
class MemoryRewardsStore : public RewardsStore {
public:
    int GetInt(std::string_view key, int fallback) const override;
    void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }

private:
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace plat
