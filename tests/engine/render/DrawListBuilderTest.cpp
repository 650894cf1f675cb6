/*
 * Each test fills a small World, runs DrawListBuilder over it through the fixture's Build, and
 * checks the plat::DrawList that comes out. Cameras, meshes, lines, canvases and 3D text are added
 * as components on scene objects, and the builder turns them into flat arrays of matrices, strip
 * points, UI corners and text ranges. Text and strip points sit in arrays shared by the whole
 * list, so the items hold only a first index and a count. The scene must be complete before Build,
 * since the list shows the world as it was at that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/components/LineRenderer.h"
#include "engine/components/MeshRenderer.h"
#include "engine/components/SkinnedMeshRenderer.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"

namespace eng {
namespace {

// A 540 x 960 window shows the 1080 x 1920 reference canvas at half scale.
constexpr Vec2 kScreen{540, 960};

// The matrix is stored column by column, so m[12], m[13] and m[14] hold the translation. The
// bottom row is ignored, which is enough for move, rotate and scale but not for a projection. With
// an identity matrix and m[12] = 10, the point (0, 0, 0) goes to (10, 0, 0).
Vec3 Apply(const plat::DrawMatrix& m, Vec3 p) {
    return {m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12], m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13],
            m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14]};
}

// The tolerance is absolute, because rotation and matrix products leave small rounding errors,
// also around zero where a relative comparison would be too strict.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The three sides differ, so a matrix that swaps axes cannot pass by luck. With the default empty
// parent the box is a root object.
MeshRenderer* AddBox(World& w, const char* name, Color c, GameObject parent = {}) {
    GameObject o = w.CreateObject(name, parent);
    auto* r = o.AddComponent<MeshRenderer>();
    r->mesh = Mesh::Cube({2, 1, 4});
    r->SetMaterial(Material::Make(name, c));
    return r;
}

std::string TextOf(const plat::DrawList& list, const plat::UiItem& item) {
    return list.chars.substr(item.textFirst, item.textCount);
}

// GoogleTest makes a new fixture for each test, so no scene carries over. Within one test the same
// list is passed to every Build, which lets a test see whether old entries are cleared.
struct DrawListBuilderTest : ::testing::Test {
    World world;
    DrawListBuilder builder;
    plat::DrawList list;
    void Build() { builder.Build(world, kScreen, list); }
};

TEST_F(DrawListBuilderTest, MainCameraPoseAndLensGoToTheListWithTheScreensAspect) {
    // The untagged camera is made first, so a builder that took the first camera it met, not the
    // one tagged kMainTag, would give the wrong position and lens.
    GameObject other = world.CreateObject("Side Camera");
    other.AddComponent<Camera>();
    GameObject cam = world.CreateObject("Main Camera");
    cam.SetTag(Camera::kMainTag);
    auto* c = cam.AddComponent<Camera>();
    c->fieldOfView = 50;
    cam.SetPosition({1, 2, 3});
    cam.SetRotation(Quat::Euler(20, 10, 0));
    Build();

    EXPECT_FLOAT_EQ(list.camera.position.y, 2);
    EXPECT_FLOAT_EQ(list.camera.rotation.w, cam.Rotation().w);
    EXPECT_FLOAT_EQ(list.camera.fieldOfView, 50);
    EXPECT_FLOAT_EQ(list.camera.aspect, 540.0f / 960.0f);
    EXPECT_EQ(list.screenWidth, 540);
}

TEST_F(DrawListBuilderTest, MeshMatrixPlacesTheMeshSizeWhereTheObjectsTransformDoes) {
    GameObject parent = world.CreateObject("Parent");
    // Move, turn and scale are all set on the parent, so the matrix must combine the whole chain.
    // The box corner (1, 0.5, 2) is (2, 0.5, 2) in the parent's frame after the local move, and
    // the parent's scale doubles that to (4, 1, 4) before its rotation and position apply.
    parent.SetPosition({0, 1, 5});
    parent.SetRotation(Quat::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    MeshRenderer* box = AddBox(world, "Box", {0.2f, 0.4f, 0.6f}, parent);
    box->gameObject().SetLocalPosition({1, 0, 0});
    Build();

    ASSERT_EQ(list.meshes.size(), 1u);
    const plat::MeshDraw& d = list.meshes[0];
    EXPECT_EQ(d.shape, plat::ShapeKind::Cube);
    EXPECT_FLOAT_EQ(d.color.b, 0.6f);
    // The unit cube's corner lands on the corner of a 2 x 1 x 4 box in the object's frame.
    ExpectNear(Apply(d.world, {0.5f, 0.5f, 0.5f}), box->gameObject().TransformPoint({1, 0.5f, 2}));
}

TEST_F(DrawListBuilderTest, OnlyActiveObjectsAndEnabledRenderersAreDrawn) {
    AddBox(world, "Shown", Color::White());
    AddBox(world, "Disabled", Color::White())->SetEnabled(false);
    GameObject hidden = world.CreateObject("Hidden Parent");
    AddBox(world, "Under Hidden", Color::White(), hidden);
    hidden.SetActive(false);
    Build();
    // Only "Shown" counts: one renderer is switched off itself, the other sits under an inactive
    // parent.
    EXPECT_EQ(list.meshes.size(), 1u);

    hidden.SetActive(true);
    Build();
    // If the first Build's entry were kept, the count would be 1 + 2 = 3.
    EXPECT_EQ(list.meshes.size(), 2u) << "the list is rebuilt from scratch each frame";
}

TEST_F(DrawListBuilderTest, BlendShapeWeightsScaleAndMoveTheMeshPartWay) {
    Mesh mesh;
    mesh.shape = Mesh::Shape::Sphere;
    // At full weight this shape scales y by 3 and moves the mesh up by 2. Weights run to 100, so
    // 50 goes half way from the unshaped mesh: scale 2, move 1.
    mesh.blendShapes.push_back({"Open", {1, 3, 1}, {0, 2, 0}});
    GameObject face = world.CreateObject("Face");
    auto* skin = face.AddComponent<SkinnedMeshRenderer>();
    skin->mesh = std::make_shared<const Mesh>(mesh);
    skin->SetBlendShapeWeight(0, 50);
    Build();

    ASSERT_EQ(list.meshes.size(), 1u);
    const plat::MeshDraw& d = list.meshes[0];
    EXPECT_EQ(d.shape, plat::ShapeKind::Sphere);
    ExpectNear(Apply(d.world, {0, 1, 0}), {0, 1 + 2, 0});  // y scale 2 at half weight, moved up 1
}

TEST_F(DrawListBuilderTest, LineInLocalSpaceFollowsItsObjectAndWidthsRunStartToEnd) {
    GameObject o = world.CreateObject("Line");
    o.SetPosition({10, 0, 0});
    auto* line = o.AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    // The points run along z while the object is moved along x, so x shows the object's transform
    // and z the point's own position. Even spacing puts the middle point half way, where the width
    // is (0.4 + 0.0) / 2 = 0.2.
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 0, 1});
    line->SetPosition(2, {0, 0, 2});
    line->startWidth = 0.4f;
    line->endWidth = 0.0f;
    Build();

    ASSERT_EQ(list.strips.size(), 1u);
    ASSERT_EQ(list.strips[0].count, 3u);
    const auto* p = list.stripPoints.data() + list.strips[0].first;
    EXPECT_FLOAT_EQ(p[2].position.x, 10);
    EXPECT_FLOAT_EQ(p[2].position.z, 2);
    EXPECT_FLOAT_EQ(p[0].width, 0.4f);
    EXPECT_FLOAT_EQ(p[1].width, 0.2f);
    EXPECT_FLOAT_EQ(p[2].width, 0.0f);
}

GameObject ScreenCanvas(World& w, const char* name, int sortingOrder) {
    GameObject c = w.CreateObject(name);
    c.AddComponent<Canvas>()->sortingOrder = sortingOrder;
    c.AddComponent<RectTransform>();
    return c;
}

// The parent must be a valid object, as its world creates the widget. A new widget comes after its
// existing siblings, so the order of calls is also the drawing order the tests expect.
GameObject Widget(GameObject parent, const char* name, Vec2 pos, Vec2 size) {
    GameObject o = parent.GetWorld()->CreateObject(name, parent);
    auto* rt = o.AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return o;
}

TEST_F(DrawListBuilderTest, ScreenImageCornersAreCanvasUnitsScaledIntoWindowPixels) {
    GameObject canvas = ScreenCanvas(world, "Canvas", 0);
    auto* img = Widget(canvas, "Button", {100, -200}, {200, 100}).AddComponent<Image>();
    img->color = {1, 0, 0, 1};
    img->fillMethod = Image::FillMethod::Radial360;
    // The fill method, origin and amount are expected to reach the item as they were set; the
    // corners still span the full image, not the filled quarter.
    img->fillOrigin = 2;
    img->SetFillAmount(0.25f);
    Build();

    ASSERT_EQ(list.ui.size(), 1u);
    const plat::UiItem& q = list.ui[0];
    EXPECT_EQ(q.kind, plat::UiItem::Kind::Quad);
    // Centre (100, -200) units -> (270 + 50, 480 - 100) pixels; half size 50 x 25 pixels.
    EXPECT_FLOAT_EQ(q.corners[0].x, 270);
    // Pixel y grows upwards from the bottom of the window. The centre is at 380, so corner 0 is at
    // 380 - 25 = 355 and corner 2, diagonally opposite, at 380 + 25 = 405.
    EXPECT_FLOAT_EQ(q.corners[0].y, 355);
    EXPECT_FLOAT_EQ(q.corners[2].x, 370);
    EXPECT_FLOAT_EQ(q.corners[2].y, 405);
    EXPECT_EQ(q.fill, plat::FillKind::Radial360);
    EXPECT_FLOAT_EQ(q.fillAmount, 0.25f);
    EXPECT_EQ(q.fillOrigin, 2);
}

TEST_F(DrawListBuilderTest, ScaledWidgetKeepsItsShapeAndItsTextGrowsWithIt) {
    GameObject canvas = ScreenCanvas(world, "Canvas", 0);
    GameObject label = Widget(canvas, "Cash", {0, 0}, {400, 100});
    auto* text = label.AddComponent<Text>();
    text->text = "$25";
    text->fontSize = 60;
    label.SetLocalScale({1.5f, 1.5f, 1});
    Build();

    ASSERT_EQ(list.ui.size(), 1u);
    const plat::UiItem& t = list.ui[0];
    EXPECT_EQ(t.kind, plat::UiItem::Kind::Text);
    EXPECT_EQ(TextOf(list, t), "$25");
    // Canvas scale and widget scale multiply: 60 x 0.5 x 1.5 = 45 pixels. The box grows by the
    // same factor, from 400 units to 300 pixels, so the text keeps its fit.
    EXPECT_FLOAT_EQ(t.fontPixels, 60 * 0.5f * 1.5f);
    EXPECT_FLOAT_EQ(t.corners[2].x - t.corners[0].x, 400 * 0.5f * 1.5f);
    EXPECT_FLOAT_EQ(t.color.r, 0) << "text is black unless set";
}

TEST_F(DrawListBuilderTest, CanvasesDrawBySortingOrderAndLaterWidgetsOnTop) {
    // The popup canvas is created first but has the higher sortingOrder, so drawing in creation
    // order would put it at the bottom.
    GameObject top = ScreenCanvas(world, "Popup Canvas", 5);
    Widget(top, "Popup", {}, {10, 10}).AddComponent<Image>()->color = {0, 0, 1, 1};
    GameObject base = ScreenCanvas(world, "Game Canvas", 0);
    GameObject back = Widget(base, "Back", {}, {10, 10});
    back.AddComponent<Image>()->color = {1, 0, 0, 1};
    Widget(back, "Label", {}, {10, 10}).AddComponent<Text>()->text = "child";
    Widget(base, "Front", {}, {10, 10}).AddComponent<Image>()->color = {0, 1, 0, 1};
    GameObject off = Widget(base, "Hidden", {}, {10, 10});
    off.AddComponent<Image>();
    off.SetActive(false);
    Widget(base, "Clear", {}, {10, 10}).AddComponent<Image>()->color = {1, 1, 1, 0};
    Build();

    // Six widgets give four items: the inactive one and the one with zero alpha are left out. A
    // child follows its parent directly, before the parent's next sibling, hence Back, Label,
    // Front and then the popup.
    ASSERT_EQ(list.ui.size(), 4u);
    EXPECT_FLOAT_EQ(list.ui[0].color.r, 1);  // back
    EXPECT_EQ(TextOf(list, list.ui[1]), "child");
    EXPECT_FLOAT_EQ(list.ui[2].color.g, 1);  // front
    EXPECT_FLOAT_EQ(list.ui[3].color.b, 1);  // the higher canvas, last
    EXPECT_TRUE(list.meshes.empty());
}

TEST_F(DrawListBuilderTest, WorldCanvasAndText3DArePlacedInTheScene) {
    GameObject canvas = world.CreateObject("Label Canvas");
    canvas.AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    canvas.AddComponent<RectTransform>()->sizeDelta = {4, 2};
    canvas.SetPosition({0, 3, 0});
    GameObject back = Widget(canvas, "Back", {}, {2, 1});
    back.AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    auto* text = Widget(back, "Text", {}, {2, 1}).AddComponent<Text>();
    text->text = "$1";
    text->fontSize = 1;
    GameObject sign = world.CreateObject("Sign");
    auto* t3 = sign.AddComponent<Text3D>();
    t3->text = "GO";
    t3->characterSize = 1.1f;
    Build();

    EXPECT_TRUE(list.ui.empty());
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_EQ(list.meshes[0].shape, plat::ShapeKind::Quad);
    // One canvas unit is one world unit here. Back is 2 x 1 around (0, 3, 0), so its upper right
    // corner is (0 + 1, 3 + 0.5, 0).
    ExpectNear(Apply(list.meshes[0].world, {0.5f, 0.5f, 0}), {1, 3.5f, 0});
    ASSERT_EQ(list.worldTexts.size(), 2u);
    EXPECT_FLOAT_EQ(list.worldTexts[0].emSize, 1);
    EXPECT_FLOAT_EQ(list.worldTexts[0].boxWidth, 2);
    // Text3D is sized by line height, so its em is 1.1 / 1.1 = 1.0, while the canvas text above
    // takes its fontSize as the em directly.
    EXPECT_FLOAT_EQ(list.worldTexts[1].emSize, 1.0f) << "characterSize is a line, 1.1 em";
    EXPECT_EQ(list.chars.substr(list.worldTexts[1].textFirst, list.worldTexts[1].textCount), "GO");
}

}  // namespace
}  // namespace eng
