#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// A line or block of text in the rectangle. Font size is in UI units.
class Text : public Cloneable<Text, Graphic> {
public:
    static constexpr const char* kTypeName = "Text";

    std::string text;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    // An outline around the glyphs, outlineWidth ems wide (none while clear or 0 wide): for
    // labels that stand straight on the scene rather than on a panel.
    Color outlineColor = Color(0, 0, 0, 0);
    float outlineWidth = 0;

    Text() { color = Color::Black(); }
    void SetText(std::string t) { text = std::move(t); }
};

}  // namespace eng
