#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

void Press(ButtonState& b, bool held) {
    if (held && !b.held) b.wentDown = true;
    if (!held && b.held) b.wentUp = true;
    b.held = held;
}

bool Leaving(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void InputState::BeginFrame() {
    previous_ = current_;
    current_ = previous_.Continued();
}

void InputState::SetKey(Key key, bool held) {
    const auto i = static_cast<std::size_t>(key);
    if (i < kKeyCount) Press(current_.keys[i], held);
}

void InputState::SetMouseButton(int button, bool held) {
    if (button >= 0 && button < kMouseButtonCount) Press(current_.mouseButtons[button], held);
}

// A position that is not a number would spread NaN through every drag and distance computed
// from it, and could not be recorded; the last good one stands.
void InputState::SetMousePosition(Vec2 position) {
    if (Finite(position)) current_.mousePosition = position;
}

void InputState::SetTouch(int fingerId, Vec2 position, TouchPhase phase) {
    auto& touches = current_.touches;
    auto it = std::find_if(touches.begin(), touches.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    if (it == touches.end()) {
        // A finger we have not seen: whatever the platform says, it starts now.
        if (!Leaving(phase) && Finite(position)) touches.push_back({fingerId, position, TouchPhase::Began});
        return;
    }
    if (Finite(position)) it->position = position;  // a bad position still lets the finger go
    if (phase == TouchPhase::Began && Leaving(it->phase)) {
        it->phase = TouchPhase::Began;  // lifted and put down again within one frame
    } else if (Leaving(it->phase) || it->phase == TouchPhase::Began) {
        if (Leaving(phase) && it->phase == TouchPhase::Began) it->phase = phase;
    } else if (!(phase == TouchPhase::Stationary && it->phase == TouchPhase::Moved)) {
        it->phase = phase;  // a finger that moved this frame keeps reading Moved
    }
}

Touch InputState::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) return {};
    return current_.touches[static_cast<std::size_t>(index)];
}

ButtonState InputState::KeyState(Key key) const {
    const auto i = static_cast<std::size_t>(key);
    return i < kKeyCount ? current_.keys[i] : ButtonState{};
}

ButtonState InputState::MouseState(int button) const {
    if (button < 0 || button >= kMouseButtonCount) return {};
    return current_.mouseButtons[static_cast<std::size_t>(button)];
}

}  // namespace eng
