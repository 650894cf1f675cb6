#pragma once
#include "engine/math/Vec3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

// A simpler follower kept beside the follow camera: it trails `player` at the offset it had
// when the target was set, and pulls itself back inside a sphere of `Radius` about the origin.
class CameraFollower : public eng::Cloneable<CameraFollower, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "CameraFollower";

    eng::GameObject player;
    float lerpFactor = 0;
    float Radius = 50;
    float ZoomDuration = 0;

    // Working values.
    eng::Vec3 difference{0, 0, 0};
    eng::Vec3 startPos{0, 0, 0};
    eng::Vec3 _clampedPosition{0, 0, 0};
    eng::GameObject _transform;
    eng::Vec3 _defaultPosition{0, 0, 0};

    // The main camera's vertical field of view in degrees (60 when the world has no camera).
    float Zoom() const;
    void SetZoom(float fieldOfView);

    void SetTarget(eng::GameObject target);
    void ResetToDefaultPosition();

    void Awake() override;
    void Update() override;
};
