#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// How far along the free room the block (or a child across it) sits: 0 at the left or bottom,
// 1 at the right or top.
float AlongX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return 0.0f;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return 0.5f;
        default: return 1.0f;
    }
}

float AlongY(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: return 1.0f;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return 0.5f;
        default: return 0.0f;
    }
}

// A child the group places, or null for one that takes no space.
RectTransform* LaidOut(GameObject child) {
    return child.ActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
}

// Puts the child's rectangle with its lower-left corner at `corner`.
void PlaceAt(RectTransform& rt, Vec2 corner, Vec2 size) {
    GameObject obj = rt.gameObject();
    const Vec3 now = obj.LocalPosition();
    const float x = corner.x + rt.pivot.x * size.x, y = corner.y + rt.pivot.y * size.y;
    if (now.x != x || now.y != y) obj.SetLocalPosition({x, y, now.z});
}

}  // namespace

void LayoutGroup::LayOut() {
    GameObject self = gameObject();
    auto* rt = self.GetComponent<RectTransform>();
    if (!rt) return;
    RectTransform::Rect box = rt->LocalRect();
    box.min = box.min + Vec2{padding.left, padding.bottom};
    box.max = box.max - Vec2{padding.right, padding.top};
    const Vec2 room = box.Size();
    const bool row = direction == Direction::Horizontal;
    const float ax = AlongX(childAlignment), ay = AlongY(childAlignment);

    // Two walks over the children, so a frame's layout allocates nothing.
    const int count = self.ChildCount();
    float length = 0;
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        if (RectTransform* c = LaidOut(self.Child(i))) {
            const Vec2 s = c->Size();
            length += row ? s.x : s.y;
            ++placed;
        }
    }
    if (placed == 0) return;
    length += spacing * static_cast<float>(placed - 1);

    // A row starts at its left end; a column at its top.
    float cursor = row ? box.min.x + (room.x - length) * ax : box.max.y - (room.y - length) * (1.0f - ay);
    for (int i = 0; i < count; ++i) {
        RectTransform* c = LaidOut(self.Child(i));
        if (!c) continue;
        const Vec2 s = c->Size();
        if (row) {
            PlaceAt(*c, {cursor, box.min.y + (room.y - s.y) * ay}, s);
            cursor += s.x + spacing;
        } else {
            PlaceAt(*c, {box.min.x + (room.x - s.x) * ax, cursor - s.y}, s);
            cursor -= s.y + spacing;
        }
    }
}

}  // namespace eng
