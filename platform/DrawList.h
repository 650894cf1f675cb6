#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// One frame's picture as plain data. The engine fills it from the scene; a backend draws it.
// Nothing here knows about scene objects, so a new backend reads only this file.
//
// Coordinates: the world is left-handed with x right, y up and z forward (the camera looks
// along its own +z). Screen items are in pixels from the window's bottom-left corner, y up.

struct DrawVec2 {
    float x = 0, y = 0;
};

struct DrawVec3 {
    float x = 0, y = 0, z = 0;
};

struct DrawColor {
    float r = 1, g = 1, b = 1, a = 1;
};

// A rotation as a unit quaternion.
struct DrawQuat {
    float x = 0, y = 0, z = 0, w = 1;
};

// Column-major 4x4 matrix: m[column * 4 + row]; a point p maps to M * (p, 1).
struct DrawMatrix {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

struct DrawCamera {
    DrawVec3 position;
    DrawQuat rotation;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float aspect = 9.0f / 16.0f;  // width over height
};

// One directional light plus ambient, and the colour behind everything.
struct DrawLighting {
    DrawVec3 direction{-0.35f, -0.8f, 0.45f};  // the way the light travels
    DrawColor light{0.85f, 0.82f, 0.78f, 1};
    DrawColor ambient{0.42f, 0.44f, 0.5f, 1};
    DrawColor clear{0.62f, 0.8f, 0.95f, 1};
    float fogStart = 40.0f;  // distance from the camera where far things start to fade
    float fogEnd = 140.0f;
};

// The primitive shapes every mesh is made of. Sizes follow the mesh's fields:
// cube: 1 x 1 x 1 scaled by the matrix; quad: 1 x 1 in the x-y plane, seen from both sides;
// sphere: `radius`; cylinder, cone and capsule: `radius` and `height` along y, centred
// (the cone's point is at the top, the capsule's height includes its caps);
// torus: ring `radius` and `tubeRadius`, lying in the x-z plane.
enum class ShapeKind : std::uint8_t { Cube, Sphere, Cylinder, Cone, Torus, Capsule, Quad };

struct MeshDraw {
    ShapeKind shape = ShapeKind::Cube;
    float radius = 0.5f;
    float height = 1.0f;
    float tubeRadius = 0.15f;
    int segments = 16;
    DrawMatrix world;  // the object's world matrix with the mesh's size folded in
    DrawColor color;
};

// A ribbon through points, facing the camera, of the given width at each point.
struct StripPoint {
    DrawVec3 position;
    float width = 0.1f;
    DrawColor color;
};

struct StripDraw {
    std::uint32_t first = 0;  // into DrawList::stripPoints
    std::uint32_t count = 0;
};

// A square facing the camera.
struct Billboard {
    DrawVec3 position;
    float size = 0.1f;
    DrawColor color;
};

// Where text sits in its box; the order matches the engine's text anchors.
enum class TextAlign : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class FillKind : std::uint8_t { None, Horizontal, Vertical, Radial360 };

// A screen item: a filled quad, or text in a box. Kept in one list so the draw order of the
// UI (later on top) holds across quads and text.
struct UiItem {
    enum class Kind : std::uint8_t { Quad, Text };
    Kind kind = Kind::Quad;
    // Quads: the corners bottom-left, bottom-right, top-right, top-left, in pixels (a rotated
    // or scaled widget keeps its shape). Text: corners[0] is the box's bottom-left and
    // corners[2] its top-right; text is drawn upright.
    DrawVec2 corners[4];
    DrawColor color;
    // Quads only.
    FillKind fill = FillKind::None;
    float fillAmount = 1.0f;
    int fillOrigin = 0;  // horizontal 0 left 1 right; vertical 0 bottom 1 top; radial 0 bottom 1 right 2 top 3 left
    bool fillClockwise = true;
    // Text only: pixels per em, a range of DrawList::chars, and an outline drawn around the
    // glyphs (outlineWidth ems wide; none at width 0 or a clear colour).
    float fontPixels = 40;
    TextAlign align = TextAlign::MiddleCenter;
    bool bold = false;
    DrawColor outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    std::uint32_t textFirst = 0;
    std::uint32_t textCount = 0;
};

// Text placed in the world: laid out in the x-y plane of `world` (x right, y up) in a box of
// boxWidth x boxHeight around the origin (0 x 0 anchors the text at the origin). Text in the
// scene stands on whatever lies behind it, so it has a dark outline unless told otherwise.
struct WorldText {
    DrawMatrix world;
    float emSize = 0.5f;  // local units per em
    float boxWidth = 0;
    float boxHeight = 0;
    TextAlign align = TextAlign::MiddleCenter;
    bool bold = false;
    DrawColor color;
    DrawColor outlineColor{0.08f, 0.08f, 0.12f, 0.85f};
    float outlineWidth = 0.07f;  // ems
    std::uint32_t textFirst = 0;
    std::uint32_t textCount = 0;
};

struct DrawList {
    DrawCamera camera;
    DrawLighting lighting;
    int screenWidth = 1;
    int screenHeight = 1;
    std::vector<MeshDraw> meshes;
    std::vector<StripPoint> stripPoints;
    std::vector<StripDraw> strips;
    std::vector<Billboard> billboards;
    std::vector<WorldText> worldTexts;
    std::vector<UiItem> ui;
    std::string chars;  // the text of every text item, back to back

    // Empties the lists and keeps their memory, so a warm frame allocates nothing.
    void Clear() {
        meshes.clear();
        stripPoints.clear();
        strips.clear();
        billboards.clear();
        worldTexts.clear();
        ui.clear();
        chars.clear();
    }
};

}  // namespace plat
