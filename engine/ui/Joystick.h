#pragma once
#include <cstdint>

#include "engine/input/JoystickState.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas;

// An on-screen stick on a screen canvas. A finger (or the mouse's primary button) put down
// inside the circle of `radius` around the centre of the object's rectangle takes the stick;
// while it stays down, the stick reads its offset from the centre over `radius`, clamped to
// length 1, and `touched` is set, even if the finger wanders out of the circle. Lifting it
// puts both axes back to 0. A press on a control lying over the circle goes to that control.
//
// Readers may come before or after it in the frame: the stick is worked out from the frame's
// input on the first read (or its own Update), once per frame.
class Joystick : public Cloneable<Joystick, Behaviour> {
public:
    static constexpr const char* kTypeName = "Joystick";

    float radius = 150;          // in the object's own UI units
    Ref<RectTransform> handle;   // the knob: placed at the stick's deflection, when set

    JoystickState State() const;
    bool Touched() const { return State().touched; }
    float Horizontal() const { return State().horizontal; }
    float Vertical() const { return State().vertical; }

    void Update() override;
    void OnDisable() override;

private:
    void Refresh() const;
    void Follow(Vec2 offset) const;
    void Release() const;
    // The point's offset from the circle's centre in the object's UI units; false when the
    // object is on no screen canvas.
    bool Offset(Vec2 screenPoint, Vec2& out) const;
    bool TakesPressAt(Vec2 screenPoint, Vec2& offset) const;

    // Worked out lazily from const readers, so kept mutable.
    mutable JoystickState state_;
    mutable std::uint64_t refreshedFrame_ = UINT64_MAX;
    mutable int finger_ = -1;     // the finger holding the stick
    mutable bool mouse_ = false;  // the mouse holds it
};

}  // namespace eng
