#pragma once
#include <cmath>

#include "platform/DrawList.h"

namespace plat::glmath {

// Column-major 4x4 maths for the renderer, on the draw list's plain types.
using Mat = DrawMatrix;

inline Mat Multiply(const Mat& a, const Mat& b) {
    Mat out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[k * 4 + r] * b.m[c * 4 + k];
            out.m[c * 4 + r] = s;
        }
    return out;
}

inline Mat Scale(DrawVec3 s) {
    Mat m;
    m.m[0] = s.x;
    m.m[5] = s.y;
    m.m[10] = s.z;
    return m;
}

inline DrawVec3 Rotate(DrawQuat q, DrawVec3 v) {
    // v + 2w (u x v) + 2 u x (u x v)
    float tx = 2 * (q.y * v.z - q.z * v.y), ty = 2 * (q.z * v.x - q.x * v.z), tz = 2 * (q.x * v.y - q.y * v.x);
    return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
            v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

inline float Dot(DrawVec3 a, DrawVec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline DrawVec3 Cross(DrawVec3 a, DrawVec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline DrawVec3 Sub(DrawVec3 a, DrawVec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline DrawVec3 Add(DrawVec3 a, DrawVec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline DrawVec3 Mul(DrawVec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline DrawVec3 Normalized(DrawVec3 a) {
    float l = std::sqrt(Dot(a, a));
    return l > 1e-8f ? Mul(a, 1.0f / l) : DrawVec3{};
}

inline DrawVec3 TransformPoint(const Mat& m, float x, float y, float z) {
    return {m.m[0] * x + m.m[4] * y + m.m[8] * z + m.m[12], m.m[1] * x + m.m[5] * y + m.m[9] * z + m.m[13],
            m.m[2] * x + m.m[6] * y + m.m[10] * z + m.m[14]};
}

// The engine's camera looks along its +z; GL's eye looks along -z, so the view flips z.
inline Mat View(const DrawCamera& cam) {
    DrawVec3 r = Rotate(cam.rotation, {1, 0, 0}), u = Rotate(cam.rotation, {0, 1, 0}),
             f = Rotate(cam.rotation, {0, 0, 1});
    const DrawVec3& p = cam.position;
    return {{r.x, u.x, -f.x, 0, r.y, u.y, -f.y, 0, r.z, u.z, -f.z, 0, -Dot(r, p), -Dot(u, p), Dot(f, p), 1}};
}

inline Mat Perspective(float fovDegrees, float aspect, float nearZ, float farZ) {
    float f = 1.0f / std::tan(fovDegrees * 3.14159265f / 360.0f);
    Mat m;
    m.m[0] = f / aspect;
    m.m[5] = f;
    m.m[10] = (farZ + nearZ) / (nearZ - farZ);
    m.m[11] = -1;
    m.m[14] = 2 * farZ * nearZ / (nearZ - farZ);
    m.m[15] = 0;
    return m;
}

inline Mat Ortho(float width, float height) {
    Mat m;
    m.m[0] = 2 / width;
    m.m[5] = 2 / height;
    m.m[10] = -1;
    m.m[12] = -1;
    m.m[13] = -1;
    return m;
}

// The matrix for normals: the cofactors of the upper 3x3, signed so a mirror keeps normals
// outward (the length is normalised in the shader).
inline void NormalMatrix(const Mat& a, float out[9]) {
    auto e = [&](int r, int c) { return a.m[c * 4 + r]; };
    float c00 = e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1), c01 = e(1, 2) * e(2, 0) - e(1, 0) * e(2, 2),
          c02 = e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0);
    float c10 = e(0, 2) * e(2, 1) - e(0, 1) * e(2, 2), c11 = e(0, 0) * e(2, 2) - e(0, 2) * e(2, 0),
          c12 = e(0, 1) * e(2, 0) - e(0, 0) * e(2, 1);
    float c20 = e(0, 1) * e(1, 2) - e(0, 2) * e(1, 1), c21 = e(0, 2) * e(1, 0) - e(0, 0) * e(1, 2),
          c22 = e(0, 0) * e(1, 1) - e(0, 1) * e(1, 0);
    float det = e(0, 0) * c00 + e(0, 1) * c01 + e(0, 2) * c02;
    float s = det < 0 ? -1.0f : 1.0f;
    // The inverse transpose is the cofactor matrix over the determinant; written column-major.
    float cof[3][3] = {{c00, c01, c02}, {c10, c11, c12}, {c20, c21, c22}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = cof[r][c] * s;
}

}  // namespace plat::glmath
