#pragma once
#include "engine/scene/Component.h"

namespace eng {

// A UI control that takes presses. Press() is what a click on it does; it does nothing and
// returns false when the control is not interactable or not active and enabled.
class Selectable : public Component {
public:
    bool interactable = true;

    void SetInteractable(bool on) { interactable = on; }
    bool CanPress() const { return interactable && IsActiveAndEnabled(); }
    virtual bool Press() = 0;
};

}  // namespace eng
