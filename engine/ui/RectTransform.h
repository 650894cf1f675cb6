#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

// The rectangle of a UI object, in its parent's UI units. The object's local position stays
// the one source of truth (tweens and copies move it as any object); the anchored position is
// a view of it:
//   localPosition.xy = anchorReference + anchoredPosition
// where anchorReference is the point of the parent's rectangle named by the anchors (blended
// by the pivot when the anchors are apart), measured from the parent's pivot. Under a parent
// with no RectTransform the anchored position is the local x and y.
class RectTransform : public Cloneable<RectTransform, Component> {
public:
    static constexpr const char* kTypeName = "RectTransform";

    struct Rect {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    };

    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    void SetSizeDelta(Vec2 s) { sizeDelta = s; }
    // Size of the rectangle: the parent's size times the anchor span, plus sizeDelta. A root
    // screen canvas is its reference resolution.
    Vec2 Size() const;
    // The rectangle in the object's own local units, around its pivot.
    Rect LocalRect() const;
    // The parent point the anchored position is measured from, in the parent's local units.
    Vec2 AnchorReference() const;
};

}  // namespace eng
