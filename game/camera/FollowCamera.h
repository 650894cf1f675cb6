#pragma once
#include <array>

#include "engine/math/Vec3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace eng {
class BoxCollider;
class Camera;
}  // namespace eng

class CameraShake;

// Keeps up to two targets in view from behind and above: each physics step it eases towards
// the targets' centre plus an offset, at least `minDistance` back, pitched down 30 degrees,
// or swings to the fixed three-quarter view of the truck finale (`endView`). The game steers
// it only through its targets, minimum distance, offset, end view and look-at switch.
class FollowCamera : public eng::Cloneable<FollowCamera, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "FollowCamera";

    // The follow camera in use; a destroyed one reads as none.
    static inline eng::Ref<FollowCamera> instance;

    // Settings.
    std::array<eng::GameObject, 2> targets;  // entry 0 is also the look-at reference
    float laziness = 10;
    float minDistance = 10;
    bool useLimits = false;
    bool followTargetsCenter = true;
    bool firstFrameWithoutDamping = true;
    bool isFirstFrame = true;
    bool manageCamShake = false;
    eng::Vec3 generalOffset{0, 0, 0};
    bool endView = false;

    // Working values.
    float timeCount = 0;
    eng::Vec3 center{0, 0, 0};
    float greatestDistance = 1;
    eng::Vec3 whereCameraShouldBe{0, 0, 0};
    float aspectRatio = 1;
    float tanFieldOfView = 0.57735f;  // tan(30 degrees), half of the default 60
    eng::Ref<eng::BoxCollider> limits;
    float screen_up = 0, screen_down = 0, screen_left = 0, screen_right = 0;
    eng::Ref<CameraShake> shakeScript;

    // Recomputes `center` from the targets' bounds (also run at the start of each step).
    void CalculateCenterAndDistance();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void UpdateViewValues();
    void CalculateScreenLimits();
    void ClampCenterToLimits();
    eng::Vec3 TargetPlace() const;
    float LazyFraction(float elapsed) const;
    void FollowEndView(eng::Vec3 from, eng::Vec3 to);
    void FollowNormalView(eng::Vec3 from, eng::Vec3 to);
    void LookAtBlendedCenter();
    eng::Camera* ViewCamera() const;

    bool warnedNoTarget_ = false;
};
