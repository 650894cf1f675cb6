#pragma once
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace eng {

class World;

// A perspective view from its object's pose: the object's forward is the view direction.
// The screen it draws to is the device's screen (plat::Services::GetDevice()), so the aspect
// follows the window or phone; a test sets the size on the headless device.
class Camera : public Cloneable<Camera, Component> {
public:
    static constexpr const char* kTypeName = "Camera";
    static constexpr const char* kMainTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The camera tagged "MainCamera" on an active object, else the first enabled camera on an
    // active object; none when the world has no camera.
    static Camera* Main(const World& world);

    // Screen size in pixels, never below 1 x 1.
    static Vec2 ScreenSize();
    // Width over height of the screen.
    float Aspect() const;
    float TanHalfFieldOfView() const;

    // A viewport point (x, y in [0, 1] from the bottom-left corner, z the distance in front of
    // the camera along its forward) as a world point.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // A world point as a viewport point (z = distance in front along the forward; negative
    // behind the camera).
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // The same in pixels, y from the bottom of the screen.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
};

}  // namespace eng
