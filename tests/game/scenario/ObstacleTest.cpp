// Obstacles met by the running stack: the run fails, a shield smashes them, the truck finale
// loses parts, and nothing happens while the run stands still.
#include "tests/game/scenario/RunScene.h"

#include "engine/components/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenSystem.h"
#include "engine/touch/TouchDrag.h"

namespace scenario {
namespace {

// Checks what meeting a wall or a cube does to the run, the stack and the obstacle itself. Each
// test puts its obstacle on the level template first, since loading copies the template, and looks
// it up in the level copy afterwards. Time moves only through the fixture's stepping calls, so a
// test steps until the hit shows in the static GameConstants flags or in the obstacle's own state.
// It then reads what the hit left on the player, the game manager and the obstacle. Handles to
// objects that the hit may destroy or throw are taken before it.
class Obstacles : public RunScene {
protected:
    eng::GameObject Wall() const { return InLevel("Wall"); }
    // One loose brick is enough for false, and a wall with no children gives true. A child without
    // a Rigidbody must not occur, as the component is used unchecked.
    bool BricksKinematic(eng::GameObject wall) const {
        for (eng::GameObject b : wall.Children())
            if (!b.GetComponent<eng::Rigidbody>()->isKinematic) return false;
        return true;
    }
};

TEST_F(Obstacles, WithoutAShieldTheRunFailsAndTheWallStays) {
    PlaceStartingStack(2);
    Track().Obstacle({0, 0, 12});
    LoadAndStart();
    // RunUntil tests before it steps, so the run must already be moving here. At the speed of 15
    // set by Load, z = 12 is about 0.8 seconds away, well inside the limit of 3.
    ASSERT_TRUE(RunUntil([] { return !GameConstants::IsPlayerMoving; }, 3));
    const float stoppedAt = rig.player.Position().z;
    EXPECT_TRUE(gm->ui_levelFail.ActiveSelf());
    EXPECT_FALSE(rig.player.GetComponent<eng::BoxCollider>()->Enabled());
    EXPECT_FALSE(rig.player.GetComponent<eng::TouchDrag>()->Enabled());
    EXPECT_GT(Shake()->shakeMagnitude, 1.0f) << "a big shake";
    RunFor(1);
    EXPECT_FLOAT_EQ(rig.player.Position().z, stoppedAt) << "the player stands";
    // InLevel gives an empty object when the name is not found, so this stops the test before the
    // tag and the bricks are read.
    ASSERT_TRUE(Wall());
    EXPECT_EQ(Wall().Tag(), "Obstacle");
    EXPECT_TRUE(BricksKinematic(Wall()));
}

TEST_F(Obstacles, ReviveAfterAFailPutsThePlayerPastTheWallWithAFreshStartingPart) {
    Track().Obstacle({0, 0, 12});
    LoadAndStart();
    ASSERT_TRUE(RunUntil([] { return !GameConstants::IsPlayerMoving; }, 3));
    ASSERT_EQ(StackSize(), 1);
    // Kept to compare identity after the revive: a replacement part in the same slot would not be
    // equal to it.
    eng::GameObject original = snake->BodyParts[0];
    const float z = rig.player.Position().z;
    gm->ReviveLevel();
    // No frame runs between the two readings, so the jump of 4 units has to happen inside
    // ReviveLevel itself.
    EXPECT_FLOAT_EQ(rig.player.Position().z, z + 4);
    EXPECT_TRUE(rig.player.GetComponent<eng::TouchDrag>()->Enabled());
    EXPECT_FALSE(GameConstants::IsPlayerMoving) << "a second's grace first";
    // 55 frames of 0.02 seconds, just past the one-second grace.
    RunFor(1.1f);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_TRUE(rig.player.GetComponent<eng::BoxCollider>()->Enabled());
    // The player's child 0 is its camera target, never a "Dounut_" part, so a fresh starting
    // part was placed. (Joining as part 1, it trails the history from before the revive,
    // which lies behind the wall: the wall then cuts it.)
    int starters = 0;
    // The whole world is searched rather than BodyParts, because a part the wall has cut off is no
    // longer in the stack but still has to be counted.
    for (eng::GameObject r : world.AllRoots())
        r.Walk([&](eng::GameObject o) { starters += o.NameContains("Dounut_") ? 1 : 0; });
    EXPECT_EQ(starters, 2);
    EXPECT_EQ(snake->BodyParts[0], original) << "the held part jumps the wall with the player";
    RunFor(1);
    EXPECT_TRUE(GameConstants::IsPlayerMoving) << "past the wall, running on";
}

TEST_F(Obstacles, UnderAShieldTheWallFallsApartAndGoesWhileTheStackRunsOn) {
    PlaceStartingStack(2);
    Track().Obstacle({0, 0, 12});
    LoadAndStart();
    snake->StartShieldRoutine();
    // Taken before the hit so that the same handle can later show the destruction. A fresh lookup
    // by name could not tell a destroyed wall from one that was never found.
    eng::GameObject wall = Wall();
    ASSERT_TRUE(RunUntil([&] { return wall.Tag() != "Obstacle"; }, 3));
    EXPECT_FALSE(BricksKinematic(wall));
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    eng::GameObject top = wall.Child(wall.ChildCount() - 1);
    const float topY = top.Position().y;
    // This half second and the 2 seconds below add up to 2.5 after the hit, so the fall is seen
    // while the bricks exist and the removal once it is due.
    RunFor(0.5f);
    EXPECT_LT(top.Position().y, topY - 0.5f) << "the loose top bricks fall to the floor";
    RunFor(2.0f);
    EXPECT_FALSE(wall) << "destroyed two seconds after the hit";
    EXPECT_EQ(StackSize(), 3) << "no part is lost";
    EXPECT_FALSE(gm->ui_levelFail.ActiveSelf());
}

TEST_F(Obstacles, ShieldSmashesACubeAndStopsItsHolder) {
    PlaceStartingStack(1);
    Track().CubeObstacle({0, 0, 12});
    LoadAndStart();
    snake->StartShieldRoutine();
    // The children are reached by index, so they are fetched while the holder is whole; after the
    // smash the indices would shift.
    eng::GameObject holder = InLevel("CubeMover");
    eng::GameObject cube = holder.Child(0);
    eng::GameObject chain = holder.Child(2);
    ASSERT_TRUE(RunUntil([&] { return !cube; }, 3));
    EXPECT_FALSE(chain);
    EXPECT_TRUE(holder) << "the holder stays";
    EXPECT_FALSE(holder.GetComponent<eng::Animator>()->Enabled());
    // Children 0 and 2 are gone, which leaves the one that stood between them.
    EXPECT_EQ(holder.ChildCount(), 1) << "only the rail is left";
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_EQ(StackSize(), 2);
}

TEST_F(Obstacles, ACubeWithoutAShieldFailsTheRun) {
    Track().CubeObstacle({0, 0, 12});
    LoadAndStart();
    ASSERT_TRUE(RunUntil([] { return !GameConstants::IsPlayerMoving; }, 3));
    EXPECT_TRUE(gm->ui_levelFail.ActiveSelf());
    // The name must match exactly, so the holder "CubeMover" cannot stand in for the cube here.
    EXPECT_TRUE(InLevel("Cube"));
}

// In the truck finale the player only moves while the screen is held, so it is put against
// the wall directly.
TEST_F(Obstacles, InTruckModeTheWallThrowsFourPartsAheadAndPushesThePlayerBack) {
    PlaceStartingStack(5);
    Track().Obstacle({0, 0, 20});
    LoadAndStart();
    ASSERT_EQ(StackSize(), 6);
    // The hit takes these parts out of BodyParts, so the handles are copied first. Stepping back 4
    // from the end needs at least four entries, which the size check above ensures.
    std::vector<eng::GameObject> lastFour(snake->BodyParts.end() - 4, snake->BodyParts.end());
    const int cashBefore = SnakeController::m_cash;
    GameConstants::isTrucking = true;
    rig.player.SetPosition({0, 0, 18.5f});
    // A single frame keeps the speed close to its value at the hit, before the easing has changed
    // it much.
    Steps(1);

    EXPECT_EQ(StackSize(), 2);
    EXPECT_EQ(SnakeController::m_cash, cashBefore - 4);
    const float hitZ = rig.player.Position().z;
    // Easing by 5 per second changes the speed by 0.1 in one 0.02 second frame, so about -9.9 is
    // expected and 0.15 lets it through.
    EXPECT_NEAR(movement->playerSpeed, -10, 0.15f) << "pushed back, then easing at 5 per second";
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 0);
    EXPECT_TRUE(GameConstants::IsPlayerMoving) << "the run goes on";
    EXPECT_EQ(Wall().Tag(), "Untagged");
    EXPECT_FALSE(BricksKinematic(Wall()));
    RunFor(1.0f);
    for (eng::GameObject part : lastFour) {
        ASSERT_TRUE(part) << "thrown parts are not destroyed";
        SnakeBody* body = part.GetComponent<SnakeBody>();
        EXPECT_FALSE(body->is_attached);
        EXPECT_NEAR(part.Position().y, 0.4f, 1e-3);
        EXPECT_GE(part.Position().z, hitZ + 20 - 1e-3);
        EXPECT_LE(part.Position().z, hitZ + 24 + 1e-3);
    }
    // Now 1.2 seconds after the hit, so the limit of 0 checked above has been lifted.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 30) << "ResetSpeed a second after the hit";
}

TEST_F(Obstacles, BeforeTheRunStartsAWallDoesNothing) {
    Track().Obstacle({0, 0, 4});
    // Load without StartMovement leaves the run standing, although the player is then put one unit
    // from the wall.
    Load();
    rig.player.SetPosition({0, 0, 3});
    movement->startingPos = {0, 0, 3};  // not a first move
    Steps(5);
    EXPECT_FALSE(gm->ui_levelFail.ActiveSelf());
    EXPECT_EQ(Wall().Tag(), "Obstacle");
    EXPECT_FLOAT_EQ(Shake()->shakeMagnitude, 0);
    EXPECT_TRUE(rig.player.GetComponent<eng::BoxCollider>()->Enabled());
}

}  // namespace
}  // namespace scenario
