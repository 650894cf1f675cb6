#pragma once
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace eng {

// A polyline through world points. When `nodes` is set the path runs through those objects'
// current world positions instead, so a path built from a level's marker transforms moves
// with the level and stays right on a template copy.
class Path : public Cloneable<Path, Component> {
public:
    static constexpr const char* kTypeName = "Path";

    struct Sample {
        Vec3 position;
        Vec3 direction;  // unit tangent; zero on a path with no length
    };

    std::vector<Vec3> points;
    std::vector<GameObject> nodes;  // preferred over points when any is set
    bool closed = false;            // the last point joins the first

    void SetPoints(std::vector<Vec3> p) { points = std::move(p); nodes.clear(); }
    void SetNodes(std::vector<GameObject> n) { nodes = std::move(n); }
    // Copies the nodes' current world positions into points, and drops the nodes.
    void Bake();

    // World points in order (live nodes only when nodes are set), closing point included.
    std::vector<Vec3> WorldPoints() const;
    float Length() const;
    // Position and direction at a distance along the path, clamped to [0, Length()].
    Sample At(float distance) const;
    // Distance along the path of the point closest to p.
    float ClosestDistance(Vec3 p) const;
};

}  // namespace eng
