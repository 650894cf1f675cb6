#include "platform/desktop/GlRenderer.h"

namespace plat {

namespace {

// One item of every kind the renderer draws, each in front of a camera at the origin: solid
// and see-through shapes of every primitive, a particle, a ribbon, world text, and UI quads
// and text. Drawing it takes every pipeline a scene can use through its first use.
DrawList WarmList(int width, int height) {
    DrawList list;
    list.screenWidth = width;
    list.screenHeight = height;
    for (ShapeKind shape : {ShapeKind::Cube, ShapeKind::Sphere, ShapeKind::Cylinder, ShapeKind::Cone,
                            ShapeKind::Torus, ShapeKind::Capsule, ShapeKind::Quad}) {
        MeshDraw d;
        d.shape = shape;
        d.world.m[14] = 5;
        list.meshes.push_back(d);
        d.color.a = 0.5f;
        list.meshes.push_back(d);
    }
    list.billboards.push_back({{0, 0, 4}, 0.5f, {}});
    list.stripPoints.push_back({{-1, 0, 4}, 0.2f, {}});
    list.stripPoints.push_back({{1, 0, 4}, 0.2f, {}});
    list.strips.push_back({0, 2});
    list.chars = "Aa";
    WorldText t;
    t.world.m[14] = 4;
    t.textCount = 1;
    list.worldTexts.push_back(t);
    UiItem quad;
    quad.corners[1] = {10, 0};
    quad.corners[2] = {10, 10};
    quad.corners[3] = {0, 10};
    list.ui.push_back(quad);
    UiItem text = quad;
    text.kind = UiItem::Kind::Text;
    text.textFirst = 1;
    text.textCount = 1;
    list.ui.push_back(text);
    return list;
}

}  // namespace

void GlRenderer::Warm(int framebufferWidth, int framebufferHeight) {
    Draw(WarmList(framebufferWidth, framebufferHeight), framebufferWidth, framebufferHeight);
    // Not presented, and the first frame clears it; the flush starts the work without waiting.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFlush();
}

}  // namespace plat
