#pragma once
#include <vector>

#include "engine/components/Material.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Behaviour.h"

namespace eng {

// A ribbon behind a moving object. Each late update it records the object's world position
// (when it moved at least minVertexDistance) and drops points older than `time` seconds.
class TrailRenderer : public Cloneable<TrailRenderer, Behaviour> {
public:
    static constexpr const char* kTypeName = "TrailRenderer";

    struct Point {
        Vec3 position;
        double time = 0;  // game time at which it was recorded
    };

    MaterialRef material;
    float time = 0.5f;  // seconds a point lives
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void SetMaterial(MaterialRef m) { material = std::move(m); }
    void SetWidth(float w) { startWidth = endWidth = w; }
    const std::vector<Point>& Points() const { return points_; }
    // Oldest first; the newest point is the object's latest recorded position.
    void Clear() { points_.clear(); }

    void LateUpdate() override;
    void OnEnable() override { Clear(); }

private:
    std::vector<Point> points_;
};

}  // namespace eng
