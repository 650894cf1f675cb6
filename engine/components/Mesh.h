#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {

// A blend shape of a primitive mesh: at weight 100 the shape is scaled and moved by these
// amounts, so the desktop renderer can show a mouth opening without real vertex data.
struct BlendShape {
    std::string name;
    Vec3 scaleAtFull = Vec3::One();
    Vec3 offsetAtFull;
};

// A primitive shape with its size parameters, centred on the object's origin. Shared by the
// renderers that draw it; the desktop game tessellates each kind once.
struct Mesh {
    enum class Shape { Cube, Sphere, Cylinder, Cone, Torus, Capsule, Quad };

    std::string name;
    Shape shape = Shape::Cube;
    Vec3 size = Vec3::One();   // cube and quad extents; the bounding box scale of the others
    float radius = 0.5f;       // sphere, cylinder, cone, capsule; torus ring radius
    float height = 1.0f;       // cylinder, cone, capsule
    float tubeRadius = 0.15f;  // torus
    int segments = 16;         // round shapes
    std::vector<BlendShape> blendShapes;

    static std::shared_ptr<const Mesh> Make(Shape shape, std::string name = {}) {
        Mesh m;
        m.shape = shape;
        m.name = std::move(name);
        return std::make_shared<const Mesh>(std::move(m));
    }
    static std::shared_ptr<const Mesh> Cube(Vec3 size = Vec3::One()) {
        Mesh m;
        m.name = "Cube";
        m.size = size;
        return std::make_shared<const Mesh>(std::move(m));
    }
    static std::shared_ptr<const Mesh> Sphere(float radius = 0.5f) {
        return Round(Shape::Sphere, "Sphere", radius, 1.0f);
    }
    // A round shape: cylinder, cone and capsule by radius and height, torus by ring and tube.
    static std::shared_ptr<const Mesh> Round(Shape shape, std::string name, float radius,
                                             float height, float tubeRadius = 0.15f) {
        Mesh m;
        m.name = std::move(name);
        m.shape = shape;
        m.radius = radius;
        m.height = height;
        m.tubeRadius = tubeRadius;
        return std::make_shared<const Mesh>(std::move(m));
    }
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace eng
