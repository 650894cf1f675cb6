/*
 * Moves the camera after its targets on each physics step. FixedUpdate finds the centre of the
 * targets' bounds, derives the wanted place from it, and eases there in the running or the end
 * view; the look-at and the shake come last because they work on the rotation just set. The centre
 * and the view values are shared fields, refreshed at the start of the step before TargetPlace
 * reads them. Start settles beforehand whether limits apply and whether this class drives the
 * shake.
 */
#include "game/camera/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/camera/CameraShake.h"
#include "game/state/GameConstants.h"

namespace {
constexpr float kDefaultFieldOfView = 60.0f;
constexpr float kRunPitch = 30.0f;
constexpr float kEndPitch = 35.0f;
constexpr float kEndYaw = -11.0f;
constexpr float kEndViewX = 10.0f;
}  // namespace

// --- Life events ---------------------------------------------------------------------------

void FollowCamera::Awake() { instance = this; }

// Enabling a camera makes it the shared instance again, so the one enabled last is the one in use.
void FollowCamera::OnEnable() { instance = this; }

void FollowCamera::OnDestroy() {
    // Keep the class-wide value from naming a world that is about to go away.
    if (instance.Get() == this) instance = nullptr;
}

void FollowCamera::Start() {
    CalculateScreenLimits();
    if (useLimits) {
        limits = gameObject().GetComponent<eng::BoxCollider>();
        if (!limits) {
            eng::Log::Warning("FollowCamera: useLimits is on but the camera has no BoxCollider; "
                              "add one to the camera object to bound the view. Limits are off.");
            useLimits = false;
        }
    }
    shakeScript = gameObject().GetComponent<CameraShake>();
    manageCamShake = followTargetsCenter && shakeScript && shakeScript->Enabled();
    // Stops CameraShake's own FixedUpdate, which would otherwise put back its stored rotation and
    // apply a second shake in the same step.
    if (manageCamShake) shakeScript->managedExternally = true;
}

// --- Centre and screen limits --------------------------------------------------------------

eng::Camera* FollowCamera::ViewCamera() const {
    return gameObject().GetComponent<eng::Camera>();
}

void FollowCamera::UpdateViewValues() {
    eng::Vec2 screen = eng::Camera::ScreenSize();
    aspectRatio = screen.x / screen.y;
    const eng::Camera* cam = ViewCamera();
    float fov = cam ? cam->fieldOfView : kDefaultFieldOfView;
    // Half the view's height at distance 1. A field of view of 60 degrees gives tan(30), about
    // 0.577, so at distance 10 the view reaches 5.77 above and below its middle.
    tanFieldOfView = std::tan(fov * 0.5f * eng::mathf::kDeg2Rad);
}

void FollowCamera::CalculateScreenLimits() {
    UpdateViewValues();
    // The corners are taken at the centre's distance from the camera.
    eng::GameObject self = gameObject();
    const eng::Camera* cam = ViewCamera();
    // Kept at the near plane or beyond, so the corners do not fall together into one point when
    // the centre is at the camera's own position.
    float depth = std::max(eng::Distance(self.Position(), center), cam ? cam->nearClipPlane : 0.3f);
    eng::Vec3 bottomLeft, topRight;
    if (cam) {
        bottomLeft = cam->ViewportToWorldPoint({0, 0, depth});
        topRight = cam->ViewportToWorldPoint({1, 1, depth});
    } else {  // the same view with the default field of view
        float halfHeight = depth * tanFieldOfView;
        eng::Vec3 half = self.Right() * (halfHeight * aspectRatio) + self.Up() * halfHeight;
        eng::Vec3 ahead = self.Position() + self.Forward() * depth;
        bottomLeft = ahead - half;
        topRight = ahead + half;
    }
    // `screen_up` takes the y of the lower corner and `screen_down` that of the upper one, so the
    // view's height is `screen_down - screen_up`, as ClampCenterToLimits computes it.
    screen_up = bottomLeft.y;
    screen_down = topRight.y;
    screen_left = bottomLeft.x;
    screen_right = topRight.x;
}

void FollowCamera::CalculateCenterAndDistance() {
    UpdateViewValues();

    // Warns once per camera, and only when both targets are missing; this runs on each physics
    // step and would otherwise flood the log.
    if (!targets[0] && !targets[1] && !warnedNoTarget_) {
        eng::Log::Warning("FollowCamera: no target declared; set targets[0] and targets[1] to "
                          "the objects to follow.");
        warnedNoTarget_ = true;
    }
    // A missing target 0 reads as the origin, which is where the bounds then start.
    eng::Bounds bounds(targets[0].Position(), eng::Vec3::Zero());
    // A target without a collider does not widen the bounds, though target 0's position is in them
    // from the start.
    for (const eng::GameObject& target : targets) {
        if (!target) continue;
        if (const auto* col = target.GetComponent<eng::Collider>()) bounds.Encapsulate(col->Bounds());
    }
    greatestDistance = 1;
    center = bounds.center;
    if (useLimits && limits) ClampCenterToLimits();
}

// Needs `center` already set, since the screen limits are measured at its distance. For a box from
// x -10 to 10 and a view 6 wide, the centre is held between -7 and 7, so the view's edges stop at
// the box's.
void FollowCamera::ClampCenterToLimits() {
    CalculateScreenLimits();
    eng::Bounds box = limits->Bounds();
    float halfViewW = (screen_right - screen_left) / 2;
    float halfViewH = (screen_down - screen_up) / 2;
    float halfW = box.Size().x / 2, halfH = box.Size().y / 2;
    center.x = eng::mathf::Clamp(center.x, box.center.x - halfW + halfViewW,
                                 box.center.x + halfW - halfViewW);
    center.y = eng::mathf::Clamp(center.y, box.center.y - halfH + halfViewH,
                                 box.center.y + halfH - halfViewH);
}

// --- Follow step ---------------------------------------------------------------------------

eng::Vec3 FollowCamera::TargetPlace() const {
    // The distance at which the spread fits the view's width. With a greatest distance of 1, an
    // aspect ratio of 0.5 and a 60 degree view it is about 1.73, so any larger `minDistance`
    // decides.
    float spread = greatestDistance * 0.5f / aspectRatio / tanFieldOfView;
    return {center.x + generalOffset.x, center.y + generalOffset.y,
            center.z - std::max(minDistance, spread) + generalOffset.z};
}

void FollowCamera::FixedUpdate() {
    CalculateCenterAndDistance();
    eng::Vec3 w = TargetPlace();
    // The jump comes before the position is read, so easing on the first step starts from the
    // wanted place and not from where the scene put the camera.
    if (isFirstFrame && firstFrameWithoutDamping) gameObject().SetPosition(w);
    isFirstFrame = false;
    eng::Vec3 p = gameObject().Position();
    // Any value but 1 keeps the wanted x at 0. The end view replaces x with its own value either
    // way.
    if (GameConstants::Instance().moveCamera != 1) w.x = 0;
    whereCameraShouldBe = w;
    if (endView) FollowEndView(p, w);
    else FollowNormalView(p, w);
    if (followTargetsCenter) LookAtBlendedCenter();
    if (manageCamShake && shakeScript) shakeScript->ApplyShake();
}

// A laziness of 0 (or below) means no lag at all: the camera snaps to its place. Dividing by
// it would give 0 / 0 on the end view's first step, and a NaN position never recovers.
float FollowCamera::LazyFraction(float elapsed) const {
    if (!(laziness > 0)) return 1;
    return eng::mathf::Clamp01(elapsed / laziness);
}

// `timeCount` is read before it grows, so with a positive laziness and a count of 0 the first step
// turns the camera but does not move it. The fraction then rises with time and reaches 1 after
// `laziness` seconds.
void FollowCamera::FollowEndView(eng::Vec3 from, eng::Vec3 to) {
    to.x = kEndViewX;
    whereCameraShouldBe = to;
    gameObject().SetRotation(eng::Quat::Euler(kEndPitch, kEndYaw, 0));
    float a = LazyFraction(timeCount);
    gameObject().SetPosition(eng::Lerp(from, to, a));
    timeCount += DeltaTime();
}

void FollowCamera::FollowNormalView(eng::Vec3 from, eng::Vec3 to) {
    gameObject().SetRotation(eng::Quat::Euler(kRunPitch, 0, 0));
    // Passing 1 makes the fraction the same on each step, whatever the step's length. A laziness
    // of 4 gives 0.25, so y and z close a quarter of the remaining gap each time.
    float a = LazyFraction(1);
    // The x is not eased from the current place: it is always the fraction a of the target x.
    gameObject().SetPosition({a * to.x, from.y + a * (to.y - from.y), from.z + a * (to.z - from.z)});
}

// Replaces the pitch and yaw set by the follow step. The blend uses the time FollowEndView counts:
// at 0 the camera looks at x 0 and target 0's y and z, and from one second on at the centre.
void FollowCamera::LookAtBlendedCenter() {
    float b = eng::mathf::Clamp01(timeCount);
    eng::Vec3 t0 = targets[0].Position();
    gameObject().LookAt({b * center.x, t0.y + b * (center.y - t0.y), t0.z + b * (center.z - t0.z)});
}
