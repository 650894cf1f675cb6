#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {

// Something drawn on a canvas inside its object's RectTransform. With raycastTarget set it
// catches presses (and blocks whatever lies under it).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace eng
