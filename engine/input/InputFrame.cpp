/*
 * Derives the next frame by copying this one and clearing what lasts a single frame.
 */
#include "engine/input/InputFrame.h"

namespace eng {

namespace {
void Settle(ButtonState& b) {
    b.wentDown = false;
    b.wentUp = false;
}
}  // namespace

InputFrame InputFrame::Continued() const {
    InputFrame next = *this;
    for (ButtonState& k : next.keys) Settle(k);
    for (ButtonState& b : next.mouseButtons) Settle(b);
    // Must run before the phases are overwritten, or ended fingers would stay on as Stationary.
    std::erase_if(next.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : next.touches) t.phase = TouchPhase::Stationary;
    return next;
}

}  // namespace eng
