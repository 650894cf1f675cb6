#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// Text drawn in the scene as a flat mesh facing the object's forward; characterSize is the
// height of a line in world units.
class Text3D : public Cloneable<Text3D, Component> {
public:
    static constexpr const char* kTypeName = "Text3D";

    std::string text;
    Color color = Color::White();
    float characterSize = 0.5f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;

    void SetText(std::string t) { text = std::move(t); }
};

}  // namespace eng
