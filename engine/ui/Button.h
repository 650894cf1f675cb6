#pragma once
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Cloneable<Button, Selectable> {
public:
    static constexpr const char* kTypeName = "Button";

    SceneEvent<> onClick;

    // Simulates a click: raises onClick when interactable, active and enabled.
    bool Press() override {
        if (!CanPress()) return false;
        onClick.Invoke();
        return true;
    }
};

}  // namespace eng
