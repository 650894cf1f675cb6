// Walking the character with the on-screen joystick, and the camera following it.
#include <cmath>

#include "engine/components/Animator.h"
#include "engine/math/Mathf.h"
#include "tests/game/idle/IdleArea.h"

namespace idle_test {
namespace {

class IdleWalk : public IdleArea {
protected:
    // Where the character stands on the ground (its body settles a hair as it rests there).
    static void ExpectSamePlace(eng::Vec3 a, eng::Vec3 b) {
        EXPECT_FLOAT_EQ(a.x, b.x);
        EXPECT_FLOAT_EQ(a.z, b.z);
        EXPECT_NEAR(a.y, b.y, 0.01f);
    }
    float Yaw() { return Character().LocalEulerAngles().y; }
    float Walk() { return Character().Child(0).GetComponent<eng::Animator>()->GetFloat("Walk"); }
    // Holds the stick pushed by (h, v) of its radius for `seconds`.
    void Push(float h, float v, float seconds) {
        finger = kStick;
        Frames(1);
        finger = kStick + eng::Vec2{h * kStickPx, v * kStickPx};
        RunFor(seconds);
    }
    void Release() {
        finger.reset();
        Frames(2);
    }
};

TEST_F(IdleWalk, TheCharacterStandsStillUntilTheStickIsTouched) {
    Visit();
    const eng::Vec3 start = Character().Position();
    RunFor(0.5f);
    ExpectSamePlace(Character().Position(), start);
    EXPECT_FLOAT_EQ(Walk(), -0.1f);
}

// Pushed up the character walks along +z at full speed; pushed sideways it turns first and
// walks slower while still turned away.
TEST_F(IdleWalk, TheStickTurnsAndWalksTheCharacter) {
    struct Case {
        std::string name;
        float h, v;
        float yaw;     // heading reached
        eng::Vec3 dir; // main direction of travel
    };
    const Case cases[] = {
        {"up", 0, 1, 0, {0, 0, 1}},
        {"right", 1, 0, 90, {1, 0, 0}},
        {"left", -1, 0, 270, {-1, 0, 0}},
        {"half up", 0, 0.5f, 0, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Visit();
        const eng::Vec3 start = Character().Position();
        Push(c.h, c.v, 0.6f);
        const eng::Vec3 moved = Character().Position() - start;
        EXPECT_NEAR(eng::mathf::DeltaAngle(Yaw(), c.yaw), 0, 1.0f);
        EXPECT_GT(moved.Dot(c.dir), 0.5f);
        EXPECT_NEAR(moved.y, 0, 0.01f);
        EXPECT_GT(Walk(), 0);
        Release();
        EXPECT_FLOAT_EQ(Walk(), -0.1f);
    }
}

TEST_F(IdleWalk, FacingTheStickWalksAtFullSpeed) {
    Visit();
    Push(0, 1, 0.5f);
    EXPECT_NEAR(Walk(), 20, 1e-3f) << "playerSpeed at full deflection";
    const float z = Character().Position().z;
    Frames(6);
    EXPECT_NEAR(Character().Position().z - z, 20 * 6 * kFrame, 1e-3f);
    Push(0, 0.5f, 0.2f);
    EXPECT_NEAR(Walk(), 10, 1e-3f) << "half deflection, half speed";
}

TEST_F(IdleWalk, ATurnOfMoreThanAQuarterStartsWithoutMoving) {
    Visit();
    const eng::Vec3 start = Character().Position();
    finger = kStick;
    Frames(1);
    finger = kStick + eng::Vec2{0, -kStickPx};  // straight back
    Frames(1);
    EXPECT_FLOAT_EQ(Walk(), 0);
    ExpectSamePlace(Character().Position(), start);
}

TEST_F(IdleWalk, TheBorderKeepsTheCharacterOnTheGround) {
    struct Case {
        std::string name;
        float h, v;
    };
    for (const Case& c : {Case{"left", -1, 0}, Case{"right", 1, 0}, Case{"up", 0, 1}}) {
        SCOPED_TRACE(c.name);
        Visit();
        Push(c.h, c.v, 3);
        const eng::Vec3 p = Character().Position();
        // The border's inner face is 17 from the middle; the last frame or two of walking
        // since the physics step may reach past it, never through.
        EXPECT_LE(std::fabs(p.x), 17.2f);
        EXPECT_LE(std::fabs(p.z), 17.2f);
        EXPECT_GT(std::fabs(p.x) + std::fabs(p.z), 14) << "it walked up to the edge";
        EXPECT_NEAR(p.y, 0, 0.01f) << "and does not fall";
        Release();
    }
}

TEST_F(IdleWalk, TheCameraFollowsTheCharacter) {
    Visit();
    const eng::Vec3 cam = Manager()->gameObject().GetWorld()->Find("Main Camera").Position();
    const eng::Vec3 offset = cam - Character().Position();
    Push(1, 0, 1.0f);
    Release();
    RunFor(2);
    const eng::Vec3 now = world.Find("Main Camera").Position() - Character().Position();
    EXPECT_NEAR(now.x, offset.x, 0.05f);
    EXPECT_NEAR(now.z, offset.z, 0.05f);
    EXPECT_GT(Character().Position().x, 3);
}

}  // namespace
}  // namespace idle_test
