// The follow camera and its shake on a run, and the stack trailing the player.
#include "tests/game/scenario/RunScene.h"

#include <cmath>

#include "engine/ui/Image.h"

namespace scenario {
namespace {

class CameraAndTrail : public RunScene {
protected:
    eng::Vec3 CameraAt() const { return camera.Position(); }
    // An Euler angle in [0, 360) as a signed offset from 0.
    static float AngleOff(float a) { return a > 180 ? a - 360 : a; }
};

TEST_F(CameraAndTrail, CameraSnapsBehindThePlayerThenTrailsTheRunAtTheRunDistance) {
    Load();
    EXPECT_NEAR(CameraAt().x, 0, 1e-4);
    EXPECT_NEAR(CameraAt().y, 11, 1e-4);
    EXPECT_NEAR(CameraAt().z, -15, 1e-4) << "minimum distance 6 plus the offset's -9";
    // It looks down at its target on the player: 11 up and 15 back.
    EXPECT_NEAR(camera.EulerAngles().x, std::atan2(11.0f, 15.0f) * 180 / 3.14159265f, 0.05f);

    snake->StartMovement();
    EXPECT_FLOAT_EQ(Follow()->minDistance, 2);
    rig.player.SetPosition({3, 0, 0});  // steering does not move the camera sideways
    RunFor(4);
    const eng::Vec3 p = rig.player.Position();
    EXPECT_NEAR(CameraAt().x, 0, 1e-4);
    // Each step covers a tenth of the way to a target 0.3 further on: it settles 2.7 behind.
    EXPECT_NEAR(CameraAt().z, p.z - 11 - 2.7f, 0.3f);
    EXPECT_NEAR(CameraAt().y, 11, 1e-3);
}

TEST_F(CameraAndTrail, WithMoveCameraTheOffsetFollowsThePlayersSideways) {
    GameConstants::Instance().moveCamera = 1;
    LoadAndStart();
    rig.player.SetPosition({2, 0, 0});
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(Follow()->generalOffset.x, 6);
    EXPECT_NEAR(CameraAt().x, 0.8f, 1e-3) << "a tenth of the target's x, 2 + 6";
}

TEST_F(CameraAndTrail, HittingAWallShakesTheCameraAndTheShakeDiesAfterSeventySteps) {
    Track().Obstacle({0, 0, 8});
    LoadAndStart();
    ASSERT_TRUE(RunUntil([&] { return Shake()->shakeMagnitude > 0; }, 2));
    EXPECT_FLOAT_EQ(Shake()->shakeMagnitude, 1.5f);
    int applied = 0;
    while (Shake()->shakeMagnitude > 0.01f && applied < 200) {
        Steps(1);
        ++applied;
    }
    EXPECT_EQ(applied, 70);
    Steps(1);
    // Looking straight down the track again: no yaw or roll left.
    EXPECT_NEAR(AngleOff(camera.EulerAngles().y), 0, 1e-2);
    EXPECT_NEAR(AngleOff(camera.EulerAngles().z), 0, 1e-2);
}

TEST_F(CameraAndTrail, StackFollowsASteerInOrderAndEndsOnThePlayersLine) {
    PlaceStartingStack(3);
    LoadAndStart();
    RunFor(0.5f);
    rig.player.SetPosition({3, 0, rig.player.Position().z});
    Steps(3);
    // Part 0 is held in the hand at once; each other part closes in on the part ahead of it,
    // so the steer runs down the stack one part per step.
    EXPECT_NEAR(snake->BodyParts[0].Position().x, 3, 1e-4);
    EXPECT_GT(snake->BodyParts[1].Position().x, snake->BodyParts[2].Position().x);
    EXPECT_GT(snake->BodyParts[2].Position().x, snake->BodyParts[3].Position().x);
    EXPECT_NEAR(snake->BodyParts[3].Position().x, 0, 1e-4);
    RunFor(1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(snake->BodyParts[static_cast<std::size_t>(i)].Position().x, 3, 1e-3);
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(snake->BodyParts[static_cast<std::size_t>(i)].Position().z,
                  snake->BodyParts[static_cast<std::size_t>(i - 1)].Position().z);
}

// With 3 parts, Gap 10 and only 5 recorded positions, parts 1 and 2 both read the oldest.
TEST_F(CameraAndTrail, EarlyInTheRunEveryPartTrailsTheOldestPosition) {
    PlaceStartingStack(2);
    LoadAndStart();
    Steps(4);
    ASSERT_EQ(snake->PositionsHistory.Count(), 4u);
    const float z1 = snake->BodyParts[1].Position().z, z2 = snake->BodyParts[2].Position().z;
    Steps(1);
    ASSERT_EQ(snake->PositionsHistory.Count(), 5u);
    const float oldest = snake->PositionsHistory[4].z;
    const float k = movement->bodySpeed * kStep;
    EXPECT_NEAR(snake->BodyParts[1].Position().z, z1 + (oldest - z1 + 2.5f) * k, 1e-4);
    EXPECT_NEAR(snake->BodyParts[2].Position().z, z2 + (oldest - z2 + 5.0f) * k, 1e-4);
}

TEST_F(CameraAndTrail, ProgressBarFillsAlongTheFloor) {
    LoadAndStart();
    ASSERT_TRUE(RunUntilZ(70));
    // The bare level's floor ends at z = 195, so the bar is full 60 before that end + 5.
    EXPECT_NEAR(gm->levelMenuBar->fillAmount(), rig.player.Position().z / (200 - 60), 0.01f);
}

}  // namespace
}  // namespace scenario
