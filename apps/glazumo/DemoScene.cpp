/*
 * Fills a world once with a fixed scene; nothing here runs per frame. BuildDemoScene places the
 * camera, the solid shapes, the 3D text, the particles and the line, then calls BuildUi for the
 * canvas. Shape and Round make the lit objects, while Widget and Label make the flat ones, and the
 * world holds what they create.
 */
#include "apps/glazumo/DemoScene.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/components/LineRenderer.h"
#include "engine/components/MeshRenderer.h"
#include "engine/components/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"

namespace glz {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Mesh;
using eng::Vec2;
using eng::Vec3;

// The name serves both the object and its material, and the angles are in degrees, with no turn by
// default.
GameObject Shape(eng::World& w, const char* name, std::shared_ptr<const Mesh> mesh, Vec3 at, Color c,
                 Vec3 euler = {}) {
    GameObject o = w.CreateObject(name);
    o.SetPosition(at);
    o.SetRotation(eng::Quat::Euler(euler));
    auto* r = o.AddComponent<eng::MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetMaterial(eng::Material::Make(name, c));
    return o;
}

// Fills in the same fields whatever the shape is; the tube radius has a default because just the
// torus passes its own.
std::shared_ptr<const Mesh> Round(Mesh::Shape s, float radius, float height, float tube = 0.15f) {
    Mesh m;
    m.shape = s;
    m.radius = radius;
    m.height = height;
    m.tubeRadius = tube;
    m.segments = 24;
    return std::make_shared<const Mesh>(m);
}

// Both anchors sit on one point of the parent, so sizeDelta is the widget's full size rather than
// an addition to a stretched one. Anchor y runs from 0 at the bottom to 1 at the top, which is why
// widgets hung from the top have a negative y offset. The world is taken from the parent, which
// must therefore be a live object.
GameObject Widget(GameObject parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject o = parent.GetWorld()->CreateObject(name, parent);
    auto* rt = o.AddComponent<eng::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return o;
}

// Returns the component so that a caller can set what the parameters leave out, as the cash label
// does with bold.
eng::Text* Label(GameObject parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, const char* text,
                 int fontSize, Color color, eng::TextAnchor align = eng::TextAnchor::MiddleCenter) {
    auto* t = Widget(parent, name, anchor, pos, size).AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    return t;
}

// Labels made with the bar or the panel as parent are placed relative to it, so moving either one
// carries its contents along.
void BuildUi(eng::World& w) {
    GameObject canvas = w.CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>();

    auto* bar = Widget(canvas, "Top Bar", {0.5f, 1}, {0, -110}, {1000, 160}).AddComponent<eng::Image>();
    bar->color = {1, 1, 1, 0.85f};
    Label(bar->gameObject(), "Level", {0.5f, 0.5f}, {0, 0}, {900, 140}, "LEVEL 1", 90, {0.25f, 0.2f, 0.35f});
    Label(canvas, "Cash", {1, 1}, {-170, -260}, {300, 90}, "$120", 70, {0.15f, 0.55f, 0.2f},
          eng::TextAnchor::MiddleRight)->bold = true;

    auto* ring = Widget(canvas, "Magnet Fill", {0, 1}, {130, -280}, {140, 140}).AddComponent<eng::Image>();
    ring->color = {0.95f, 0.35f, 0.4f};
    ring->fillMethod = eng::Image::FillMethod::Radial360;
    // 0.7 of the full circle is an arc of 252 degrees.
    ring->SetFillAmount(0.7f);

    auto* panel = Widget(canvas, "Panel", {0.5f, 0}, {0, 330}, {900, 420}).AddComponent<eng::Image>();
    panel->color = {0.2f, 0.18f, 0.3f, 0.8f};
    Label(panel->gameObject(), "Title", {0.5f, 1}, {0, -70}, {820, 100}, "Glazumo", 80, Color::White());
    Label(panel->gameObject(), "Body", {0.5f, 0.5f}, {0, -30}, {820, 160},
          "Swipe to steer. Collect cones, stack scoops and reach the finish!", 44, {0.95f, 0.9f, 1.0f});
    auto* progress = Widget(panel->gameObject(), "Progress", {0.5f, 0}, {0, 60}, {760, 36}).AddComponent<eng::Image>();
    progress->color = {1.0f, 0.8f, 0.25f};
    progress->fillMethod = eng::Image::FillMethod::Horizontal;
    // 0.6 of the 760 wide strip fills 456 units.
    progress->SetFillAmount(0.6f);
}

}  // namespace

void BuildDemoScene(eng::World& w) {
    GameObject cam = w.CreateObject("Main Camera");
    cam.SetTag(eng::Camera::kMainTag);
    cam.AddComponent<eng::Camera>();
    cam.SetPosition({0, 7, -9});
    // Tilted down 30 degrees from a height of 7, the view's centre line meets the floor about 12.1
    // units ahead, near z = 3, among the shapes.
    cam.SetRotation(eng::Quat::Euler(30, 0, 0));

    // The slab is 0.2 thick and centred at -0.1, so its top is at y = 0 and the other heights can
    // be counted from there. It reaches from z = -10 to 50.
    Shape(w, "Floor", Mesh::Cube({8, 0.2f, 60}), {0, -0.1f, 20}, {0.98f, 0.75f, 0.82f});
    // Rails come in pairs: i % 2 picks the side and the integer division i / 2 the row, giving z =
    // 2, 2, 7, 7, 12, 12. Dividing as floats would stagger the two sides.
    for (int i = 0; i < 6; ++i)
        Shape(w, "Rail", Mesh::Cube({0.3f, 0.4f, 4}), {i % 2 ? 4.2f : -4.2f, 0.2f, 2.0f + 5.0f * (i / 2)},
              {1, 1, 1});
    // Turned upside down to hold the scoop. It stands from y = 0 to 1.4, and the scoop's lowest
    // point at 0.95 sinks into it.
    Shape(w, "Cone", Round(Mesh::Shape::Cone, 0.5f, 1.4f), {-2, 0.7f, 2}, {0.93f, 0.7f, 0.4f}, {180, 0, 0});
    Shape(w, "Scoop", Round(Mesh::Shape::Sphere, 0.55f, 1), {-2, 1.5f, 2}, {0.55f, 0.85f, 0.6f});
    Shape(w, "Donut", Round(Mesh::Shape::Torus, 0.6f, 1, 0.25f), {0, 0.4f, 3}, {0.9f, 0.45f, 0.6f}, {20, 0, 0});
    Shape(w, "Pillar", Round(Mesh::Shape::Cylinder, 0.4f, 1.6f), {2, 0.8f, 2}, {0.45f, 0.6f, 0.95f});
    Shape(w, "Capsule", Round(Mesh::Shape::Capsule, 0.35f, 1.4f), {2.5f, 0.7f, 6}, {0.95f, 0.85f, 0.35f});
    Shape(w, "Crate", Mesh::Cube(), {-2.5f, 0.5f, 7}, {0.6f, 0.4f, 0.3f}, {0, 30, 0});
    // The one shape with an alpha below 1, so it shows blending.
    Shape(w, "Glass", Mesh::Cube({3, 2, 0.2f}), {0, 1, 10}, {0.5f, 0.8f, 1.0f, 0.4f});

    GameObject sign = w.CreateObject("Sign");
    sign.SetPosition({0, 3.2f, 12});
    auto* t3 = sign.AddComponent<eng::Text3D>();
    t3->text = "FINISH";
    t3->characterSize = 1.2f;
    t3->color = {0.9f, 0.2f, 0.45f};
    t3->bold = true;

    GameObject sparks = w.CreateObject("Sparks");
    sparks.SetPosition({0, 1.2f, 3});
    auto* ps = sparks.AddComponent<eng::ParticleSystem>();
    ps->settings.loop = true;
    ps->settings.playOnAwake = true;
    ps->settings.startColor = {1, 0.95f, 0.5f};
    ps->settings.startSize = 0.25f;
    ps->settings.gravityModifier = 0.3f;
    ps->emission.rateOverTime = 40;
    ps->Play();

    GameObject path = w.CreateObject("Path Line");
    auto* line = path.AddComponent<eng::LineRenderer>();
    // The angle runs from 0 to 6.6 radians, a little over one full wave, while z goes from 1 to
    // 14.2. The swing of 3 stays within the floor's half width of 4, and y = 0.05 keeps the line
    // just above the floor's surface.
    for (int i = 0; i < 12; ++i)
        line->SetPosition(i, {3.0f * std::sin(i * 0.6f), 0.05f, 1.0f + i * 1.2f});
    line->startWidth = 0.25f;
    line->endWidth = 0.05f;
    line->color = {0.3f, 0.3f, 0.9f, 0.8f};

    BuildUi(w);
}

}  // namespace glz
