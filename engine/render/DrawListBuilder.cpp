/*
 * Fills one frame's draw list in two passes. Build keeps the target list and the screen size in
 * members, sets the camera, then walks the scene from its roots and appends enabled drawables as
 * it meets them. Screen canvases are only collected on that walk; once it ends they are sorted,
 * and VisitScreenUi appends their widgets, reading the list, size and current canvas from the same
 * members. Strips and texts refer to shared point and character buffers by start and count, so
 * each must note its start before it appends.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/components/LineRenderer.h"
#include "engine/components/MeshRenderer.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/SkinnedMeshRenderer.h"
#include "engine/components/TrailRenderer.h"
#include "engine/render/DrawMath.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"

namespace eng {

using namespace drawmath;

namespace {

plat::DrawMatrix WorldMatrix(GameObject obj) {
    return Trs(obj.Position(), obj.Rotation(), obj.LossyScale());
}

Color MaterialColor(const MaterialRef& m) { return m ? m->color : Color::White(); }

void AddMesh(plat::DrawList& out, const Mesh& mesh, const plat::DrawMatrix& world, Color color,
             Vec3 extraOffset = {}, Vec3 extraScale = Vec3::One()) {
    plat::MeshDraw d;
    // Cast by number, so the two enums must give the same shape the same value.
    d.shape = static_cast<plat::ShapeKind>(mesh.shape);
    d.radius = mesh.radius;
    d.height = mesh.height;
    d.tubeRadius = mesh.tubeRadius;
    d.segments = mesh.segments;
    // The right-hand matrix applies first: the shape is scaled, moved by extraOffset, then placed
    // by the object's matrix. The offset is therefore stretched by the object's scale but not by
    // the mesh's size.
    d.world = Mul(world, Local(extraOffset, mesh.size.Scaled(extraScale)));
    d.color = ToDraw(color);
    out.meshes.push_back(d);
}

// Blend shapes as the primitive renderer has them: each weight (0 to 100) moves the mesh
// part of the way to its full scale and offset.
void AddSkinned(plat::DrawList& out, const SkinnedMeshRenderer& r, const plat::DrawMatrix& world) {
    const Mesh& mesh = *r.mesh;
    Vec3 scale = Vec3::One(), offset;
    for (int i = 0; i < static_cast<int>(mesh.blendShapes.size()); ++i) {
        float w = r.GetBlendShapeWeight(i) / 100.0f;
        const BlendShape& b = mesh.blendShapes[static_cast<std::size_t>(i)];
        // Scales multiply and offsets add from shape to shape. Two shapes with a scaleAtFull.x of
        // 2, both at weight 50, give 1.5 * 1.5 = 2.25; with an offsetAtFull.y of 0.4 each, they
        // move the mesh by 0.2 + 0.2 = 0.4.
        scale = scale.Scaled(Lerp(Vec3::One(), b.scaleAtFull, w));
        offset += b.offsetAtFull * w;
    }
    AddMesh(out, mesh, world, MaterialColor(r.material()), offset, scale);
}

// Oldest point first; the start width belongs to the newest end, at the object.
void AddTrail(plat::DrawList& out, const TrailRenderer& t) {
    const auto& pts = t.Points();
    // A strip needs two points, and this also keeps the size() - 1 below from being zero.
    if (pts.size() < 2) return;
    plat::StripDraw strip{static_cast<std::uint32_t>(out.stripPoints.size()),
                          static_cast<std::uint32_t>(pts.size())};
    plat::DrawColor c = ToDraw(MaterialColor(t.material));
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Runs from 1 at the oldest point to 0 at the newest. With three points, a startWidth of
        // 0.4 and an endWidth of 0, the widths come out as 0, 0.2 and 0.4.
        float age = 1.0f - static_cast<float>(i) / static_cast<float>(pts.size() - 1);
        out.stripPoints.push_back({ToDraw(pts[i].position), t.startWidth + (t.endWidth - t.startWidth) * age, c});
    }
    out.strips.push_back(strip);
}

// Unlike a trail, the first point gets startWidth, and the colour is the line's own, not a
// material's. Local points are turned into world space here because the strip is stored without a
// matrix.
void AddLine(plat::DrawList& out, const LineRenderer& l, GameObject obj) {
    if (l.points.size() < 2) return;
    plat::StripDraw strip{static_cast<std::uint32_t>(out.stripPoints.size()),
                          static_cast<std::uint32_t>(l.points.size())};
    for (std::size_t i = 0; i < l.points.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(l.points.size() - 1);
        Vec3 p = l.useWorldSpace ? l.points[i] : obj.TransformPoint(l.points[i]);
        out.stripPoints.push_back({ToDraw(p), l.startWidth + (l.endWidth - l.startWidth) * t, ToDraw(l.color)});
    }
    out.strips.push_back(strip);
}

// Positions go out untransformed, so they must already be in world space. The material's colour
// multiplies each channel, alpha included: 0.5 under a tint of 0.5 gives 0.25.
void AddParticles(plat::DrawList& out, const ParticleSystem& ps) {
    Color tint = MaterialColor(ps.material);
    for (const Particle& p : ps.Particles())
        out.billboards.push_back({ToDraw(p.position), p.size, ToDraw(Tint(p.color, tint))});
}

void AddText(plat::DrawList& out, const std::string& text, const plat::DrawMatrix& world, float em,
             RectTransform::Rect box, TextAnchor align, bool bold, Color color) {
    if (text.empty() || color.a <= 0) return;
    plat::WorldText t;
    // Text is placed by the centre of its box: one from (0, 0) to (200, 50) moves the origin to
    // (100, 25) in the object's units, before the object's own matrix applies.
    t.world = Mul(world, Local({(box.min.x + box.max.x) * 0.5f, (box.min.y + box.max.y) * 0.5f, 0}, Vec3::One()));
    t.emSize = em;
    t.boxWidth = box.max.x - box.min.x;
    t.boxHeight = box.max.y - box.min.y;
    t.align = static_cast<plat::TextAlign>(align);
    t.bold = bold;
    t.color = ToDraw(color);
    t.textFirst = static_cast<std::uint32_t>(out.chars.size());
    // Counted in bytes of the string, not in letters, to match the offset into chars.
    t.textCount = static_cast<std::uint32_t>(text.size());
    out.chars += text;
    out.worldTexts.push_back(t);
}

// An image or text on a world-space canvas: a flat quad or text in its rectangle.
void AddWorldWidget(plat::DrawList& out, Component* c, GameObject obj, const plat::DrawMatrix& world) {
    auto* rt = obj.GetComponent<RectTransform>();
    if (!rt) return;
    RectTransform::Rect r = rt->LocalRect();
    if (auto* img = dynamic_cast<Image*>(c)) {
        Color color = img->sprite ? Tint(img->color, img->sprite->color) : img->color;
        if (color.a <= 0) return;
        // Made once and shared by the images; AddMesh copies its values into the draw, so each
        // rectangle goes in as extra scale and leaves the quad unchanged.
        static const Mesh kQuad = [] { Mesh m; m.shape = Mesh::Shape::Quad; return m; }();
        Vec2 size = r.Size();
        // A rectangle from (-50, -10) to (50, 30) becomes a quad scaled by 100 and 40, centred on
        // (0, 10).
        AddMesh(out, kQuad, world, color, {(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f, 0},
                {size.x, size.y, 1});
    } else if (auto* txt = dynamic_cast<Text*>(c)) {
        AddText(out, txt->text, world, static_cast<float>(txt->fontSize), r, txt->alignment, txt->bold, txt->color);
    }
}

}  // namespace

void DrawListBuilder::Build(World& world, Vec2 screenSize, plat::DrawList& out) {
    out.Clear();
    out_ = &out;
    // At least one pixel each way, so a window of zero height cannot make the aspect ratio divide
    // by zero.
    screen_ = {std::max(screenSize.x, 1.0f), std::max(screenSize.y, 1.0f)};
    out.screenWidth = static_cast<int>(screen_.x);
    out.screenHeight = static_cast<int>(screen_.y);
    screenCanvases_.clear();
    AddCamera(world);

    for (GameObject root : world.AllRoots()) VisitScene(root, false);

    // Stable, so canvases with equal orders stay as the walk found them: A(1), B(0), C(1) are
    // drawn B, A, C.
    std::stable_sort(screenCanvases_.begin(), screenCanvases_.end(),
                     [](const ScreenCanvas& a, const ScreenCanvas& b) { return a.order < b.order; });
    for (const ScreenCanvas& sc : screenCanvases_) {
        currentCanvas_ = sc.canvas;
        VisitScreenUi(sc.canvas->gameObject());
    }
    // Neither pointer is owned, and both hold only for the length of a Build.
    currentCanvas_ = nullptr;
    out_ = nullptr;
}

void DrawListBuilder::AddCamera(World& world) {
    plat::DrawCamera& cam = out_->camera;
    // Reset first, so a world without a main camera gets the default view with the current aspect,
    // not values left from another frame.
    cam = {};
    cam.aspect = screen_.x / screen_.y;
    if (Camera* main = Camera::Main(world)) {
        GameObject obj = main->gameObject();
        cam.position = ToDraw(obj.Position());
        cam.rotation = ToDraw(obj.Rotation());
        cam.fieldOfView = main->fieldOfView;
        cam.nearClip = main->nearClipPlane;
        cam.farClip = main->farClipPlane;
    }
}

void DrawListBuilder::VisitScene(GameObject obj, bool inWorldCanvas) {
    // The object's own flag is enough: the walk starts at the roots and never goes below an
    // inactive parent.
    if (!obj.ActiveSelf()) return;
    // A canvas inside a world canvas counts as part of it, even a screen-space one. A disabled
    // canvas changes nothing, leaving inWorldCanvas as the parent had it.
    if (auto* canvas = obj.GetComponent<Canvas>(); canvas && canvas->Enabled() && !inWorldCanvas) {
        if (canvas->IsScreenSpace()) {
            // Drawn over the scene once every canvas is known, in sorting order.
            screenCanvases_.push_back({canvas, canvas->sortingOrder, static_cast<int>(screenCanvases_.size())});
            // Leaves the whole subtree to VisitScreenUi, so nothing under a screen canvas is also
            // drawn in the scene.
            return;
        }
        inWorldCanvas = true;
    }
    AddComponents(obj, inWorldCanvas);
    const int n = obj.ChildCount();
    for (int i = 0; i < n; ++i) VisitScene(obj.Child(i), inWorldCanvas);
}

void DrawListBuilder::AddComponents(GameObject obj, bool inWorldCanvas) {
    plat::DrawList& out = *out_;
    // The matrix is worked out on first use and shared by the object's components, so objects that
    // need none, such as those with only a trail or particles, skip the work.
    bool haveMatrix = false;
    plat::DrawMatrix world;
    auto matrix = [&]() -> const plat::DrawMatrix& {
        if (!haveMatrix) world = WorldMatrix(obj);
        haveMatrix = true;
        return world;
    };
    for (Component* c : obj.Components()) {
        if (!c->Enabled()) continue;
        if (auto* mr = dynamic_cast<MeshRenderer*>(c)) {
            if (mr->mesh) AddMesh(out, *mr->mesh, matrix(), MaterialColor(mr->material()));
        } else if (auto* sr = dynamic_cast<SkinnedMeshRenderer*>(c)) {
            if (sr->mesh) AddSkinned(out, *sr, matrix());
        } else if (auto* tr = dynamic_cast<TrailRenderer*>(c)) {
            AddTrail(out, *tr);
        } else if (auto* lr = dynamic_cast<LineRenderer*>(c)) {
            AddLine(out, *lr, obj);
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
            AddParticles(out, *ps);
        } else if (auto* t3 = dynamic_cast<Text3D*>(c)) {
            // characterSize is a line's height; a line is 1.1 em in the built-in font.
            AddText(out, t3->text, matrix(), t3->characterSize / 1.1f, {}, t3->anchor, t3->bold, t3->color);
        } else if (inWorldCanvas) {
            // Images and texts reach the list here only under a world canvas; AddWorldWidget
            // ignores other component types.
            AddWorldWidget(out, c, obj, matrix());
        }
    }
}

}  // namespace eng
