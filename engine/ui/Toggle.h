#pragma once
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

// An on/off control. Its `graphic` object (a check mark) is shown while it is on.
class Toggle : public Cloneable<Toggle, Selectable> {
public:
    static constexpr const char* kTypeName = "Toggle";

    SceneEvent<bool> onValueChanged;
    GameObject graphic;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool Press() override;

private:
    bool isOn_ = false;
};

}  // namespace eng
