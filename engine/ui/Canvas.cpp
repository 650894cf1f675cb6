/*
 * Maps points between window pixels and canvas units about the window's centre; at a positive
 * scale the two conversions undo each other.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace eng {

bool Canvas::IsRoot() const {
    GameObject parent = gameObject().Parent();
    return !parent || !parent.GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor(Vec2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // The smaller ratio keeps the whole reference rectangle visible: 1080x1920 in a 1920x1080
    // window gives min(1.78, 0.56) = 0.56.
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint, Vec2 screenSize) const {
    float s = ScaleFactor(screenSize);
    if (s <= 0) return {};
    return (screenPoint - screenSize * 0.5f) * (1.0f / s);
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint, Vec2 screenSize) const {
    return canvasPoint * ScaleFactor(screenSize) + screenSize * 0.5f;
}

}  // namespace eng
