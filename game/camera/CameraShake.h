#pragma once
#include "engine/math/Quat.h"
#include "engine/scene/Behaviour.h"

// Tilts the camera by small random angles that die away. On its own it restores the rotation
// the shake began from each physics step and shakes on top of it; when the follow camera
// drives it (`managedExternally`), the follow camera sets the rotation and calls ApplyShake.
class CameraShake : public eng::Cloneable<CameraShake, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "CameraShake";

    float shakeMagnitude = 0;  // degrees
    eng::Quat initialRotation = eng::Quat::Identity();
    bool managedExternally = false;
    bool shake_x = true;
    bool shake_y = true;
    bool shake_z = true;
    int duration = 93;  // the magnitude keeps duration / 100 of itself each physics step

    void LittleShake();
    void MediumShake();
    void BigShake();
    void Shake(float magnitude);
    // One step of the shake: random angles on top of the current rotation, then the decay.
    void ApplyShake();
    void ResetRotation();

    void FixedUpdate() override;
};
