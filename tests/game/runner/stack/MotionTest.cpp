// The player's motion: speed easing, the track clamp, the jump, truck mode, the back key,
// the first move, and the touch drag that makes it.
#include "StackFixture.h"

namespace stack_test {

// Runs the player for counted frames with scripted input and compares position, speed and the
// shared GameConstants flags with exact step sizes. SetUp marks the level as loaded because motion
// is gated on that flag; the one test about the gate clears it again. Tests choose the input by
// assigning feed, directly or through Hold, and then advance frames. One frame is 0.02 seconds, so
// a rate of 15 per second moves the player 0.3 per frame.
class MotionTest : public StackTest {
protected:
    void SetUp() override {
        StackTest::SetUp();
        GameConstants::LevelLoaded = true;
    }
    void Hold(bool held, eng::Vec2 at = {0, 0}) {
        // The lambda captures by copy because it runs in later frames, when Hold's parameters no
        // longer exist.
        feed = [=](eng::InputState& in) { in.SetMouse(at, held); };
    }
};

TEST_F(MotionTest, SpeedEasesUpSlowlyAndDropsFastWithoutASnap) {
    struct Case { float speed, expected; };
    const float dt = kDt;
    // The target is 15. Speeds from 14.95 up to 15 are left alone; 14.9 climbs by 0.1 to 15. Above
    // the target one frame takes off a full 2, so 30 becomes 28 and 15.01 becomes 13.01 instead of
    // stopping at 15.
    for (Case c : {Case{14.97f, 14.97f}, Case{14.95f, 14.95f}, Case{15, 15}, Case{14.9f, 14.9f + 5 * dt},
                   Case{30, 30 - 100 * dt}, Case{15.01f, 15.01f - 100 * dt}}) {
        move->playerSpeed = c.speed;
        Frames(1);
        EXPECT_NEAR(move->playerSpeed, c.expected, 1e-4f) << c.speed;
        EXPECT_FLOAT_EQ(move->bodySpeed, move->playerSpeed);
    }
    move->playerSpeed = 15.5f;  // overshoots below the band, then climbs at 5 per second
    Frames(1);
    EXPECT_NEAR(move->playerSpeed, 13.5f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(move->playerSpeed, 13.6f, 1e-4f);
}

TEST_F(MotionTest, NothingButTheBackKeyRunsBeforeTheLevelIsLoaded) {
    GameConstants::LevelLoaded = false;
    player.SetPosition({9, 0, 0});
    // A loaded level would ease this to 28 within the frame, so an unchanged 30 shows that the
    // speed code did not run.
    move->playerSpeed = 30;
    GameConstants::IsPlayerMoving = true;
    feed = [](eng::InputState& in) { in.SetKey(eng::Key::Escape, true); };
    Frames(1);
    EXPECT_TRUE(ui_exitPanel.ActiveSelf());
    EXPECT_FALSE(GameConstants::IsPlayerMoving);
    EXPECT_FLOAT_EQ(player.Position().x, 9);
    EXPECT_FLOAT_EQ(move->playerSpeed, 30);
}

TEST_F(MotionTest, TheBackKeyStopsARunningPlayerAtOnce) {
    GameConstants::LevelStarted = true;
    GameConstants::IsPlayerMoving = true;
    Frames(1);
    float z = player.Position().z;
    EXPECT_GT(z, 0);
    feed = [](eng::InputState& in) { in.SetKey(eng::Key::Escape, true); };
    // Three frames tell a stop from a delay: a player still running would end up 0.9 ahead instead
    // of 0.3.
    Frames(3);
    EXPECT_TRUE(ui_exitPanel.ActiveSelf());
    EXPECT_NEAR(player.Position().z, z + 15 * kDt, 1e-4f);  // the step before the key only
}

TEST_F(MotionTest, TheFirstDragStartsTheRunAndAGrantedMagnet) {
    GameConstants::magnetRecieved = true;
    GameObject swipe = world.CreateObject("Swipe");
    gm->ui_swipe = swipe;
    Hold(true, {100, 50});
    Frames(1);
    EXPECT_FALSE(GameConstants::LevelStarted);  // pressing alone does not move
    // The pointer moves 50 pixels from where it was pressed, and at 0.02 units per pixel the
    // player lands at x 1. The earlier press only sets the point the drag is measured from.
    Hold(true, {150, 50});
    Frames(1);
    EXPECT_FLOAT_EQ(player.Position().x, 50 * 0.02f);
    EXPECT_TRUE(GameConstants::LevelStarted);
    EXPECT_TRUE(GameConstants::IsPlayerMoving);
    EXPECT_FALSE(swipe.ActiveSelf());
    EXPECT_FLOAT_EQ(cam->minDistance, 2);
    EXPECT_TRUE(snake->isMagnetic);
    EXPECT_FALSE(GameConstants::magnetRecieved);
}

TEST_F(MotionTest, JumpRisesToFourAndFallsBackUnclamped) {
    GameConstants::LevelStarted = true;
    GameConstants::IsPlayerMoving = true;
    move->jump = true;
    float top = 0;
    // The jump climbs 25 per second, or 0.5 a frame, so it passes 4 after about eight frames. The
    // remaining frames show that the height then holds.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        top = std::max(top, player.Position().y);
    }
    EXPECT_GE(top, 4);
    EXPECT_LT(top, 4 + 25 * kDt);
    EXPECT_FLOAT_EQ(player.Position().y, top);  // it rests at the first step past 4
    move->jump = false;
    Frames(30);
    EXPECT_LE(player.Position().y, 0);
    // The fall also goes in steps of 0.5 and ends with the first step that reaches or passes 0, so
    // the player can rest slightly below the ground, by less than one step.
    EXPECT_GT(player.Position().y, -25 * kDt);
}

TEST_F(MotionTest, TruckModeDrivesOnlyWhileHeld) {
    GameConstants::LevelStarted = true;
    GameConstants::IsPlayerMoving = true;
    GameConstants::isTrucking = true;
    // Just under the limit of 70 on purpose: one held frame adds 1.2 and gives 70.7, and the next
    // frame adds nothing because the value is already past 70.
    GameConstants::maxPlayerSpeed = 69.5f;
    move->playerSpeed = 20;
    Hold(true);
    Frames(1);
    EXPECT_NEAR(GameConstants::maxPlayerSpeed, 69.5f + 60 * kDt, 1e-4f);  // past 70, no clamp
    Frames(1);
    EXPECT_NEAR(GameConstants::maxPlayerSpeed, 69.5f + 60 * kDt, 1e-4f);
    EXPECT_TRUE(move->IsDriving());

    Hold(false);
    Frames(1);
    EXPECT_FALSE(move->IsDriving());
    // Position and target speed are sampled after the frame that registers the release, so the
    // next frame shows pure coasting: no travel, and 40 x 0.02 = 0.8 off the target speed.
    float z = player.Position().z;
    float target = GameConstants::maxPlayerSpeed;
    Frames(1);
    EXPECT_FLOAT_EQ(player.Position().z, z);  // released: no forward motion
    EXPECT_NEAR(GameConstants::maxPlayerSpeed, target - 40 * kDt, 1e-4f);
    GameConstants::maxPlayerSpeed = 40;
    Frames(1);
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 40);  // decays only while above 40
}

TEST_F(MotionTest, TruckTutorialTextAsksForAPressAfterThreeSeconds) {
    GameConstants::LevelStarted = true;
    GameConstants::IsPlayerMoving = true;
    tutorial.SetActive(true);
    Seconds(4);
    EXPECT_FALSE(tutorial.ActiveSelf());  // never outside truck mode
    GameConstants::isTrucking = true;
    Hold(false);
    // The four seconds spent outside truck mode must not count towards the wait. The hint is still
    // hidden at 2.9 seconds and shows at 3.1.
    Seconds(2.9f);
    EXPECT_FALSE(tutorial.ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(tutorial.ActiveSelf());
    Hold(true);
    Frames(1);
    EXPECT_FALSE(tutorial.ActiveSelf());
    EXPECT_FLOAT_EQ(move->TimeSincePress(), 0);
}

// The hint asks for a press only while the run is on: a truck stopped by the back key or the
// end of the finale shows no hint, however long nobody presses.
TEST_F(MotionTest, TruckTutorialTextStaysHiddenWhileThePlayerIsNotMoving) {
    GameConstants::LevelStarted = true;
    GameConstants::isTrucking = true;
    GameConstants::IsPlayerMoving = false;
    tutorial.SetActive(true);
    Hold(false);
    Seconds(4);
    EXPECT_GT(move->TimeSincePress(), 3);
    EXPECT_FALSE(tutorial.ActiveSelf());
    // The press timer kept running while the player stood still, so the hint appears in the first
    // moving frame without a new three-second wait.
    GameConstants::IsPlayerMoving = true;
    Frames(1);
    EXPECT_TRUE(tutorial.ActiveSelf());
    GameConstants::IsPlayerMoving = false;
    Frames(1);
    EXPECT_FALSE(tutorial.ActiveSelf());
}

TEST_F(MotionTest, TouchDragFollowsTheFingerAndSmoothingGlides) {
    auto* drag = player.GetComponent<eng::TouchDrag>();
    GameConstants::LevelStarted = true;
    feed = [](eng::InputState& in) { in.SetTouch(0, {10, 0}, eng::TouchPhase::Began); };
    Frames(1);
    feed = [](eng::InputState& in) { in.SetTouch(0, {60, 0}, eng::TouchPhase::Moved); };
    Frames(1);
    EXPECT_FLOAT_EQ(player.Position().x, 1);
    drag->SetEnabled(false);
    // The finger moves 100 pixels while the component is off. Those pixels must be lost, not saved
    // up and applied when it is switched on again.
    feed = [](eng::InputState& in) { in.SetTouch(0, {160, 0}, eng::TouchPhase::Moved); };
    Frames(1);
    EXPECT_FLOAT_EQ(player.Position().x, 1);  // off: the touch drag does nothing
    drag->SetEnabled(true);
    drag->smoothing = 0.5f;
    // Measured from the last point the drag followed, 60, this would be 150 pixels and a jump of 3
    // units. Taking 210 as the new starting point leaves the player at x 1.
    feed = [](eng::InputState& in) { in.SetTouch(0, {210, 0}, eng::TouchPhase::Moved); };
    Frames(1);  // first frame after switching on only picks the finger up again
    EXPECT_FLOAT_EQ(player.Position().x, 1);
    // Another 50 pixels set the goal at x 2. With smoothing the first frame covers part of the
    // way, and twenty more bring the player within 0.001 of it.
    feed = [](eng::InputState& in) { in.SetTouch(0, {260, 0}, eng::TouchPhase::Moved); };
    Frames(1);
    float x1 = player.Position().x;
    EXPECT_GT(x1, 1);
    EXPECT_LT(x1, 2);
    Frames(20);
    EXPECT_NEAR(player.Position().x, 2, 1e-3f);
}

}  // namespace stack_test
