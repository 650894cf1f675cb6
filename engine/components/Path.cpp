/*
 * Measures and samples a polyline by walking its segments and adding up their lengths. Each query
 * rebuilds the points through WorldPoints, so moved nodes count at once, at the cost of a new
 * vector per call. ClosestDistance yields a distance that At turns back into a position.
 */
#include "engine/components/Path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

void Path::Bake() {
    std::vector<Vec3> baked;
    for (const GameObject& n : nodes)
        if (n) baked.push_back(n.Position());
    SetPoints(std::move(baked));
}

std::vector<Vec3> Path::WorldPoints() const {
    std::vector<Vec3> out;
    // A non-empty node list wins even if none of its objects is alive; the result is then empty,
    // with no fallback to points.
    if (!nodes.empty()) {
        for (const GameObject& n : nodes)
            if (n) out.push_back(n.Position());
    } else {
        out = points;
    }
    // With two points, closing would only retrace the same segment.
    if (closed && out.size() > 2) out.push_back(out.front());
    return out;
}

float Path::Length() const {
    std::vector<Vec3> pts = WorldPoints();
    float total = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) total += Distance(pts[i - 1], pts[i]);
    return total;
}

Path::Sample Path::At(float distance) const {
    std::vector<Vec3> pts = WorldPoints();
    if (pts.empty()) return {};
    if (pts.size() == 1) return {pts[0], {}};
    float left = std::max(0.0f, distance);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        Vec3 seg = pts[i] - pts[i - 1];
        float len = seg.Magnitude();
        if (len <= 0) continue;
        // The last segment takes any overshoot. With points at 0, 3 and 7 on a line, At(5) leaves
        // 2 for the second segment and lands at 5; At(10) is cut to 7.
        if (left <= len || i + 1 == pts.size())
            return {pts[i - 1] + seg * (std::min(left, len) / len), seg / len};
        left -= len;
    }
    return {pts.back(), {}};  // every segment had no length
}

float Path::ClosestDistance(Vec3 p) const {
    std::vector<Vec3> pts = WorldPoints();
    float best = std::numeric_limits<float>::max();
    float bestAt = 0;
    float walked = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        Vec3 seg = pts[i] - pts[i - 1];
        float len2 = seg.SqrMagnitude();
        // Projects p onto the segment, clamped to its ends; a zero-length segment uses its start,
        // avoiding a division by zero.
        float t = len2 > 0 ? std::clamp((p - pts[i - 1]).Dot(seg) / len2, 0.0f, 1.0f) : 0.0f;
        float d = (pts[i - 1] + seg * t - p).SqrMagnitude();
        float len = std::sqrt(len2);
        if (d < best) {
            best = d;
            bestAt = walked + t * len;
        }
        walked += len;
    }
    return bestAt;
}

}  // namespace eng
