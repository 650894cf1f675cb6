/*
 * Turns a screen point into an object, that object into a control, and the control into a press,
 * each step built on the one before. Each query gathers and sorts the canvases afresh, so nothing
 * is kept between calls. The search ends at the first target under the point, and what lies
 * beneath it is not tried even when no control takes the press.
 */
#include "engine/ui/PressRouter.h"

#include <algorithm>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

namespace {

// Screen canvases in draw order, bottom first.
std::vector<Canvas*> ScreenCanvases(World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && c->IsScreenSpace() && c->IsRoot()) out.push_back(c);
    // The sort must be stable so that canvases with equal sortingOrder keep the order they were
    // found in: 1, 0, 1 becomes 0, 1, 1 with the two 1s unswapped.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// A control counts by itself only when the object has no Graphic at all; if its graphics are all
// disabled or not raycast targets, the object is passed over.
bool IsRaycastTarget(GameObject obj) {
    bool hasGraphic = false;
    for (Graphic* g : obj.GetComponents<Graphic>()) {
        hasGraphic = true;
        if (g->raycastTarget && g->IsActiveAndEnabled()) return true;
    }
    if (hasGraphic) return false;
    Selectable* s = obj.GetComponent<Selectable>();
    return s && s->IsActiveAndEnabled();
}

bool Covers(GameObject obj, Vec3 worldPoint) {
    auto* rt = obj.GetComponent<RectTransform>();
    if (!rt) return false;
    Vec3 local = obj.InverseTransformPoint(worldPoint);
    return rt->LocalRect().Contains({local.x, local.y});
}

GameObject TopmostIn(const Canvas& canvas, Vec2 screenPoint, Vec2 screenSize) {
    GameObject root = canvas.gameObject();
    Vec2 p = canvas.ScreenToCanvas(screenPoint, screenSize);
    Vec3 world = root.TransformPoint({p.x, p.y, 0});
    std::vector<GameObject> order;
    root.Walk([&](GameObject o) { order.push_back(o); }, false);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (IsRaycastTarget(*it) && Covers(*it, world)) return *it;
    return {};
}

}  // namespace

GameObject PressRouter::HitObject(World& world, Vec2 screenPoint, Vec2 screenSize) {
    std::vector<Canvas*> canvases = ScreenCanvases(world);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject hit = TopmostIn(**it, screenPoint, screenSize)) return hit;
    return {};
}

// Climbing the parents lets a press on a button's label reach the button.
Selectable* PressRouter::FindPressable(World& world, Vec2 screenPoint, Vec2 screenSize) {
    for (GameObject o = HitObject(world, screenPoint, screenSize); o; o = o.Parent())
        for (Selectable* s : o.GetComponents<Selectable>())
            if (s->IsActiveAndEnabled()) return s->interactable ? s : nullptr;
    return nullptr;
}

bool PressRouter::PressAt(World& world, Vec2 screenPoint, Vec2 screenSize) {
    Selectable* s = FindPressable(world, screenPoint, screenSize);
    return s && s->Press();
}

}  // namespace eng
