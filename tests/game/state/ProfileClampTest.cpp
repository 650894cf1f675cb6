// Stored values the game cannot use as they are: each use gets a safe value, the profile
// keeps the stored one, and each field is reported once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "game/state/ProfileClamp.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

// Runs the clamps over a table of stored and usable values, then checks the arithmetic, table
// lookups and list lengths built on them. Clamping returns a usable value and logs the field the
// first time its stored value had to change. Which fields were already reported is remembered
// across calls and tests, so the tests call ForgetReports to keep one from silencing another.
struct ClampCase {
    const char* name;
    int (*use)(std::string_view field, int stored);
    int stored;
    int used;
};
// GoogleTest finds this by argument lookup and names the case in its messages, where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class ProfileClampCase : public ::testing::TestWithParam<ClampCase> {
protected:
    void SetUp() override { ProfileClamp::ForgetReports(); }
    void TearDown() override { ProfileClamp::ForgetReports(); }
    prefs_test::LogCapture log;
};

TEST_P(ProfileClampCase, GivesAValueFitForItsUseAndReportsTheFieldOnce) {
    const ClampCase& c = GetParam();
    EXPECT_EQ(c.use("field", c.stored), c.used);
    // The repeat must give the same value but no second log line, which the size check below
    // relies on.
    EXPECT_EQ(c.use("field", c.stored), c.used);
    // A value that passes unchanged must leave no report: 12 stays 12 in silence, while -5 becomes
    // 1 with one line that quotes -5.
    if (c.used == c.stored) {
        EXPECT_TRUE(log.lines.empty());
        return;
    }
    ASSERT_THAT(log.lines, SizeIs(1));
    EXPECT_THAT(log.lines[0].text, HasSubstr("field"));
    EXPECT_THAT(log.lines[0].text, HasSubstr(std::to_string(c.stored)));
}

constexpr int kMax = ProfileClamp::kMax;

// The lower bound depends on the use: Level and Gap stop at 1, Count and Cash at 0. At the top,
// Level and Count are cut to kMax, while Cash may keep INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Uses, ProfileClampCase,
    ::testing::Values(ClampCase{"LevelInRange", ProfileClamp::Level, 12, 12},
                      ClampCase{"LevelNegative", ProfileClamp::Level, -5, 1},
                      ClampCase{"LevelZero", ProfileClamp::Level, 0, 1},
                      ClampCase{"LevelLargest", ProfileClamp::Level, INT_MAX, kMax},
                      ClampCase{"CountZero", ProfileClamp::Count, 0, 0},
                      ClampCase{"CountNegative", ProfileClamp::Count, -1, 0},
                      ClampCase{"CountSmallest", ProfileClamp::Count, INT_MIN, 0},
                      ClampCase{"CountLargest", ProfileClamp::Count, INT_MAX, kMax},
                      ClampCase{"GapInRange", ProfileClamp::Gap, 2, 2},
                      ClampCase{"GapZero", ProfileClamp::Gap, 0, 1},
                      ClampCase{"GapNegative", ProfileClamp::Gap, -3, 1},
                      ClampCase{"CashInRange", ProfileClamp::Cash, 100, 100},
                      ClampCase{"CashNegative", ProfileClamp::Cash, -1000000, 0},
                      ClampCase{"CashLargest", ProfileClamp::Cash, INT_MAX, INT_MAX}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// What the clamps are for: arithmetic a caller does with them never overflows or divides by 0.
TEST(ProfileClamp, ClampedValuesAreSafeForTheArithmeticTheyFeed) {
    prefs_test::LogCapture log;
    for (int stored : {INT_MIN, -5, 0, 1, 7, INT_MAX}) {
        SCOPED_TRACE(stored);
        int level = ProfileClamp::Level("currentLevel", stored);
        int threshold = ProfileClamp::Count("metaAfterLevel", stored);
        // The sum is widened so that the test itself cannot overflow. With INT_MAX stored both
        // terms are kMax, so the check holds only while kMax is at most 1073741823.
        EXPECT_LE(static_cast<long long>(level) + threshold + 1, INT_MAX);  // the sum a caller makes fits
        // A gap of at least 1 keeps the remainder defined: stored 0 gives level 1 and gap 1, so 1
        // % 1 is 0.
        EXPECT_GE(level % ProfileClamp::Gap("CollapsibleAdGap", stored), 0);
    }
    ProfileClamp::ForgetReports();
}

TEST(ProfileClamp, LevelSlotCyclesThroughATableFromTheFirstEntry) {
    prefs_test::LogCapture log;
    struct Case {
        int stored, count, slot;
    };
    // The slot is the clamped level minus 1, modulo the count: level 6 of 5 gives 5 % 5 = 0, and
    // -5 counts as level 1. A count of 0 or below gives slot 0 instead of dividing.
    for (Case c : {Case{1, 5, 0}, Case{5, 5, 4}, Case{6, 5, 0}, Case{-5, 5, 0}, Case{INT_MAX, 7, (kMax - 1) % 7},
                   Case{3, 1, 0}, Case{3, 0, 0}, Case{3, -2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " of " << c.count);
        EXPECT_EQ(ProfileClamp::LevelSlot("currentLevel", c.stored, c.count), c.slot);
    }
    ProfileClamp::ForgetReports();
}

TEST(ProfileClamp, EntriesNeverReadPastEitherList) {
    prefs_test::LogCapture log;
    ProfileClamp::ForgetReports();
    const std::vector<int> million(1000000, 5);
    // The result is the smaller of list length and limit. Only the oversized list is reported, and
    // only once; lists of 2 and 0 entries pass silently.
    EXPECT_EQ(ProfileClamp::Entries("UnlockedItems", million, 12), 12u);
    EXPECT_EQ(ProfileClamp::Entries("UnlockedItems", million, 12), 12u);
    EXPECT_EQ(ProfileClamp::Entries("UnlockedItems", {1, 2}, 12), 2u);
    EXPECT_EQ(ProfileClamp::Entries("UnlockedItems", {}, 12), 0u);
    ASSERT_THAT(log.lines, SizeIs(1));
    EXPECT_THAT(log.lines[0].text, HasSubstr("1000000 entries"));

    // Each field is reported on its own; forgetting starts the reports over.
    ProfileClamp::Level("currentLevel", -1);
    // Reports are keyed by field and not by value, so -2 adds no line after -1.
    ProfileClamp::Level("currentLevel", -2);
    EXPECT_THAT(log.lines, SizeIs(2));
    ProfileClamp::ForgetReports();
    ProfileClamp::Level("currentLevel", -1);
    EXPECT_THAT(log.lines, SizeIs(3));
    ProfileClamp::ForgetReports();
}

}  // namespace
