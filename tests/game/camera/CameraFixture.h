#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "content/camera/CameraRigPrefab.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "game/camera/CameraShake.h"
#include "game/camera/FollowCamera.h"
#include "game/state/GameConstants.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessDevice.h"

namespace camera_test {

using eng::GameObject;
using eng::Vec3;
constexpr float kDt = 0.02f;  // one frame, one physics step

inline void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The angle between two rotations in degrees, precise near zero (an arc cosine is not).
inline float Degrees(eng::Quat a, eng::Quat b) {
    eng::Quat d = a.Inverse() * b;
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * std::atan2(v, std::fabs(d.w)) * eng::mathf::kRad2Deg;
}

// A world on a portrait phone screen, with the camera rig and a player-like target carrying a
// unit box collider.
class CameraRigTest : public ::testing::Test {
protected:
    plat::HeadlessDevice device;
    eng::World world;
    GameObject rig, player;
    FollowCamera* follow = nullptr;
    CameraShake* shake = nullptr;

    void SetUp() override {
        device.SetScreenSize(1080, 1920);
        plat::Services::SetDevice(&device);
        GameConstants::ClearInstance();
        player = MakeTarget("Player", {0, 0, 0});
    }
    void TearDown() override {
        plat::Services::SetDevice(nullptr);
        GameConstants::ClearInstance();
    }

    GameObject MakeTarget(const char* name, Vec3 at) {
        GameObject t = world.CreateObject(name);
        t.SetPosition(at);
        t.AddComponent<eng::BoxCollider>();
        return t;
    }
    // The rig as the run uses it: both targets on the player, distance 6, offset (0, 11, -9).
    void BuildRig(const content::CameraRigSettings& settings = {}) {
        rig = content::BuildCameraRig(world, settings);
        follow = rig.GetComponent<FollowCamera>();
        shake = rig.GetComponent<CameraShake>();
        follow->targets = {player, player};
        follow->minDistance = 6;
        follow->generalOffset = {0, 11, -9};
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kDt);
    }
};

}  // namespace camera_test
