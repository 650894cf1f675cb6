/*
 * Box used for overlap and containment tests. Centre and half extents are what is stored; the
 * corners are derived from them on each call, so a change to either field shows at once.
 */
#pragma once
#include <algorithm>

#include "engine/math/Vec3.h"

namespace eng {

// Axis-aligned box kept as centre and half extents.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size

    constexpr Bounds() = default;
    // Takes the full size: 4 wide is stored as extent 2.
    constexpr Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}
    constexpr Vec3 Size() const { return extents * 2.0f; }
    constexpr Vec3 Min() const { return center - extents; }
    constexpr Vec3 Max() const { return center + extents; }
    // Grows per axis to cover the other box as well.
    void Encapsulate(const Bounds& o) {
        // Both corners are read before center changes, because Min and Max depend on it. On one
        // axis, 0..2 with 5..6 gives 0..6: centre 3, extent 3.
        Vec3 lo{std::min(Min().x, o.Min().x), std::min(Min().y, o.Min().y), std::min(Min().z, o.Min().z)};
        Vec3 hi{std::max(Max().x, o.Max().x), std::max(Max().y, o.Max().y), std::max(Max().z, o.Max().z)};
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    constexpr bool Intersects(const Bounds& o) const {
        Vec3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
        // Inclusive, so boxes that only share a face intersect.
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
               a1.z >= b0.z;
    }
    constexpr bool Contains(Vec3 p) const {
        Vec3 a = Min(), b = Max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
};

}  // namespace eng
