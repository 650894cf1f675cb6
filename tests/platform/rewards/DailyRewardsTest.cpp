// The daily-rewards stand-in: one claim per local calendar day, a streak that moves one day
// along each following day and starts again after a missed one, and a clock set back that
// hands out nothing.
#include <gtest/gtest.h>

#include <vector>

#include "platform/rewards/DailyRewards.h"
#include "platform/sim/rewards/SimDailyRewards.h"

namespace {

class Calendar : public ::testing::Test {
protected:
    plat::ManualClock clock;
    plat::MemoryRewardsStore store;
    plat::SimDailyRewards rewards{[this]() -> const plat::WallClock& { return clock; },
                                  [this]() -> plat::RewardsStore& { return store; }};
    std::vector<int> credited;  // day * 10000 + cash
    Calendar() {
        rewards.SetCreditHandler([this](int day, int cash) {
            credited.push_back(day * 10000 + cash);
            return true;
        });
    }
    int Prize(int day) const { return plat::SimDailyRewards::kPrizes[static_cast<std::size_t>(day - 1)]; }
};

struct Step {
    const char* name;
    int hoursOn;  // clock moved before this opening
    plat::RewardOpening opening;
    int day;      // the streak day credited, 0 for none
};

// One player's fortnight, step by step.
TEST_F(Calendar, AStreakOverMissedDaysAndAClockSetBack) {
    using O = plat::RewardOpening;
    clock.unixSeconds += 10 * 3600;  // 10:00
    const std::vector<Step> steps{
        {"first claim", 0, O::Claimed, 1},
        {"an hour later", 1, O::AlreadyClaimed, 0},
        {"just before midnight", 12, O::AlreadyClaimed, 0},
        {"just after midnight", 2, O::Claimed, 2},
        {"a day later", 24, O::Claimed, 3},
        {"clock set back two days", -48, O::ClockBehind, 0},
        {"still behind, a day later", 24, O::ClockBehind, 0},
        {"back on the last claim's day", 24, O::AlreadyClaimed, 0},
        {"next day", 24, O::Claimed, 4},
        {"a day missed", 48, O::Claimed, 1},
        {"day 2", 24, O::Claimed, 2},
        {"day 3", 24, O::Claimed, 3},
        {"day 4", 24, O::Claimed, 4},
        {"day 5", 24, O::Claimed, 5},
        {"day 6", 24, O::Claimed, 6},
        {"day 7, the big prize", 24, O::Claimed, 7},
        {"after the seventh, day 1 again", 24, O::Claimed, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        clock.unixSeconds += std::int64_t{s.hoursOn} * 3600;
        credited.clear();
        EXPECT_EQ(plat::RewardOpeningName(rewards.OpenTodaysReward()), plat::RewardOpeningName(s.opening));
        if (s.day == 0) {
            EXPECT_TRUE(credited.empty());
        } else {
            EXPECT_EQ(credited, std::vector<int>{s.day * 10000 + Prize(s.day)});
        }
        const plat::RewardCalendar c = rewards.Calendar();
        if (s.opening != O::ClockBehind) {
            EXPECT_TRUE(c.claimedToday);
        }
    }
}

TEST_F(Calendar, ThePrizesRiseDayByDay) {
    for (int d = 1; d < plat::kRewardDays; ++d) EXPECT_LT(Prize(d), Prize(d + 1)) << d;
    EXPECT_GT(Prize(1), 0);
}

// The calendar day is the player's: a claim at 23:30 local time and one at 00:30 the next
// local day are two days, even though both fall on one UTC day.
TEST_F(Calendar, DaysAreCountedInThePlayersTimeZone) {
    clock.utcOffsetSeconds = -5 * 3600;
    clock.unixSeconds += 4 * 3600 + 30 * 60;  // 04:30 UTC, 23:30 the evening before
    EXPECT_EQ(rewards.OpenTodaysReward(), plat::RewardOpening::Claimed);
    clock.unixSeconds += 3600;  // 00:30 local
    EXPECT_EQ(rewards.OpenTodaysReward(), plat::RewardOpening::Claimed);
    EXPECT_EQ(rewards.Calendar().today, 2);
}

TEST_F(Calendar, WhatTheCalendarShowsBeforeAndAfterAClaim) {
    plat::RewardCalendar c = rewards.Calendar();
    EXPECT_EQ(c.today, 1);
    EXPECT_FALSE(c.claimedToday);
    EXPECT_EQ(c.claimedInStreak, 0);
    rewards.OpenTodaysReward();
    clock.AddDays(1);
    rewards.OpenTodaysReward();
    c = rewards.Calendar();
    EXPECT_EQ(c.today, 2);
    EXPECT_TRUE(c.claimedToday);
    EXPECT_EQ(c.claimedInStreak, 2);
    clock.AddDays(1);
    c = rewards.Calendar();
    EXPECT_EQ(c.today, 3);
    EXPECT_FALSE(c.claimedToday);
    EXPECT_EQ(c.claimedInStreak, 2);
    clock.AddDays(1);
    EXPECT_EQ(rewards.Calendar().today, 1) << "a missed day starts again";
    EXPECT_EQ(rewards.Calendar().claimedInStreak, 0);
}

// A prize nobody takes is not a claim: the day can be opened again once someone can.
TEST_F(Calendar, AClaimWithNobodyToCreditIsNotKept) {
    rewards.SetCreditHandler([](int, int) { return false; });
    EXPECT_EQ(rewards.OpenTodaysReward(), plat::RewardOpening::NoCredit);
    rewards.SetCreditHandler({});
    EXPECT_EQ(rewards.OpenTodaysReward(), plat::RewardOpening::NoCredit);
    rewards.SetCreditHandler([](int, int) { return true; });
    EXPECT_EQ(rewards.OpenTodaysReward(), plat::RewardOpening::Claimed);
}

// Edited or damaged numbers in the store start a fresh calendar; they never grant a day
// past the seventh or a second claim today.
TEST_F(Calendar, OddStoredNumbersStartAFreshCalendar) {
    const int today = static_cast<int>(plat::SimDailyRewards::LocalDay(clock));
    struct Case {
        const char* name;
        int lastDay, streakDay;
        plat::RewardOpening opening;
        int day;
    };
    for (Case c : {Case{"streak past seven", today - 1, 9, plat::RewardOpening::Claimed, 1},
                   Case{"streak zero", today - 1, 0, plat::RewardOpening::Claimed, 1},
                   Case{"negative day", -7, 3, plat::RewardOpening::Claimed, 1},
                   Case{"claim far in the future", today + 400, 3, plat::RewardOpening::ClockBehind, 0},
                   Case{"claimed today", today, 7, plat::RewardOpening::AlreadyClaimed, 0}}) {
        SCOPED_TRACE(c.name);
        store.SetInt(plat::SimDailyRewards::kLastClaimDay, c.lastDay);
        store.SetInt(plat::SimDailyRewards::kStreakDay, c.streakDay);
        credited.clear();
        EXPECT_EQ(rewards.OpenTodaysReward(), c.opening);
        if (c.day) {
            EXPECT_EQ(credited, std::vector<int>{c.day * 10000 + Prize(c.day)});
        } else {
            EXPECT_TRUE(credited.empty());
        }
    }
}

// The process-wide package reads the process-wide clock and store, whichever are set.
TEST(RewardServices, TheDefaultCalendarUsesTheInstalledClockAndStore) {
    plat::ManualClock clock;
    plat::MemoryRewardsStore store;
    plat::RewardServices::SetClock(&clock);
    plat::RewardServices::SetStore(&store);
    int cash = 0;
    plat::DailyRewards& rewards = plat::RewardServices::Rewards();
    rewards.SetCreditHandler([&cash](int, int c) {
        cash += c;
        return true;
    });
    EXPECT_EQ(rewards.OpenTodaysReward(), plat::RewardOpening::Claimed);
    EXPECT_EQ(store.GetInt(plat::SimDailyRewards::kStreakDay, 0), 1);
    clock.AddDays(1);
    EXPECT_EQ(rewards.OpenTodaysReward(), plat::RewardOpening::Claimed);
    EXPECT_EQ(cash, 100 + 150);
    rewards.SetCreditHandler({});
    plat::RewardServices::SetClock(nullptr);
    plat::RewardServices::SetStore(nullptr);
}

}  // namespace
