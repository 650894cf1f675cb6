// The engine camera's screen mappings and how the main camera is found.
#include <cmath>

#include "CameraFixture.h"

namespace camera_test {

// The first test checks viewport and screen mappings against positions worked out by hand, and the
// second checks how Main picks a camera as cameras are added, disabled and tagged. The fixture's
// 1080 x 1920 screen supplies the aspect ratio.
TEST_F(CameraRigTest, ViewportCornersAndBackAgain) {
    GameObject obj = world.CreateObject("Cam");
    obj.SetPosition({1, 2, 3});
    auto* cam = obj.AddComponent<eng::Camera>();
    // The vertical field of view is 60 degrees, so at depth 10 half the height is 10 * tan 30 =
    // 5.77 and half the width 5.77 * 0.5625 = 3.25.
    float halfH = 10 * std::tan(30.0f * eng::mathf::kDeg2Rad);
    float halfW = halfH * 1080.0f / 1920.0f;
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 10}), {1, 2, 13});
    ExpectNear(cam->ViewportToWorldPoint({0, 0, 10}), {1 - halfW, 2 - halfH, 13});
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {1 + halfW, 2 + halfH, 13});
    // Turned, the mapping turns with it and round-trips through screen pixels.
    obj.SetRotation(eng::Quat::Euler(30, -11, 0));
    Vec3 world_point{4, -1, 20};
    Vec3 screen = cam->WorldToScreenPoint(world_point);
    // The z of the screen point carries the depth, without which a pixel would stand for a whole
    // ray.
    ExpectNear(cam->ScreenToWorldPoint(screen), world_point, 1e-3f);
    EXPECT_GT(screen.z, 0);
}

TEST_F(CameraRigTest, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(eng::Camera::Main(world), nullptr);
    GameObject plain = world.CreateObject("Plain");
    auto* first = plain.AddComponent<eng::Camera>();
    EXPECT_EQ(eng::Camera::Main(world), first);
    first->SetEnabled(false);
    EXPECT_EQ(eng::Camera::Main(world), nullptr);
    first->SetEnabled(true);
    GameObject tagged = world.CreateObject("Main Camera");
    tagged.SetTag("MainCamera");
    auto* main = tagged.AddComponent<eng::Camera>();
    // The tag wins although the untagged camera is older and enabled again.
    EXPECT_EQ(eng::Camera::Main(world), main);
}

}  // namespace camera_test
