/*
 * Builds a rotation from a direction, reads Euler angles back, blends rotations and measures the
 * angle between them. Inputs to the blends, the angles and the measurement are expected to be unit
 * length, and built or blended results are normalised before they are returned.
 */
#include "engine/math/Quat.h"

#include <algorithm>

namespace eng {

namespace {
float Wrap360(float deg) {
    // fmod keeps the sign of its input: -450 gives -90, which becomes 270.
    float r = std::fmod(deg, 360.0f);
    return r < 0 ? r + 360.0f : r;
}
}  // namespace

Quat Quat::LookRotation(Vec3 dir, Vec3 up) {
    Vec3 f = dir.Normalized();
    if (f.SqrMagnitude() == 0) return Identity();
    Vec3 r = up.Cross(f).Normalized();
    // dir is parallel to up, so the cross product vanished; the X axis stands in as right.
    if (r.SqrMagnitude() == 0) r = Vec3::Right();
    Vec3 u = f.Cross(r);
    // Rotation matrix with columns r, u, f turned into a quaternion.
    float trace = r.x + u.y + f.z;
    Quat q;
    // Each branch divides by s, four times the component it solves from the diagonal. Picking a
    // large component keeps s well away from zero.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Y * X * Z: pitch from the rotated forward's y, then yaw and roll.
    float sinPitch = 2.0f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin returns NaN.
    sinPitch = std::clamp(sinPitch, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Looking almost straight up or down, yaw and roll turn about the same axis; roll is set to 0
    // and yaw carries the whole turn.
    if (std::fabs(sinPitch) > 0.9999f) {
        yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        roll = 0;
    } else {
        yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        roll = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {Wrap360(pitch * mathf::kRad2Deg), Wrap360(yaw * mathf::kRad2Deg),
            Wrap360(roll * mathf::kRad2Deg)};
}

Quat Nlerp(Quat a, Quat b, float t) {
    t = mathf::Clamp01(t);
    // q and -q are the same rotation; flipping one takes the shorter arc.
    if (a.Dot(b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
           a.w + (b.w - a.w) * t};
    return r.Normalized();
}

Quat Slerp(Quat a, Quat b, float t) {
    t = mathf::Clamp01(t);
    float d = a.Dot(b);
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // Below about 1.8 degrees of theta, sin(theta) nears zero and the division would lose
    // precision.
    if (d > 0.9995f) return Nlerp(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

// Through atan2 rather than acos, so nearly equal rotations still measure precisely.
float Angle(Quat a, Quat b) {
    Quat d = a.Inverse() * b;
    float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // fabs treats d and -d alike, keeping the result within 0 to 180.
    return 2.0f * std::atan2(v, std::fabs(d.w)) * mathf::kRad2Deg;
}

}  // namespace eng
