#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/text/DistanceField.h"

namespace {

// A 20 x 20 square of ink in a 40 x 40 fine grid, fields at half that: each texel's middle
// is at fine (2x + 1, 2y + 1), the square's edges at fine 10 and 30, the spread 8 fine pixels.
TEST(DistanceFieldTest, HoldsTheSignedDistanceToTheOutline) {
    constexpr int kW = 40, kK = 2;
    std::vector<std::uint8_t> coverage(kW * kW, 0);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) coverage[static_cast<std::size_t>(y * kW + x)] = 255;
    auto field = plat::text::DistanceField(coverage, kW, kW, kK, 8);
    ASSERT_EQ(field.size(), 400u);
    struct Case {
        int x, y;
        float distance;  // fine pixels inside the outline, negative outside
        int tolerance;
    };
    const Case cases[] = {
        {5, 10, 1, 1},  {4, 10, -1, 1}, {2, 10, -5, 1},  {0, 10, -9, 0},  // across the left edge
        {8, 10, 7, 1},  {10, 10, 9, 0},                                   // deeper inside
        {10, 12, 5, 1}, {10, 14, 1, 1}, {10, 15, -1, 1},                  // across the bottom edge
        {3, 3, -std::sqrt(18.0f), 6},                                     // off a corner
        {16, 16, -std::sqrt(18.0f), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        float want = std::clamp(0.5f + c.distance / 16, 0.0f, 1.0f) * 255;
        EXPECT_LE(std::abs(field[static_cast<std::size_t>(c.y * 20 + c.x)] - static_cast<int>(want + 0.5f)),
                  c.tolerance + 1);
    }
}

TEST(DistanceFieldTest, EmptyAndFullCoverageGiveTheFieldsEnds) {
    auto empty = plat::text::DistanceField(std::vector<std::uint8_t>(16, 0), 4, 4, 2, 3);
    auto full = plat::text::DistanceField(std::vector<std::uint8_t>(16, 255), 4, 4, 2, 3);
    for (std::uint8_t v : empty) EXPECT_EQ(v, 0);
    for (std::uint8_t v : full) EXPECT_EQ(v, 255);
}

}  // namespace
