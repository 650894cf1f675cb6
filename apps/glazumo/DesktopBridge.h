#pragma once
#include <span>

#include "platform/desktop/DesktopEvents.h"

namespace eng {
class InputState;
}

namespace glz {

// Hands the desktop's events to the engine, in order: keys and the mouse into the input
// state (the left button is also finger 0, so touch code runs on the desktop; Escape is the
// back key), focus and minimising as the app events. Returns true when the window asked to
// close.
class DesktopBridge {
public:
    bool Apply(std::span<const plat::DesktopEvent> events, eng::InputState& input);

private:
    bool pointerDown_ = false;
};

}  // namespace glz
