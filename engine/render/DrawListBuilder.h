#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "platform/DrawList.h"

namespace eng {

class Canvas;
class World;

// Turns a world into one frame's draw list: the main camera's view; every active and enabled
// mesh, skinned mesh, trail, line, particle system and 3D text; world-space canvases as flat
// shapes in the scene; and the screen canvases' images and texts in pixels, bottom canvas
// first (sortingOrder, then hierarchy order), later objects on top inside a canvas.
// Inactive subtrees are skipped whole. The builder keeps its buffers from frame to frame.
class DrawListBuilder {
public:
    void Build(World& world, Vec2 screenSize, plat::DrawList& out);

private:
    void VisitScene(GameObject obj, bool inWorldCanvas);
    void AddComponents(GameObject obj, bool inWorldCanvas);
    void VisitScreenUi(GameObject obj);
    void AddCamera(World& world);

    struct ScreenCanvas {
        Canvas* canvas = nullptr;
        int order = 0;
        int sequence = 0;  // hierarchy order, for equal sorting orders
    };
    plat::DrawList* out_ = nullptr;
    Vec2 screen_;
    std::vector<ScreenCanvas> screenCanvases_;
    const Canvas* currentCanvas_ = nullptr;
};

}  // namespace eng
