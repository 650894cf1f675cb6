#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace plat {

// The wall clock: seconds since 1970 (UTC) and the local time zone's offset, which together
// say which calendar day it is where the player is.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t UnixSeconds() const = 0;
    virtual int UtcOffsetSeconds() const = 0;
};

// Where the calendar keeps its few numbers. The game hands it its preference store.
class RewardsStore {
public:
    virtual ~RewardsStore() = default;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
};

inline constexpr int kRewardDays = 7;

// How opening today's reward went.
enum class RewardOpening {
    Claimed,         // today's prize was credited
    AlreadyClaimed,  // today's was taken; the next one comes tomorrow
    ClockBehind,     // the clock reads a day before the last claim: nothing until it catches up
    NoCredit,        // nobody took the prize (no credit handler), so nothing was claimed
};

const char* RewardOpeningName(RewardOpening opening);

// The calendar as the reward panel draws it.
struct RewardCalendar {
    std::array<int, kRewardDays> prizes{};
    int today = 1;                // the day of the seven that today's claim is (or was)
    bool claimedToday = false;    // today's prize is taken
    int claimedInStreak = 0;      // days of the current streak taken, today's included
};

// The daily-rewards package: a seven-day calendar of rising cash prizes, one claim per
// calendar day. Claiming on the day after the last claim moves one day along (after day 7,
// back to day 1); a missed day starts again at day 1. A clock set back before the last claim
// grants nothing.
class DailyRewards {
public:
    // Credits a prize; returns false when nobody could take it (the claim is then not kept).
    using CreditHandler = std::function<bool(int day, int cash)>;

    virtual ~DailyRewards() = default;
    virtual void SetCreditHandler(CreditHandler handler) = 0;
    // Opens today's reward: claims and credits it if it is still to take.
    virtual RewardOpening OpenTodaysReward() = 0;
    virtual RewardCalendar Calendar() const = 0;
};

// The package, clock and store the process uses. Until a backend installs its own: the
// calendar stand-in over the store and clock below; the system clock; and an in-memory store
// (the game installs one over its preference store). nullptr puts the default back.
struct RewardServices {
    static DailyRewards& Rewards();
    static void SetRewards(DailyRewards* service);
    static WallClock& Clock();
    static void SetClock(WallClock* clock);
    static RewardsStore& Store();
    static void SetStore(RewardsStore* store);
};

}  // namespace plat
