/*
 * Feeds window events into the engine's input state and app events in the order they arrived. The
 * left mouse button doubles as touch 0, and pointerDown_ outlives the call, so a drag may span
 * many frames.
 */
#include "apps/glazumo/DesktopBridge.h"

#include "engine/core/AppEvents.h"
#include "engine/input/InputState.h"

namespace glz {

namespace {

// ToKey is a plain cast and this compares just the counts, so a key added to one list must go in
// the same place in the other.
static_assert(static_cast<int>(plat::DesktopKey::Count) == static_cast<int>(eng::Key::Count),
              "the desktop's keys and the engine's keys are listed in the same order");

eng::Key ToKey(plat::DesktopKey k) { return static_cast<eng::Key>(k); }

}  // namespace

bool DesktopBridge::Apply(std::span<const plat::DesktopEvent> events, eng::InputState& input) {
    using T = plat::DesktopEvent::Type;
    bool quit = false;
    eng::AppEvents& app = eng::AppEvents::Get();
    for (const plat::DesktopEvent& e : events) {
        eng::Vec2 at{e.x, e.y};
        switch (e.type) {
            case T::KeyDown: input.SetKey(ToKey(e.key), true); break;
            case T::KeyUp: input.SetKey(ToKey(e.key), false); break;
            case T::MouseDown:
                input.SetMousePosition(at);
                input.SetMouseButton(e.button, true);
                if (e.button == 0) {
                    input.SetTouch(0, at, eng::TouchPhase::Began);
                    pointerDown_ = true;
                }
                break;
            case T::MouseUp:
                input.SetMousePosition(at);
                input.SetMouseButton(e.button, false);
                // A release whose press was not seen here ends no touch, as none had begun.
                if (e.button == 0 && pointerDown_) {
                    input.SetTouch(0, at, eng::TouchPhase::Ended);
                    pointerDown_ = false;
                }
                break;
            case T::MouseMove:
                input.SetMousePosition(at);
                // Without the left button held, a move is mere hovering and leaves the touch
                // alone.
                if (pointerDown_) input.SetTouch(0, at, eng::TouchPhase::Moved);
                break;
            case T::FocusGained: app.focusChanged.Raise(true); break;
            case T::FocusLost: app.focusChanged.Raise(false); break;
            case T::Minimized: app.pauseChanged.Raise(true); break;
            case T::Restored: app.pauseChanged.Raise(false); break;
            case T::Resized: break;
            // The loop goes on, so events queued after the quit are still applied.
            case T::Quit: quit = true; break;
        }
    }
    return quit;
}

}  // namespace glz
