#pragma once
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"

namespace eng {

// Unit quaternion for rotations. Euler angles are in degrees and applied z, then x, then y
// (roll, pitch, yaw), the usual convention of mobile game engines.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {0, 0, 0, 1}; }
    constexpr bool operator==(const Quat&) const = default;

    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 n = axis.Normalized();
        float h = degrees * mathf::kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    static Quat Euler(float pitchX, float yawY, float rollZ) {
        return AngleAxis(yawY, Vec3::Up()) * AngleAxis(pitchX, Vec3::Right()) *
               AngleAxis(rollZ, Vec3::Forward());
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // Rotation whose forward is dir and whose up is as close to up as possible.
    static Quat LookRotation(Vec3 dir, Vec3 up = Vec3::Up());

    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = u.Cross(v) * 2.0f;
        return v + t * w + u.Cross(t);
    }
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    constexpr float Dot(Quat q) const { return x * q.x + y * q.y + z * q.z + w * q.w; }
    Quat Normalized() const {
        float m = std::sqrt(Dot(*this));
        return m > 1e-8f ? Quat{x / m, y / m, z / m, w / m} : Identity();
    }
    // Euler angles in degrees, each in [0, 360), inverse of Euler().
    Vec3 EulerAngles() const;
};

// Normalised linear blend of two rotations along the shorter arc; t is clamped to [0, 1].
Quat Nlerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
float Angle(Quat a, Quat b);

}  // namespace eng
