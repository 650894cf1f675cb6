/*
 * Converts points between world space, viewport space and screen pixels for a perspective view.
 * Both directions use the same half height and half width of the view at a given depth, so one
 * undoes the other. The pixel functions only scale the viewport ones by a screen size that is read
 * anew on each call.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace eng {

namespace {
// Depths closer than this are treated as this, so a point at the camera does not divide by 0.
constexpr float kMinDepth = 1e-5f;
}  // namespace

Camera* Camera::Main(const World& world) {
    Camera* firstEnabled = nullptr;
    for (Camera* cam : world.FindObjectsOfType<Camera>()) {
        if (!cam->Enabled()) continue;
        if (cam->gameObject().CompareTag(kMainTag)) return cam;
        if (!firstEnabled) firstEnabled = cam;
    }
    return firstEnabled;
}

Vec2 Camera::ScreenSize() {
    const plat::Device& device = plat::Services::GetDevice();
    // The lower bound of 1 keeps Aspect and ScreenToWorldPoint from dividing by zero.
    return {static_cast<float>(std::max(device.ScreenWidth(), 1)),
            static_cast<float>(std::max(device.ScreenHeight(), 1))};
}

float Camera::Aspect() const {
    Vec2 s = ScreenSize();
    return s.x / s.y;
}

float Camera::TanHalfFieldOfView() const {
    return std::tan(fieldOfView * 0.5f * mathf::kDeg2Rad);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    GameObject obj = gameObject();
    float halfHeight = viewport.z * TanHalfFieldOfView();
    float halfWidth = halfHeight * Aspect();
    // Moves 0..1 to -1..1 around the view axis. At 60 degrees and z = 10 the half height is about
    // 5.77, so y = 1 gives 5.77 and y = 0.5 gives 0.
    Vec3 local{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight,
               viewport.z};
    return obj.Position() + obj.Rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    GameObject obj = gameObject();
    Vec3 local = obj.Rotation().Inverse() * (world - obj.Position());
    // The clamp serves the divisions alone; the returned z is the true depth.
    float depth = std::fabs(local.z) < kMinDepth ? kMinDepth : local.z;
    float halfHeight = depth * TanHalfFieldOfView();
    float halfWidth = halfHeight * Aspect();
    return {(local.x / halfWidth + 1.0f) * 0.5f, (local.y / halfHeight + 1.0f) * 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    Vec2 s = ScreenSize();
    return {v.x * s.x, v.y * s.y, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 s = ScreenSize();
    return ViewportToWorldPoint({screen.x / s.x, screen.y / s.y, screen.z});
}

}  // namespace eng
