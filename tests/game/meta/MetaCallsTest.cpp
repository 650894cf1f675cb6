// What the meta screens do when the gameplay manager has not plugged a call in: the short
// number form of their amounts, and cash that never wraps.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "content/track/ProcessState.h"
#include "game/meta/MetaCalls.h"
#include "game/state/GameConstants.h"

namespace meta {
namespace {

struct ShortCase {
    int amount;
    const char* text;
};
void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.amount; }

class ShortNumber : public ::testing::TestWithParam<ShortCase> {};

// Threshold 999, truncating steps, one decimal only when there is a fraction, '.' always.
TEST_P(ShortNumber, MatchesTheTable) {
    EXPECT_EQ(MetaCalls::ShortNumber(GetParam().amount), GetParam().text);
    MetaCalls::Reset();
    EXPECT_EQ(MetaCalls::ScoreShow(GetParam().amount), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, ShortNumber,
    ::testing::Values(ShortCase{40, "40"}, ShortCase{998, "998"}, ShortCase{999, "0.9k"}, ShortCase{1000, "1k"},
                      ShortCase{1099, "1k"}, ShortCase{1250, "1.2k"}, ShortCase{2500, "2.5k"},
                      ShortCase{7500, "7.5k"}, ShortCase{35000, "35k"}, ShortCase{99999, "99.9k"},
                      ShortCase{998999, "998.9k"}, ShortCase{999000, "0.9M"}, ShortCase{2500000, "2.5M"},
                      ShortCase{INT_MAX, "2.1B"}, ShortCase{0, "0"}, ShortCase{-5, "-5"},
                      ShortCase{-250000, "-250000"}, ShortCase{INT_MIN, "-2147483648"}));

// Unplugged, a credit goes straight to the saved total and stops at the ends of int.
TEST(MetaCallsFallback, CashNeverWraps) {
    content::ResetProcessState();
    MetaCalls::Reset();
    int& cash = GameConstants::Instance().totalCash;
    struct Row {
        int start, credit, after;
    };
    for (Row r : {Row{100, 50, 150}, Row{100, -150, -50}, Row{INT_MAX - 5, 10, INT_MAX}, Row{INT_MAX, INT_MAX, INT_MAX},
                  Row{INT_MIN + 1, -10, INT_MIN}}) {
        cash = r.start;
        MetaCalls::UpdateCoins(r.credit);
        EXPECT_EQ(cash, r.after) << r.start << " + " << r.credit;
    }
    content::ResetProcessState();
}

}  // namespace
}  // namespace meta
