// The topping record: constructor order, copies and the bare layer.
#include <gtest/gtest.h>

#include <array>

#include "game/runner/DonutLayer.h"

namespace {

using Flag = bool DonutLayer::*;

// The fields in the order the ten-flag constructor takes its parameters.
constexpr std::array<Flag, 10> kByParameter{
    &DonutLayer::hasBottomJuice, &DonutLayer::hasMiddleJuice, &DonutLayer::hasTopJuice,
    &DonutLayer::hasCream,       &DonutLayer::hasChocoCream,  &DonutLayer::hasBiskut,
    &DonutLayer::hasRoll,        &DonutLayer::hasSprinkles,   &DonutLayer::isFreeze,
    &DonutLayer::hasCherry};

// Builds a layer with a single true argument, at zero-based position p. p must be 0 to 9, since
// the array index is unchecked; p = 5 makes the sixth argument true, which kByParameter pairs with
// hasBiskut.
DonutLayer WithOnlyParameter(int p) {
    std::array<bool, 10> a{};
    a[static_cast<std::size_t>(p)] = true;
    return DonutLayer(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
}

// Reads the flags through kByParameter, so a field missing from that table would go uncounted.
int CountSet(const DonutLayer& layer) {
    int n = 0;
    for (Flag f : kByParameter) n += layer.*f ? 1 : 0;
    return n;
}

TEST(DonutLayerTest, EachConstructorParameterSetsTheFieldOfItsName) {
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE("parameter " + std::to_string(p));
        const DonutLayer layer = WithOnlyParameter(p);
        EXPECT_TRUE(layer.*kByParameter[static_cast<std::size_t>(p)]);
        // The check above would still pass if a parameter also set a second field; the total of 1
        // rules that out.
        EXPECT_EQ(CountSet(layer), 1);
    }
}

// Biscuit, roll, sprinkles in the parameters; sprinkles, biscuit, roll in the fields.
TEST(DonutLayerTest, BiscuitRollSprinklesParametersDoNotFollowTheFieldOrder) {
    const DonutLayer biscuitOnly(false, false, false, false, false, true, false, false, false, false);
    EXPECT_TRUE(biscuitOnly.hasBiskut);
    EXPECT_FALSE(biscuitOnly.hasSprinkles);
    // The eighth argument is the sprinkles; matched to the field order instead, it would land in
    // hasRoll.
    const DonutLayer sprinklesOnly(false, false, false, false, false, false, false, true, false, false);
    EXPECT_TRUE(sprinklesOnly.hasSprinkles);
    EXPECT_FALSE(sprinklesOnly.hasRoll);
}

TEST(DonutLayerTest, BareLayerHasNoFlagAndACopyKeepsAllTen) {
    EXPECT_EQ(CountSet(DonutLayer()), 0);
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE("parameter " + std::to_string(p));
        const DonutLayer original = WithOnlyParameter(p);
        const DonutLayer copy(original);
        EXPECT_EQ(copy, original);
    }
    // Counting does not go through operator==, so a flag that both the copy and the comparison
    // skipped would still leave the total below 10.
    const DonutLayer all(true, true, true, true, true, true, true, true, true, true);
    const DonutLayer copy(all);
    EXPECT_EQ(CountSet(copy), 10);
}

}  // namespace
