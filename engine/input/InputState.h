#pragma once
#include "engine/input/InputFrame.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"

namespace eng {

// Touches, mouse buttons and keys as plain data, the current frame and the one before.
// The platform (or an InputPlayer) feeds it at the start of each frame, right after
// BeginFrame; game code reads it during the frame. Queries never fail: an out-of-range
// button or touch reads as nothing.
class InputState {
public:
    // Start of frame: the current state becomes the previous one, and the current one
    // continues it (held stays held, ended fingers leave, the others stand still).
    void BeginFrame();

    // --- Feeding, by the platform -----------------------------------------------------------
    void SetKey(Key key, bool held);
    void SetMouseButton(int button, bool held);
    void SetMousePosition(Vec2 position);
    void SetMouse(Vec2 position, bool primaryHeld) {
        SetMousePosition(position);
        SetMouseButton(0, primaryHeld);
    }
    // Reports a finger. Began adds it (or restarts an ended one), Moved and Stationary update
    // it, Ended and Canceled mark it as leaving: it still counts this frame and is gone in
    // the next. A finger that began this frame keeps reading Began even if it also moved.
    // A position that is not finite is ignored: the mouse and the finger keep their last one,
    // and a finger first reported that way is not added.
    void SetTouch(int fingerId, Vec2 position, TouchPhase phase);
    // Replaces the whole current frame (replays).
    void SetFrame(const InputFrame& frame) { current_ = frame; }

    // --- Reading, by the game ---------------------------------------------------------------
    bool GetKey(Key key) const { return KeyState(key).held; }
    bool GetKeyDown(Key key) const { return KeyState(key).wentDown; }
    bool GetKeyUp(Key key) const { return KeyState(key).wentUp; }
    bool GetMouseButton(int button) const { return MouseState(button).held; }
    bool GetMouseButtonDown(int button) const { return MouseState(button).wentDown; }
    bool GetMouseButtonUp(int button) const { return MouseState(button).wentUp; }
    Vec2 MousePosition() const { return current_.mousePosition; }
    int TouchCount() const { return static_cast<int>(current_.touches.size()); }
    // The i-th finger in the order they touched down; an empty touch (id -1) when out of range.
    Touch GetTouch(int index) const;

    const InputFrame& Current() const { return current_; }
    const InputFrame& Previous() const { return previous_; }

private:
    ButtonState KeyState(Key key) const;
    ButtonState MouseState(int button) const;

    InputFrame current_;
    InputFrame previous_;
};

}  // namespace eng
