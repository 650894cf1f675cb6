/*
 * Trails a target by easing toward a fixed offset from it, and draws the object back toward a
 * sphere about the world origin. Awake records the default position before it calls SetTarget,
 * because each new target starts from that place; Update then keeps the offset SetTarget stored.
 * Having no target disables the component.
 */
#include "game/camera/CameraFollower.h"

#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/scene/World.h"

namespace {
constexpr float kDefaultFieldOfView = 60.0f;
}  // namespace

float CameraFollower::Zoom() const {
    const eng::Camera* cam = eng::Camera::Main(GetWorld());
    return cam ? cam->fieldOfView : kDefaultFieldOfView;
}

void CameraFollower::SetZoom(float fieldOfView) {
    if (eng::Camera* cam = eng::Camera::Main(GetWorld())) cam->fieldOfView = fieldOfView;
}

void CameraFollower::Awake() {
    _transform = gameObject();
    _defaultPosition = _transform.Position();
    SetTarget(player);
}

void CameraFollower::SetTarget(eng::GameObject target) {
    SetEnabled(static_cast<bool>(target));
    if (!target) return;
    _transform.SetPosition(_defaultPosition);
    player = target;
    _clampedPosition = _transform.Position();
    // The start adds the target's position, so the offset kept is the default place itself.
    startPos = _transform.Position() + target.Position();
    _transform.SetPosition(startPos);
    // With a default place of (0, 5, -10) and a target at (2, 0, 0), the start is (2, 5, -10) and
    // the difference (0, -5, 10). Update subtracts it, which gives the start back.
    difference = target.Position() - _transform.Position();
}

void CameraFollower::ResetToDefaultPosition() { _transform.SetPosition(_defaultPosition); }

void CameraFollower::Update() {
    if (!player) return;
    float f = eng::mathf::Clamp01(lerpFactor * DeltaTime());
    // Clamped to 1 so that a long frame lands on the wanted place instead of passing it.
    eng::Vec3 pos = eng::Lerp(_transform.Position(), player.Position() - difference, f);
    _transform.SetPosition(pos);
    _clampedPosition = pos.Magnitude() > Radius ? pos.Normalized() * Radius : pos;
    _transform.SetPosition(eng::Lerp(pos, _clampedPosition, f));
}
