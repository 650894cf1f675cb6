// The follow camera's place, easing, end view and look-at, and the values the game sets.
#include <cmath>

#include "CameraFixture.h"

namespace camera_test {

TEST_F(CameraRigTest, OneStepIsOnePhysicsStep) {
    BuildRig();
    Steps(3);
    EXPECT_NEAR(world.GetTime().fixedTime, 0.06, 1e-6);
}

// The x is always the fraction 1 / laziness of the target x, never eased from where it was.
struct XRuleCase {
    int moveCamera;
    float playerX;
    float expectedX;
};

TEST_F(CameraRigTest, XFollowsTheTargetOnlyWhenMoveCameraIsOne) {
    const XRuleCase cases[] = {{1, 2, 0.8f}, {0, 2, 0}, {0, -3, 0}, {1, -1, -0.4f}};
    BuildRig();
    for (const XRuleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "moveCamera " << c.moveCamera << " x " << c.playerX);
        GameConstants::Instance().moveCamera = c.moveCamera;
        player.SetPosition({c.playerX, 0, 0});
        // The run sets the offset's x to three times the player's x.
        follow->generalOffset.x = c.playerX * 3;
        for (int i = 0; i < 5; ++i) {
            Steps(1);
            EXPECT_NEAR(rig.Position().x, c.expectedX, 1e-5f);
        }
    }
}

TEST_F(CameraRigTest, FirstStepSnapsToTheTargetPlaceThenEases) {
    BuildRig();
    Steps(1);
    EXPECT_FALSE(follow->isFirstFrame);
    ExpectNear(rig.Position(), {0, 11, -15});
    player.SetPosition({0, 0, 10});
    Steps(1);
    // A tenth of the way from z -15 towards -5.
    EXPECT_NEAR(rig.Position().z, -14, 1e-4f);
    EXPECT_NEAR(rig.Position().y, 11, 1e-4f);
}

TEST_F(CameraRigTest, WithoutTheSnapTheFirstStepEasesFromWhereTheCameraIs) {
    BuildRig();
    follow->firstFrameWithoutDamping = false;
    rig.SetPosition({0, 1, -5});
    Steps(1);
    EXPECT_FALSE(follow->isFirstFrame);
    ExpectNear(rig.Position(), {0, 1 + 0.1f * (11 - 1), -5 + 0.1f * (-15 + 5)});
}

TEST_F(CameraRigTest, CentreIsTheMiddleOfBothTargetsBounds) {
    GameObject other = MakeTarget("Other", {4, 2, 10});
    BuildRig();
    follow->targets = {player, other};
    follow->CalculateCenterAndDistance();
    ExpectNear(follow->center, {2, 1, 5});
    // A target without a collider adds nothing but target 0's position starts the bounds.
    GameObject bare = world.CreateObject("Bare");
    bare.SetPosition({50, 50, 50});
    follow->targets = {player, bare};
    follow->CalculateCenterAndDistance();
    ExpectNear(follow->center, {0, 0, 0});
    follow->targets = {bare, other};
    follow->CalculateCenterAndDistance();
    ExpectNear(follow->center, (Vec3{50, 50, 50} + Vec3{3.5f, 1.5f, 9.5f}) * 0.5f);
}

TEST_F(CameraRigTest, DestroyedTargetsReadAsNoneAndTheCentreFallsBackToTheOrigin) {
    GameObject other = MakeTarget("Other", {4, 2, 10});
    BuildRig();
    follow->targets = {other, other};
    world.Destroy(other);
    Steps(1);  // the destroy lands at the end of this frame
    EXPECT_FALSE(follow->targets[0]);
    Steps(1);
    ExpectNear(follow->center, {0, 0, 0});
    ExpectNear(follow->whereCameraShouldBe, {0, 11, -15});
}

// On a portrait screen the spread term (0.5 / aspect / tan 30 degrees) is below every
// minimum distance the run uses, so the minimum distance decides.
struct DistanceCase {
    float minDistance;
    float expectedBack;
};

TEST_F(CameraRigTest, MinimumDistanceDecidesOnAPortraitScreen) {
    device.SetScreenSize(1000, 2000);
    BuildRig();
    follow->generalOffset = {0, 0, 0};
    const float spread = 0.5f / 0.5f / std::tan(30.0f * eng::mathf::kDeg2Rad);
    const DistanceCase cases[] = {{2, 2}, {6, 6}, {15, 15}, {50, 50}, {1, spread}};
    for (const DistanceCase& c : cases) {
        follow->minDistance = c.minDistance;
        Steps(1);
        EXPECT_NEAR(follow->aspectRatio, 0.5f, 1e-6f);
        EXPECT_NEAR(follow->whereCameraShouldBe.z, -c.expectedBack, 1e-4f) << c.minDistance;
    }
    EXPECT_NEAR(spread, 1.732f, 1e-3f);
}

// The values each moment of a level sets on the camera, with the place they lead to.
struct MomentCase {
    const char* moment;
    float minDistance;
    Vec3 offset;
    Vec3 expectedPlace;  // with moveCamera 0 and the player at the origin
};

TEST_F(CameraRigTest, ValuesTheLevelSetsLeadToTheirPlaces) {
    const MomentCase cases[] = {
        {"template requested", 6, {0, 11, -9}, {0, 11, -15}},
        {"run starts", 2, {0, 11, -9}, {0, 11, -11}},
        {"first finish slot", 15, {0, 18, -15}, {0, 18, -30}},
        {"level complete", 50, {0, 10, -10}, {0, 10, -60}},
        {"truck drives off", 2, {0, 30, -35}, {0, 30, -37}},
    };
    BuildRig();
    for (const MomentCase& c : cases) {
        follow->minDistance = c.minDistance;
        follow->generalOffset = c.offset;
        Steps(1);
        ExpectNear(follow->whereCameraShouldBe, c.expectedPlace);
        EXPECT_EQ(follow->greatestDistance, 1) << c.moment;
    }
}

// The look-at switch is turned off during a level (after a won level), once the follow
// camera already manages the shake, as the game does.
TEST_F(CameraRigTest, NormalViewPitchesDownThirtyDegreesWhenNotLookingAtTheCentre) {
    BuildRig();
    Steps(1);
    follow->followTargetsCenter = false;
    Steps(2);
    EXPECT_LT(Degrees(rig.Rotation(), eng::Quat::Euler(30, 0, 0)), 0.01f);
}

TEST_F(CameraRigTest, EndViewEasesWithTimeAndSitsAtThePlaceAfterLazinessSeconds) {
    BuildRig();
    Steps(1);
    follow->followTargetsCenter = false;
    follow->endView = true;
    follow->generalOffset = {0, 30, -35};
    Vec3 before = rig.Position();
    Steps(1);
    ExpectNear(rig.Position(), before);  // the fraction starts at 0
    EXPECT_NEAR(follow->timeCount, kDt, 1e-6f);
    EXPECT_LT(Degrees(rig.Rotation(), eng::Quat::Euler(35, -11, 0)), 0.01f);
    Vec3 place{10, 30, -41};  // x is 10 in the end view
    for (int i = 0; i < 300; ++i) {
        Vec3 p = rig.Position();
        float a = follow->timeCount / follow->laziness;
        Steps(1);
        ExpectNear(rig.Position(), eng::Lerp(p, place, a), 1e-3f);
    }
    Steps(220);  // past laziness seconds
    ExpectNear(follow->whereCameraShouldBe, place);
    ExpectNear(rig.Position(), place);
}

// No laziness means no lag: in either view the camera snaps to its place on every step and
// stays a finite number (0 / 0 on the end view's first step would leave it NaN for good).
TEST_F(CameraRigTest, LazinessZeroSnapsToThePlaceInBothViews) {
    struct Case { const char* name; bool endView; float laziness; Vec3 place; };
    for (Case c : {Case{"end view", true, 0, {10, 30, -41}}, Case{"run view", false, 0, {0, 30, -41}},
                   Case{"end view, below zero", true, -1, {10, 30, -41}}}) {
        SCOPED_TRACE(c.name);
        BuildRig();
        Steps(1);
        follow->followTargetsCenter = false;
        follow->laziness = c.laziness;
        follow->endView = c.endView;
        follow->timeCount = 0;
        follow->generalOffset = {0, 30, -35};
        for (int i = 0; i < 3; ++i) {
            Steps(1);
            ExpectNear(rig.Position(), c.place);
        }
        player.SetPosition({0, 0, 5});
        Steps(1);
        ExpectNear(rig.Position(), c.place + Vec3{0, 0, 5});
        world.Destroy(rig);
        player.SetPosition({0, 0, 0});
        Steps(1);
    }
}

TEST_F(CameraRigTest, LookAtBlendsFromTargetZeroToTheCentreOverTheFirstEndViewSecond) {
    GameObject other = MakeTarget("Other", {6, 0, 20});
    BuildRig();
    follow->targets = {player, other};
    Steps(3);
    auto lookDirection = [&](Vec3 point) { return (point - rig.Position()).Normalized(); };
    // In the run the camera looks at target 0's y and z at x 0.
    ExpectNear(rig.Forward(), lookDirection({0, 0, 0}), 1e-4f);
    follow->endView = true;
    Steps(25);  // timeCount reaches 0.5 before this step's look-at
    Vec3 halfway{0.5f * 3, 0, 0.5f * 10};
    ExpectNear(rig.Forward(), lookDirection(halfway), 1e-3f);
    Steps(60);
    ExpectNear(rig.Forward(), lookDirection(follow->center), 1e-4f);
}

TEST_F(CameraRigTest, InstanceIsTheCameraMadeOrEnabledLast) {
    BuildRig();
    EXPECT_EQ(FollowCamera::instance.Get(), follow);
    GameObject second = content::BuildCameraRig(world);
    auto* other = second.GetComponent<FollowCamera>();
    EXPECT_EQ(FollowCamera::instance.Get(), other);
    rig.SetActive(false);
    rig.SetActive(true);
    EXPECT_EQ(FollowCamera::instance.Get(), follow);
    world.Destroy(rig);
    Steps(1);
    EXPECT_FALSE(FollowCamera::instance);
}

TEST_F(CameraRigTest, LimitsWithoutABoxAreTurnedOffAtStart) {
    rig = world.CreateObject("Main Camera");
    follow = rig.AddComponent<FollowCamera>();
    follow->useLimits = true;
    Steps(1);
    EXPECT_FALSE(follow->useLimits);
    EXPECT_FALSE(follow->limits);
}

TEST_F(CameraRigTest, LimitsKeepTheCentreInsideTheBoxLessHalfTheView) {
    content::CameraRigSettings settings;
    settings.useLimits = true;
    settings.limitsSize = {60, 40, 100};
    BuildRig(settings);
    follow->firstFrameWithoutDamping = false;
    follow->followTargetsCenter = false;
    Steps(1);
    ASSERT_TRUE(follow->limits);
    rig.SetPositionAndRotation({0, 0, -10}, eng::Quat::Identity());
    player.SetPosition({30, 0, 0});
    follow->CalculateCenterAndDistance();
    float halfViewW = (follow->screen_right - follow->screen_left) / 2;
    EXPECT_GT(halfViewW, 1);
    EXPECT_NEAR(follow->center.x, 30 - halfViewW, 1e-3f);
    EXPECT_NEAR(follow->center.y, 0, 1e-4f);  // inside the box's height
}

TEST_F(CameraRigTest, ShakeIsManagedByTheFollowCameraOnlyWhenItLooksAtTheCentre) {
    struct Case {
        bool followCentre, shakeEnabled, managed;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        GameObject obj = world.CreateObject("Cam");
        obj.SetActive(false);
        auto* cs = obj.AddComponent<CameraShake>();
        cs->SetEnabled(c.shakeEnabled);
        auto* fc = obj.AddComponent<FollowCamera>();
        fc->followTargetsCenter = c.followCentre;
        obj.SetActive(true);
        Steps(1);
        EXPECT_EQ(fc->manageCamShake, c.managed);
        EXPECT_EQ(cs->managedExternally, c.managed);
        EXPECT_EQ(fc->shakeScript.Get(), cs);
    }
}

TEST_F(CameraRigTest, AManagedShakeTiltsTheLookAtAndDiesAway) {
    BuildRig();
    Steps(2);
    eng::Quat calm = rig.Rotation();
    shake->BigShake();
    Steps(1);
    EXPECT_GT(Degrees(rig.Rotation(), calm), 0.01f);
    EXPECT_LT(Degrees(rig.Rotation(), calm), 1.5f * 1.8f);
    Steps(80);
    EXPECT_LE(shake->shakeMagnitude, 0.01f);
    EXPECT_LT(Degrees(rig.Rotation(), calm), 1e-3f);
}

}  // namespace camera_test
