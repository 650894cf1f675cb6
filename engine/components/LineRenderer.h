#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace eng {

// A polyline through its points (world positions unless useWorldSpace is off, then local to
// the object), drawn with a width that runs from startWidth to endWidth.
class LineRenderer : public Cloneable<LineRenderer, Component> {
public:
    static constexpr const char* kTypeName = "LineRenderer";

    std::vector<Vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Color::White();
    bool useWorldSpace = true;

    int PositionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int n) { points.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
    // Writing past the end grows the line, so "set point 0 and point 1" works on a fresh one.
    void SetPosition(int index, Vec3 p) {
        if (index < 0) return;
        if (index >= PositionCount()) SetPositionCount(index + 1);
        points[index] = p;
    }
    Vec3 GetPosition(int index) const {
        return index >= 0 && index < PositionCount() ? points[index] : Vec3{};
    }
    void SetWidth(float w) { startWidth = endWidth = w; }
};

}  // namespace eng
