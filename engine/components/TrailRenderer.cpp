/*
 * Ages and records trail points once per late update; expiry runs even when emitting is off, so an
 * existing trail still runs out.
 */
#include "engine/components/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

void TrailRenderer::LateUpdate() {
    double now = GameTime().time;
    auto expired = [&](const Point& p) { return now - p.time > time; };
    // Points are appended in time order, so the expired ones sit at the front.
    points_.erase(points_.begin(), std::find_if_not(points_.begin(), points_.end(), expired));
    if (!emitting) return;
    Vec3 here = gameObject().Position();
    bool far = points_.empty() ||
               (here - points_.back().position).SqrMagnitude() >= minVertexDistance * minVertexDistance;
    if (far) points_.push_back({here, now});
}

}  // namespace eng
