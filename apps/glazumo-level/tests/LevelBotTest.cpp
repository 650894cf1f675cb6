// The bot plays every designed level headless, built through the real prefabs and loaded as
// the level flow loads a template, and must reach the end line with parts still in hand.
#include <gtest/gtest.h>

#include <string>

#include "apps/glazumo-sim/RunWatch.h"
#include "apps/glazumo-sim/SimBot.h"
#include "apps/glazumo-sim/StackTrain.h"
#include "content/audio/GameClips.h"
#include "content/audio/SoundManagerPrefab.h"
#include "content/camera/CameraRigPrefab.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelCatalogue.h"
#include "content/levels/LevelChecker.h"
#include "content/prefabs/GameManagerPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "content/track/ProcessState.h"
#include "content/track/TestTrack.h"
#include "engine/scene/World.h"
#include "game/camera/FollowCamera.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"

namespace {

using namespace content::levels;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrameLimit = 180 * 60;

class DesignedLevelBot : public ::testing::TestWithParam<int> {
protected:
    DesignedLevelBot() { content::ResetProcessState(); }
    ~DesignedLevelBot() override { content::ResetProcessState(); }
};

TEST_P(DesignedLevelBot, ReachesTheEndLineWithParts) {
    const auto read = ReadAndCheckLevelFile(DesignedLevelsFolder() / LevelFileName(GetParam()));
    ASSERT_TRUE(read.Ok());
    eng::World world;
    const content::GameClips& clips = content::SharedGameClips();
    content::BuildSoundManager(world, clips);
    const eng::GameObject camera = content::BuildCameraRig(world);
    const content::PlayerRig player = content::BuildPlayer(world);
    content::BuildGameManager(world, player, clips);
    if (auto* follow = camera.GetComponent<FollowCamera>()) {
        const eng::GameObject target = player.player.Child(0);
        follow->targets = {target, target};
        follow->minDistance = 6;
        follow->generalOffset = {0, 11, -9};
    }
    content::LoadLevel(world, BuildLevel(world, read.level), *player.snake);
    player.movement->playerSpeed = 15;

    glz::BotSettings settings;
    settings.trainLength = glz::StackTrainLength(player.player);
    glz::SimBot bot(player.player, settings);
    world.AddFrameStartHook([&] { bot.Drive(world); });
    glz::RunWatch watch(world, player.player);
    for (int f = 0; f < kFrameLimit && watch.End() == glz::RunEnd::Running; ++f) {
        world.Frame(kFrame);
        watch.Sample(world);
    }
    EXPECT_EQ(watch.End(), glz::RunEnd::EndLine) << watch.EndText();
    EXPECT_GE(watch.Now().stack, 5) << watch.EndText();
    EXPECT_LE(watch.Lost(), 5) << "a careful player keeps most of the stack: " << watch.EndText();
}

INSTANTIATE_TEST_SUITE_P(All, DesignedLevelBot, ::testing::Range(0, kDesignedLevels),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "level" + std::to_string(param.param + 1);
                         });

}  // namespace
