// The bot plays every designed level headless, built through the real prefabs and loaded as
// the level flow loads a template, and must reach the end line with parts still in hand.
#include <gtest/gtest.h>

#include <string>

#include "apps/glazumo-level/BotRun.h"
#include "content/levels/LevelCatalogue.h"
#include "content/levels/LevelChecker.h"

namespace {

using namespace content::levels;

class DesignedLevelBot : public ::testing::TestWithParam<int> {};

TEST_P(DesignedLevelBot, ReachesTheEndLineWithParts) {
    const auto read = ReadAndCheckLevelFile(DesignedLevelsFolder() / LevelFileName(GetParam()));
    ASSERT_TRUE(read.Ok());
    const glz::BotRun run = glz::RunBotOn(read.level);
    EXPECT_EQ(run.end, glz::RunEnd::EndLine) << run.endText;
    EXPECT_GE(run.stack, 5) << run.endText;
    EXPECT_LE(run.lost, 5) << "a careful player keeps most of the stack: " << run.endText;
    ASSERT_FALSE(run.path.empty());
    // The player's volume reaches 3 m ahead of it, so the line is met 3 m early.
    EXPECT_GE(run.path.back().z, read.level.Of(Kind::EndLine).front()->z - 4) << "the path follows the run";
}

INSTANTIATE_TEST_SUITE_P(All, DesignedLevelBot, ::testing::Range(0, kDesignedLevels),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "level" + std::to_string(param.param + 1);
                         });

}  // namespace
