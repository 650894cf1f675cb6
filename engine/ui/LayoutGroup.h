#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class RectTransform;

// Places the children of a RectTransform in a row or a column, as the multiplier blocks of a
// finish or the level menu want. Children keep their own sizes; the group only moves them:
//  - the children laid out are the direct children with a RectTransform whose own active
//    flag is on, in hierarchy order; a hidden child takes no space and is left where it is;
//  - a row runs left to right, a column top to bottom, `spacing` apart, inside the group's
//    rectangle less its padding;
//  - childAlignment places the whole row (or column) along its length, and each child across
//    it: a row aligned MiddleRight sits against the right edge, each child centred in height;
//  - sizes are the rectangles' sizes; scale is ignored, so a punched child moves no neighbour.
// It lays out when it is shown and again in every late update, writing a child's local
// position only when it is not already where it belongs. So a change of count, activity or
// size shows in the frame it happens (if made before late update), and a laid-out child's
// position belongs to the group: animate its scale, or a child of it, instead.
class LayoutGroup : public Cloneable<LayoutGroup, Behaviour> {
public:
    static constexpr const char* kTypeName = "LayoutGroup";

    enum class Direction { Horizontal, Vertical };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Direction direction = Direction::Horizontal;
    float spacing = 0;
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (code that needs the positions before the next late update).
    void LayOut();

    void OnEnable() override { LayOut(); }
    void LateUpdate() override { LayOut(); }
};

}  // namespace eng
