#pragma once
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "platform/DrawList.h"

namespace eng::drawmath {

// Conversions from engine values to the draw list's plain ones.
inline plat::DrawVec3 ToDraw(Vec3 v) { return {v.x, v.y, v.z}; }
inline plat::DrawVec2 ToDraw(Vec2 v) { return {v.x, v.y}; }
inline plat::DrawQuat ToDraw(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline plat::DrawColor ToDraw(Color c) { return {c.r, c.g, c.b, c.a}; }
inline Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Translation, then rotation, then a scale per axis: the matrix that GameObject's
// TransformPoint applies.
inline plat::DrawMatrix Trs(Vec3 t, Quat r, Vec3 s) {
    Vec3 cx = r * Vec3{s.x, 0, 0}, cy = r * Vec3{0, s.y, 0}, cz = r * Vec3{0, 0, s.z};
    return {{cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1}};
}

// a * b.
inline plat::DrawMatrix Mul(const plat::DrawMatrix& a, const plat::DrawMatrix& b) {
    plat::DrawMatrix out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + r] * b.m[c * 4 + k];
            out.m[c * 4 + r] = sum;
        }
    return out;
}

inline plat::DrawMatrix Local(Vec3 offset, Vec3 scale) { return Trs(offset, Quat::Identity(), scale); }

}  // namespace eng::drawmath
