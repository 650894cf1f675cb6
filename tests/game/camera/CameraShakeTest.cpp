// The shake on its own: decay, restart, which axes move, and the rotation it returns to.
#include "CameraFixture.h"

namespace camera_test {

// These tests run a CameraShake on a bare object, with no FollowCamera to take it over, so the
// component must do its own work. A shake call sets shakeMagnitude and stores the current rotation
// in initialRotation; physics steps then tilt the object about that rotation and shrink the
// magnitude. Steps(1) is one frame and one physics step, so each call ages a shake exactly once.
class CameraShakeTest : public CameraRigTest {
protected:
    GameObject cam;
    CameraShake* s = nullptr;
    void SetUp() override {
        CameraRigTest::SetUp();
        cam = world.CreateObject("Cam");
        s = cam.AddComponent<CameraShake>();
    }
};

TEST_F(CameraShakeTest, SizesOfTheNamedShakes) {
    const std::pair<void (CameraShake::*)(), float> cases[] = {
        {&CameraShake::LittleShake, 0.3f}, {&CameraShake::MediumShake, 0.8f},
        {&CameraShake::BigShake, 1.5f}};
    for (auto [shakeFn, size] : cases) {
        (s->*shakeFn)();
        EXPECT_FLOAT_EQ(s->shakeMagnitude, size);
    }
}

TEST_F(CameraShakeTest, ABigShakeIsAppliedOnSeventyStepsAndReturnsToTheStartRotation) {
    eng::Quat start = eng::Quat::Euler(30, 0, 0);
    cam.SetRotation(start);
    s->BigShake();
    int applied = 0;
    float maxTilt = 0;
    for (int i = 0; i < 100; ++i) {
        float before = s->shakeMagnitude;
        Steps(1);
        // A finished shake keeps its magnitude, so only steps that shrink it are counted. 1.5 *
        // 0.93^69 is about 0.01003 and the 70th step leaves about 0.0093, so a count of 70 puts
        // the cutoff between those two values.
        if (s->shakeMagnitude < before) {
            ++applied;
            EXPECT_NEAR(s->shakeMagnitude, before * 0.93f, 1e-6f);
        }
        maxTilt = std::max(maxTilt, Degrees(cam.Rotation(), start));
    }
    EXPECT_EQ(applied, 70);
    EXPECT_GT(maxTilt, 0.1f);
    // Three equal turns of 1.5 combine to about 1.5 * 1.73 = 2.6 degrees; the factor 1.8 leaves a
    // little room above that.
    EXPECT_LT(maxTilt, 1.5f * 1.8f);  // three axes of at most 1.5 degrees each
    EXPECT_LT(Degrees(cam.Rotation(), start), 1e-4f);
}

TEST_F(CameraShakeTest, AShakeStartedWhileAnotherRunsRestartsFromTheCurrentRotation) {
    s->BigShake();
    Steps(5);
    eng::Quat tilted = cam.Rotation();
    ASSERT_GT(Degrees(tilted, eng::Quat::Identity()), 1e-3f);
    s->MediumShake();
    // The tilt of the running shake becomes the new rest rotation, so the object doesn't return to
    // identity afterwards.
    EXPECT_EQ(s->initialRotation, tilted);
    EXPECT_FLOAT_EQ(s->shakeMagnitude, 0.8f);
    Steps(100);
    EXPECT_LT(Degrees(cam.Rotation(), tilted), 1e-4f);
}

TEST_F(CameraShakeTest, OnlyTheAxesThatAreOnMove) {
    s->shake_x = false;
    s->shake_z = false;
    s->BigShake();
    for (int i = 0; i < 10; ++i) {
        Steps(1);
        Vec3 e = cam.Rotation() * Vec3::Up();
        EXPECT_NEAR(e.x, 0, 1e-5f);  // a turn about y alone keeps up pointing up
        EXPECT_NEAR(e.z, 0, 1e-5f);
    }
}

TEST_F(CameraShakeTest, WithoutAShakeTheStepHoldsTheInitialRotation) {
    cam.SetRotation(eng::Quat::Euler(0, 45, 0));
    Steps(1);
    // The rotation set by hand is lost because no shake call stored it: initialRotation is still
    // identity, and the step writes that back.
    EXPECT_EQ(cam.Rotation(), eng::Quat::Identity());
    s->initialRotation = eng::Quat::Euler(10, 0, 0);
    s->ResetRotation();
    EXPECT_EQ(s->initialRotation, eng::Quat::Identity());
}

TEST_F(CameraShakeTest, AnExternallyManagedShakeIsLeftToItsOwner) {
    s->managedExternally = true;
    cam.SetRotation(eng::Quat::Euler(0, 45, 0));
    s->BigShake();
    Steps(3);
    // Starting a managed shake still sets the magnitude, but the steps neither decay nor apply it.
    // Each decay then needs an ApplyShake call from the owner, here one: 1.5 to 1.395.
    EXPECT_FLOAT_EQ(s->shakeMagnitude, 1.5f);
    EXPECT_EQ(cam.Rotation(), eng::Quat::Euler(0, 45, 0));
    s->ApplyShake();
    EXPECT_FLOAT_EQ(s->shakeMagnitude, 1.5f * 0.93f);
}

TEST_F(CameraShakeTest, TheSameSeedShakesTheSameWay) {
    auto run = [](std::uint64_t seed) {
        // A new world for each run keeps the generator's state from carrying over, so the seed
        // alone decides the result.
        eng::World w;
        w.Rng().Seed(seed);
        GameObject c = w.CreateObject("Cam");
        c.AddComponent<CameraShake>()->BigShake();
        for (int i = 0; i < 10; ++i) w.Frame(kDt);
        return c.Rotation();
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace camera_test
