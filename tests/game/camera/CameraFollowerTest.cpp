// The simpler follower: its start offset, the two blends each frame and the sphere clamp.
#include "engine/camera/Camera.h"
#include "game/camera/CameraFollower.h"

#include "CameraFixture.h"

namespace camera_test {

class CameraFollowerTest : public CameraRigTest {
protected:
    GameObject cam;
    CameraFollower* f = nullptr;
    // A camera at (0, 5, -10) following the player from (3, 0, 0).
    void Build(float radius = 50) {
        player.SetPosition({3, 0, 0});
        cam = world.CreateObject("Main Camera");
        cam.SetPosition({0, 5, -10});
        cam.SetActive(false);
        f = cam.AddComponent<CameraFollower>();
        f->player = player;
        f->lerpFactor = 5;  // f = 0.1 at 0.02 s frames
        f->Radius = radius;
        cam.SetActive(true);
    }
};

TEST_F(CameraFollowerTest, SettingTheTargetAddsItsPositionToTheDefaultPlace) {
    Build();
    ExpectNear(f->_defaultPosition, {0, 5, -10});
    ExpectNear(f->startPos, {3, 5, -10});
    ExpectNear(cam.Position(), {3, 5, -10});
    ExpectNear(f->difference, {0, -5, 10});
    ExpectNear(f->_clampedPosition, {0, 5, -10});
    EXPECT_TRUE(f->Enabled());
    f->ResetToDefaultPosition();
    ExpectNear(cam.Position(), {0, 5, -10});
}

TEST_F(CameraFollowerTest, EachFrameBlendsTowardsThePlayerLessTheDifference) {
    Build();
    player.SetPosition({3, 0, 20});
    world.Frame(kDt);
    // A tenth of the way from z -10 to 10; inside the sphere the second blend changes nothing.
    ExpectNear(cam.Position(), {3, 5, -8});
    ExpectNear(f->_clampedPosition, {3, 5, -8});
}

TEST_F(CameraFollowerTest, OutsideTheSphereTheSecondBlendPullsTowardsItsSurface) {
    Build(5);
    // The first frame: towards (3, 5, -10) (already there), then a tenth towards the sphere.
    Vec3 p{3, 5, -10};
    Vec3 onSphere = p.Normalized() * 5;
    world.Frame(kDt);
    ExpectNear(f->_clampedPosition, onSphere);
    ExpectNear(cam.Position(), eng::Lerp(p, onSphere, 0.1f));
}

TEST_F(CameraFollowerTest, NoTargetDisablesTheFollower) {
    Build();
    f->SetTarget({});
    EXPECT_FALSE(f->Enabled());
    Vec3 before = cam.Position();
    world.Frame(kDt);
    ExpectNear(cam.Position(), before);
    f->SetTarget(player);
    EXPECT_TRUE(f->Enabled());
}

TEST_F(CameraFollowerTest, ZoomIsTheMainCamerasFieldOfView) {
    Build();
    EXPECT_FLOAT_EQ(f->Zoom(), 60);  // no camera in the world yet
    GameObject main = content::BuildCameraRig(world);
    f->SetZoom(40);
    EXPECT_FLOAT_EQ(main.GetComponent<eng::Camera>()->fieldOfView, 40);
    EXPECT_FLOAT_EQ(f->Zoom(), 40);
}

}  // namespace camera_test
