// The player's cash: the short number form, and the balance that the counter shows and that
// never wraps round.
#include <limits>

#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

// Checks how cash amounts turn into text and how the balance changes. A value table feeds
// GameManager::ScoreShow directly, with no scene. The Cash tests instead build the gameplay scene,
// change the saved balance through the game manager, and compare both the stored number and the
// text on the counter.
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

struct ShortCase {
    int amount;
    const char* text;
};

void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.amount << " -> " << c.text; }

class ScoreShowTable : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ScoreShowTable, CutsEachStepToOneDecimalWithAPoint) {
    EXPECT_EQ(GameManager::ScoreShow(GetParam().amount), GetParam().text);
}

// Below 999 the amount itself (debts too); from 999 each step cuts, never rounds.
INSTANTIATE_TEST_SUITE_P(Amounts, ScoreShowTable,
                         ::testing::Values(ShortCase{0, "0"}, ShortCase{40, "40"}, ShortCase{998, "998"},
                                           ShortCase{999, "0.9k"}, ShortCase{1000, "1k"}, ShortCase{1099, "1k"},
                                           ShortCase{1250, "1.2k"}, ShortCase{1999, "1.9k"}, ShortCase{99999, "99.9k"},
                                           ShortCase{998999, "998.9k"}, ShortCase{999000, "0.9M"},
                                           ShortCase{2500000, "2.5M"}, ShortCase{999999999, "1B"} /* 1e9 in single precision */,
                                           ShortCase{kMaxInt, "2.1B"}, ShortCase{-5, "-5"},
                                           ShortCase{-1500, "-1500"}, ShortCase{kMinInt, "-2147483648"}),
                         [](const ::testing::TestParamInfo<ShortCase>& p) {
                             const int a = p.param.amount;
                             // Test names cannot hold a minus sign, so -5 becomes minus5. Widening
                             // comes before negating because the positive of kMinInt, 2147483648,
                             // does not fit in an int.
                             return (a < 0 ? "minus" + std::to_string(-static_cast<long long>(a))
                                           : std::to_string(a));
                         });

class Cash : public GameplayScene {
protected:
    std::string Counter() { return gm->ui_coin.Child(1).GetComponent<eng::Text>()->text; }
};

TEST_F(Cash, TheLevelStartShowsTheSavedBalanceOnTheCounter) {
    // Set before StartGame, since the counter is expected to show this balance without any
    // UpdateCoins call.
    Profile().totalCash = 12500;
    StartGame();
    EXPECT_EQ(Counter(), "12.5k");
    EXPECT_EQ(Profile().totalCash, 12500);
}

TEST_F(Cash, CreditsAndSpendsStopAtTheEndsOfIntInsteadOfWrapping) {
    struct Case {
        int start, x, total;
        const char* shown;
    };
    StartGame();
    // The pairs sit on either side of each limit: kMaxInt - 10 plus 10 lands exactly on kMaxInt,
    // while plus 11 would be one too far and stays there. The last pair takes the largest possible
    // spend from the largest balance and gives a true -1, with no clamping.
    for (Case c : {Case{100, 40, 140, "140"}, Case{100, -40, 60, "60"}, Case{kMaxInt - 10, 10, kMaxInt, "2.1B"},
                   Case{kMaxInt - 10, 11, kMaxInt, "2.1B"}, Case{kMaxInt, kMaxInt, kMaxInt, "2.1B"},
                   Case{kMinInt + 5, -6, kMinInt, "-2147483648"}, Case{kMaxInt, kMinInt, -1, "-1"}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.x));
        Profile().totalCash = c.start;
        gm->UpdateCoins(c.x);
        EXPECT_EQ(Profile().totalCash, c.total);
        EXPECT_EQ(Counter(), c.shown);
    }
    // Carries on from the balance of -1 left by the last case, so adding 5 gives 4; reordering the
    // cases changes this result.
    gm->AnimateCash(5);
    EXPECT_EQ(Profile().totalCash, 4);
}

}  // namespace
}  // namespace flow_test
