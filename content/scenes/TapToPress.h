#pragma once
// Turns taps on the screen into presses of its controls, the way engines' event systems
// click a button: a control is pressed when the pointer (the first finger, or the mouse
// button when no finger is down) comes up over the same control it went down on. A press
// that slides off the control, or a finger already down when the scene starts, presses
// nothing; a finger put down and lifted within one frame is a tap where it was lifted. The
// control under a point is the press router's (the topmost raycast target and the nearest
// interactable control above it).
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {
class Selectable;
}

class TapToPress : public eng::Cloneable<TapToPress, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "TapToPress";

    void Update() override;

private:
    enum class Pointer { Up, WentDown, Held, WentUp };
    Pointer Read(eng::Vec2& at) const;
    eng::Selectable* ControlAt(eng::Vec2 at);

    eng::Ref<eng::Selectable> pressed_;  // the control the pointer went down on
    bool seen_ = false;                  // the pointer was down in the last frame watched
};
