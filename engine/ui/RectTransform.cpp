/*
 * Works out rectangles from the parent chain on every call and caches nothing, so a resized
 * ancestor shows in the next read. Size feeds LocalRect, and the parent's LocalRect feeds
 * AnchorReference, which converts between local and anchored positions.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace eng {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vec2 RectTransform::Size() const {
    if (auto* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->IsScreenSpace() && canvas->IsRoot())
        return canvas->referenceResolution;
    Vec2 parentSize;
    if (GameObject parent = gameObject().Parent())
        if (auto* prt = parent.GetComponent<RectTransform>()) parentSize = prt->Size();
    // Under a parent 400 wide, anchors 0 and 1 with sizeDelta -20 give a width of 380; equal
    // anchors cancel the parent's share and leave sizeDelta alone.
    return Mul(parentSize, anchorMax - anchorMin) + sizeDelta;
}

RectTransform::Rect RectTransform::LocalRect() const {
    Vec2 size = Size();
    Vec2 min = Mul(pivot, size) * -1.0f;
    return {min, min + size};
}

Vec2 RectTransform::AnchorReference() const {
    GameObject parent = gameObject().Parent();
    auto* prt = parent ? parent.GetComponent<RectTransform>() : nullptr;
    if (!prt) return {};
    Rect pr = prt->LocalRect();
    Vec2 anchor = anchorMin + Mul(anchorMax - anchorMin, pivot);
    return pr.min + Mul(pr.Size(), anchor);
}

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = gameObject().LocalPosition();
    return Vec2{p.x, p.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 a) {
    GameObject obj = gameObject();
    Vec3 p = obj.LocalPosition();
    Vec2 local = AnchorReference() + a;
    obj.SetLocalPosition({local.x, local.y, p.z});
}

}  // namespace eng
