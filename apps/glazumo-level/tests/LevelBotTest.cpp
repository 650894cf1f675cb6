// The bot plays every designed level headless, built through the real prefabs and loaded as
// the level flow loads a template, and must bring each one to its level-end step: through
// its stations, sell points, thieves and bar, to the eating finish or down the truck road.
#include <gtest/gtest.h>

#include <string>

#include "apps/glazumo-level/BotRun.h"
#include "content/levels/LevelCatalogue.h"
#include "content/levels/LevelChecker.h"

namespace {

using namespace content::levels;

class DesignedLevelBot : public ::testing::TestWithParam<int> {};

TEST_P(DesignedLevelBot, FinishesTheLevel) {
    const auto read = ReadAndCheckLevelFile(DesignedLevelsFolder() / LevelFileName(GetParam()));
    ASSERT_TRUE(read.Ok());
    const glz::BotRun run = glz::RunBotOn(read.level);
    const LevelTemplate& level = read.level;
    std::printf("  %s: %s in %.1f s; lost %d, sold %d, stolen %d, handed over %d, bar coins %d\n",
                LevelFileName(GetParam()).c_str(), run.endText.c_str(), static_cast<double>(run.time), run.lost, run.sold,
                run.stolen, run.handedOver, run.barCoins);
    ASSERT_EQ(run.end, glz::RunEnd::LevelEnd) << run.endText;
    // A level with a truck is finished down the truck road: the ad is always rewarded here.
    EXPECT_EQ(run.trucked, level.Has(Kind::Truck)) << run.endText;
    EXPECT_GE(run.finishStack, 5) << "a careful player brings a stack to the finish: " << run.endText;
    EXPECT_LE(run.lost, 6) << "and keeps most of it on the way: " << run.endText;
    EXPECT_GT(run.cash, run.finishStack) << "the finish pays more than the parts' prices";
    // The stack rides the bar, whose stands collect every coin on it.
    EXPECT_EQ(run.rodeBar, level.Has(Kind::Bar));
    int coins = 0;
    for (const Element* bar : level.Of(Kind::Bar)) coins += bar->coins;
    EXPECT_EQ(run.barCoins, coins);
    // Every station takes a part.
    EXPECT_EQ(run.handedOver >= static_cast<int>(level.Of(Kind::FinishStation).size()), true) << run.endText;
    ASSERT_FALSE(run.path.empty());
    const float endZ = level.Has(Kind::Truck) ? level.Of(Kind::EndTruck).front()->z : level.Of(Kind::EndLine).front()->z;
    // The player's volume reaches 3 m ahead of it, so a line is met 3 m early; the path keeps
    // a point a metre.
    EXPECT_GE(run.path.back().z, endZ - 5) << "the path follows the run to its end";
}

// Without a rewarded ad the truck stays where it is, and a truck level ends at its end line.
TEST(DesignedTruckLevelBot, FinishesAtTheEndLineWithoutTheAd) {
    int truckLevels = 0;
    for (int i = 0; i < kDesignedLevels; ++i) {
        const auto read = ReadAndCheckLevelFile(DesignedLevelsFolder() / LevelFileName(i));
        ASSERT_TRUE(read.Ok());
        if (!read.level.Has(Kind::Truck)) continue;
        ++truckLevels;
        const glz::BotRun run = glz::RunBotOn(read.level, 1, false);
        EXPECT_EQ(run.end, glz::RunEnd::LevelEnd) << LevelFileName(i) << ": " << run.endText;
        EXPECT_FALSE(run.trucked) << LevelFileName(i);
        EXPECT_EQ(run.handedOver, static_cast<int>(read.level.Of(Kind::FinishStation).size())) << "no kid was met";
        EXPECT_GE(run.finishStack, 5) << LevelFileName(i) << ": " << run.endText;
    }
    EXPECT_GE(truckLevels, 2);
}

INSTANTIATE_TEST_SUITE_P(All, DesignedLevelBot, ::testing::Range(0, kDesignedLevels),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "level" + std::to_string(param.param + 1);
                         });

}  // namespace
