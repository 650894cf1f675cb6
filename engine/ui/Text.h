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

    Text() { color = Color::Black(); }
    void SetText(std::string t) { text = std::move(t); }
};

}  // namespace eng
