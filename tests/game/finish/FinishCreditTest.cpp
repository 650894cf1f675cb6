// What the finish pays in when no game manager is there to credit it: the same cap as the
// manager's own credit, so the saved cash never wraps round.
#include <climits>

#include <gtest/gtest.h>

#include "content/track/ProcessState.h"
#include "game/runner/FinishCalls.h"
#include "game/state/GameConstants.h"

namespace finish {
namespace {

struct CreditCase {
    const char* name;
    int before;
    int credit;
    int after;
};
void PrintTo(const CreditCase& c, std::ostream* os) { *os << c.name; }

class FinishCredit : public ::testing::TestWithParam<CreditCase> {
protected:
    void SetUp() override { content::ResetProcessState(); }
    void TearDown() override { content::ResetProcessState(); }
};

TEST_P(FinishCredit, WithoutAManagerAddsUpToTheEndsOfInt) {
    GameConstants::Instance().totalCash = GetParam().before;
    FinishCalls::UpdateCoins(GetParam().credit);
    EXPECT_EQ(GameConstants::Instance().totalCash, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishCredit,
                         ::testing::Values(CreditCase{"Plain", 100, 25, 125},
                                           CreditCase{"PastTheTop", INT_MAX - 5, 100, INT_MAX},
                                           CreditCase{"PastTheBottom", INT_MIN + 5, -100, INT_MIN}),
                         [](const ::testing::TestParamInfo<CreditCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace finish
