/*
 * Builds shapes as plain lists of triangles, three vertices apiece, with one normal per triangle
 * so that they shade flat. BuildShape picks a builder, and each builder ends in Tri, directly or
 * through QuadFace, handing it a rough outward direction that settles the sign of the normal. The
 * meshes have a unit size: ShapeRatio gives the proportion that even scaling cannot produce,
 * needed for the torus and the capsule, and ShapeScale gives the factors that bring a mesh to the
 * size in its MeshDraw.
 */
#include "platform/desktop/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

constexpr float kPi = 3.14159265358979f;

struct V {
    float x, y, z;
    V operator-(V o) const { return {x - o.x, y - o.y, z - o.z}; }
    V operator+(V o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator*(float s) const { return {x * s, y * s, z * s}; }
};
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// One triangle with its face normal turned to agree with `outward`.
void Tri(std::vector<ShapeVertex>& out, V a, V b, V c, V outward) {
    V n = Cross(b - a, c - a);
    float len = std::sqrt(Dot(n, n));
    if (len < 1e-9f) return;  // a sliver at a pole
    n = n * (1.0f / len);
    // Only the normal is turned. The corners keep their order, so the winding may disagree with
    // it.
    if (Dot(n, outward) < 0) n = n * -1.0f;
    for (V p : {a, b, c}) out.push_back({p.x, p.y, p.z, n.x, n.y, n.z});
}

void QuadFace(std::vector<ShapeVertex>& out, V a, V b, V c, V d, V outward) {
    Tri(out, a, b, c, outward);
    Tri(out, a, c, d, outward);
}

void Cube(std::vector<ShapeVertex>& out) {
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-h, h}) {
            // Puts the face's two free directions on the axes after `axis`, wrapping round: for
            // axis 1, u runs along z and v along x.
            auto P = [&](float u, float v) {
                float c[3];
                c[axis] = side;
                c[(axis + 1) % 3] = u;
                c[(axis + 2) % 3] = v;
                return V{c[0], c[1], c[2]};
            };
            float n[3] = {0, 0, 0};
            n[axis] = side;
            QuadFace(out, P(-h, -h), P(h, -h), P(h, h), P(-h, h), {n[0], n[1], n[2]});
        }
}

void Quad(std::vector<ShapeVertex>& out) {
    // The normal points to -z, although the corners run counter-clockwise seen from +z.
    QuadFace(out, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
}

// A surface of revolution around y through a profile of (radius, height) points, given from
// the top down.
template <class Profile>
void Revolve(std::vector<ShapeVertex>& out, int seg, int bands, Profile profile) {
    for (int i = 0; i < seg; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(seg);
        for (int j = 0; j < bands; ++j) {
            auto [r0, y0] = profile(j);
            auto [r1, y1] = profile(j + 1);
            V p00{r0 * std::cos(a0), y0, r0 * std::sin(a0)}, p01{r0 * std::cos(a1), y0, r0 * std::sin(a1)};
            V p10{r1 * std::cos(a0), y1, r1 * std::sin(a0)}, p11{r1 * std::cos(a1), y1, r1 * std::sin(a1)};
            float am = (a0 + a1) * 0.5f;
            // Profiles run from the top down, so outward is the profile's tangent turned a
            // quarter away from the axis.
            float dr = r1 - r0, dy = y1 - y0;
            // A cone's side runs from (0, 0.5) to (0.5, -0.5), so dr is 0.5 and dy is -1, which
            // gives (cos am, 0.5, sin am): out and up. Its length does not matter, as Tri uses
            // only the sign of a dot product.
            V outward{-dy * std::cos(am), dr, -dy * std::sin(am)};
            // Two profile points that coincide make no surface, as in the straight part of a
            // capsule whose height is 2.
            if (std::fabs(dy) < 1e-6f && std::fabs(dr) < 1e-6f) continue;
            QuadFace(out, p00, p01, p11, p10, outward);
        }
    }
}

void Disc(std::vector<ShapeVertex>& out, int seg, float r, float y, float facing) {
    for (int i = 0; i < seg; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(seg);
        Tri(out, {0, y, 0}, {r * std::cos(a0), y, r * std::sin(a0)}, {r * std::cos(a1), y, r * std::sin(a1)},
            {0, facing, 0});
    }
}

void Sphere(std::vector<ShapeVertex>& out, int seg) {
    int bands = std::max(3, seg / 2);
    Revolve(out, seg, bands, [&](int j) {
        float t = kPi * static_cast<float>(j) / static_cast<float>(bands);  // 0 at the top
        return std::pair{0.5f * std::sin(t), 0.5f * std::cos(t)};
    });
}

// Radius 1; the two half spheres sit at the ends of a straight part, `height` overall.
void Capsule(std::vector<ShapeVertex>& out, int seg, float height) {
    // Each cap takes 1 of the height: height 4 leaves half = 1, and y runs from -2 to 2. At 2 or
    // less the caps meet and form a ball.
    float half = std::max(0.0f, height * 0.5f - 1.0f);
    int capBands = std::max(2, seg / 4);
    // Points capBands and capBands + 1 both have radius 1, at y = half and y = -half. The extra
    // band between them is the straight part.
    Revolve(out, seg, 2 * capBands + 1, [&](int j) {
        if (j <= capBands) {
            float t = 0.5f * kPi * static_cast<float>(j) / static_cast<float>(capBands);
            return std::pair{std::sin(t), half + std::cos(t)};
        }
        float t = 0.5f * kPi * static_cast<float>(j - capBands - 1) / static_cast<float>(capBands);
        return std::pair{std::cos(t), -half - std::sin(t)};
    });
}

void Torus(std::vector<ShapeVertex>& out, int seg, float tube) {
    int sides = std::max(6, seg / 2);
    for (int i = 0; i < seg; ++i)
        for (int j = 0; j < sides; ++j) {
            auto P = [&](int a, int b) {
                float u = 2 * kPi * static_cast<float>(a) / static_cast<float>(seg);
                float v = 2 * kPi * static_cast<float>(b) / static_cast<float>(sides);
                float r = 1.0f + tube * std::cos(v);
                return V{r * std::cos(u), tube * std::sin(v), r * std::sin(u)};
            };
            float um = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(seg);
            V ring{std::cos(um), 0, std::sin(um)};
            V a = P(i, j), b = P(i + 1, j), c = P(i + 1, j + 1), d = P(i, j + 1);
            V centre = (a + b + c + d) * 0.25f;
            // `ring` is the point on the tube's centre line at the middle of this facet, so the
            // difference points out of the tube, also on the side that faces the hole.
            QuadFace(out, a, b, c, d, centre - ring);
        }
}

}  // namespace

// Appends to `out` without clearing it. `ratio` is the tube radius for a torus and the overall
// height for a capsule, both measured in radii; the other shapes ignore it.
void BuildShape(ShapeKind kind, int segments, float ratio, std::vector<ShapeVertex>& out) {
    int seg = std::clamp(segments, 6, 64);
    switch (kind) {
        case ShapeKind::Cube: Cube(out); break;
        case ShapeKind::Quad: Quad(out); break;
        case ShapeKind::Sphere: Sphere(out, seg); break;
        case ShapeKind::Cylinder:
            Revolve(out, seg, 1, [](int j) { return std::pair{0.5f, j == 0 ? 0.5f : -0.5f}; });
            Disc(out, seg, 0.5f, 0.5f, 1);
            Disc(out, seg, 0.5f, -0.5f, -1);
            break;
        case ShapeKind::Cone:
            Revolve(out, seg, 1, [](int j) { return std::pair{j == 0 ? 0.0f : 0.5f, j == 0 ? 0.5f : -0.5f}; });
            Disc(out, seg, 0.5f, -0.5f, -1);
            break;
        case ShapeKind::Torus: Torus(out, seg, ratio); break;
        case ShapeKind::Capsule: Capsule(out, seg, ratio); break;
    }
}

float ShapeRatio(const MeshDraw& d) {
    float r = std::max(d.radius, 1e-4f);
    // Rounding makes nearly equal proportions come out the same: a tube of 0.1 on a radius of 0.3
    // gives 0.33. Capsules go in steps of 0.05 and never below 2, the height of the two caps
    // alone.
    if (d.shape == ShapeKind::Torus) return std::round(d.tubeRadius / r * 100.0f) / 100.0f;
    if (d.shape == ShapeKind::Capsule) return std::round(std::max(d.height / r, 2.0f) * 20.0f) / 20.0f;
    return 0;
}

DrawVec3 ShapeScale(const MeshDraw& d) {
    switch (d.shape) {
        // These meshes are built with a diameter of 1, hence the doubling; the torus and capsule
        // are built with a radius of 1 and take it as it is.
        case ShapeKind::Sphere: return {2 * d.radius, 2 * d.radius, 2 * d.radius};
        case ShapeKind::Cylinder:
        case ShapeKind::Cone: return {2 * d.radius, d.height, 2 * d.radius};
        case ShapeKind::Torus:
        case ShapeKind::Capsule: return {d.radius, d.radius, d.radius};
        default: return {1, 1, 1};
    }
}

}  // namespace plat
