#include "game/camera/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace {
// Below this size a shake is over and the camera is left alone.
constexpr float kShakeFloor = 0.01f;
}  // namespace

void CameraShake::LittleShake() { Shake(0.3f); }
void CameraShake::MediumShake() { Shake(0.8f); }
void CameraShake::BigShake() { Shake(1.5f); }

void CameraShake::Shake(float magnitude) {
    // A shake asked for while another runs starts again from where the camera points now.
    initialRotation = gameObject().Rotation();
    shakeMagnitude = magnitude;
}

void CameraShake::ApplyShake() {
    if (shakeMagnitude <= kShakeFloor) return;
    eng::Random& rng = GetWorld().Rng();
    float m = shakeMagnitude;
    // Only the axes that shake draw, so turning an axis off does not change the others' draws.
    float ax = shake_x ? rng.Range(-m, m) : 0.0f;
    float ay = shake_y ? rng.Range(-m, m) : 0.0f;
    float az = shake_z ? rng.Range(-m, m) : 0.0f;
    gameObject().Rotate({ax, ay, az});
    shakeMagnitude *= static_cast<float>(duration) / 100.0f;
}

void CameraShake::ResetRotation() { initialRotation = eng::Quat::Identity(); }

void CameraShake::FixedUpdate() {
    if (managedExternally) return;
    gameObject().SetRotation(initialRotation);
    ApplyShake();
}
