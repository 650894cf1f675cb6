#pragma once
#include <vector>

#include "platform/DrawList.h"

namespace plat {

struct ShapeVertex {
    float px, py, pz;
    float nx, ny, nz;
};

// Flat-shaded triangles of a primitive in its own units, before the draw's size is applied:
// cube and quad 1 x 1 (x 1), sphere of radius 0.5, cylinder and cone of radius 0.5 and height
// 1, torus of ring radius 1 and tube `ratio`, capsule of radius 1 and height `ratio`. Each
// triangle carries its face normal, pointing out of the shape.
void BuildShape(ShapeKind kind, int segments, float ratio, std::vector<ShapeVertex>& out);

// The ratio that picks a torus's or capsule's proportions (0 for the shapes that scale).
float ShapeRatio(const MeshDraw& draw);
// The scale from BuildShape's units to the draw's own sizes, per axis.
DrawVec3 ShapeScale(const MeshDraw& draw);

}  // namespace plat
