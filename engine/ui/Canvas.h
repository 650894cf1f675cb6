#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

// The root of a UI tree. A screen canvas is a rectangle of referenceResolution units (a
// portrait phone by default) with its origin at the centre and y up; the desktop game fits it
// into the window, centred, with one uniform scale. A world-space canvas is a rectangle in the
// scene like any object, sized by its own RectTransform.
class Canvas : public Cloneable<Canvas, Component> {
public:
    static constexpr const char* kTypeName = "Canvas";

    enum class RenderMode { ScreenOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenOverlay;
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;  // higher draws on top, and is pressed first

    bool IsScreenSpace() const { return renderMode == RenderMode::ScreenOverlay; }
    // No canvas above it in the hierarchy.
    bool IsRoot() const;
    // Screen pixels per canvas unit for a window of this size.
    float ScaleFactor(Vec2 screenSize) const;
    // Screen points are pixels from the window's bottom-left corner, y up.
    Vec2 ScreenToCanvas(Vec2 screenPoint, Vec2 screenSize) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint, Vec2 screenSize) const;
};

}  // namespace eng
