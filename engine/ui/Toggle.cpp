/*
 * Stores the new state and shows or hides the graphic before listeners run, so they see the
 * finished change.
 */
#include "engine/ui/Toggle.h"

namespace eng {

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (graphic) graphic.SetActive(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

bool Toggle::Press() {
    if (!CanPress()) return false;
    SetIsOn(!isOn_);
    return true;
}

}  // namespace eng
