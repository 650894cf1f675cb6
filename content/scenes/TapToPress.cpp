/*
 * Follows one pointer from frame to frame and presses the control it went down and came up on.
 * Update asks Read for the pointer's state and place, looks controls up through ControlAt, and
 * carries pressed_ and seen_ over to the next frame.
 */
#include "content/scenes/TapToPress.h"

#include "engine/input/InputState.h"
#include "engine/scene/World.h"
#include "engine/ui/PressRouter.h"
#include "engine/ui/Selectable.h"
#include "platform/Device.h"
#include "platform/Services.h"

TapToPress::Pointer TapToPress::Read(eng::Vec2& at) const {
    const eng::InputState& in = GetWorld().Input();
    // Touch wins over the mouse: while a finger is reported, the mouse is not read at all.
    if (in.TouchCount() > 0) {
        const eng::Touch t = in.GetTouch(0);
        at = t.position;
        switch (t.phase) {
            case eng::TouchPhase::Began: return Pointer::WentDown;
            case eng::TouchPhase::Ended: return Pointer::WentUp;
            // A cancelled touch counts as up, not as lifted, so Update drops the press without
            // firing it.
            case eng::TouchPhase::Canceled: return Pointer::Up;
            default: return Pointer::Held;
        }
    }
    at = in.MousePosition();
    if (in.GetMouseButtonDown(0)) return Pointer::WentDown;
    if (in.GetMouseButtonUp(0)) return Pointer::WentUp;
    return in.GetMouseButton(0) ? Pointer::Held : Pointer::Up;
}

eng::Selectable* TapToPress::ControlAt(eng::Vec2 at) {
    const plat::Device& device = plat::Services::GetDevice();
    const eng::Vec2 screen{static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
    return eng::PressRouter::FindPressable(GetWorld(), at, screen);
}

void TapToPress::Update() {
    eng::Vec2 at;
    const Pointer pointer = Read(at);
    const bool seenBefore = seen_;
    // Held counts as seen too. A finger already down at the start gives Held, then WentUp with
    // seenBefore true, so pressed_ stays null and nothing is pressed.
    seen_ = pointer == Pointer::WentDown || pointer == Pointer::Held;
    switch (pointer) {
        case Pointer::WentDown:
            pressed_ = ControlAt(at);
            return;
        case Pointer::Held: return;  // one held since before it was watched went down on nothing
        case Pointer::Up: break;
        case Pointer::WentUp: {
            // Put down and lifted within one frame: the tap is where it was lifted.
            if (!seenBefore) pressed_ = ControlAt(at);
            eng::Selectable* control = pressed_.Get();
            // The control is looked up again at the lifting point, and a slide onto another
            // control fails the comparison.
            if (control && ControlAt(at) == control) control->Press();
            break;
        }
    }
    // Up and WentUp end here and forget the control; WentDown and Held return earlier to keep it.
    pressed_ = nullptr;
}
