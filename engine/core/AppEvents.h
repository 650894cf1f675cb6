#pragma once
#include "engine/core/Event.h"

namespace eng {

// Application events raised by the platform backend on the main thread. Process-wide,
// like the app itself: handlers registered here outlive scene loads.
struct AppEvents {
    Event<bool> focusChanged;  // true when focus was gained
    Event<bool> pauseChanged;  // true when the app was paused, false when resumed
    Event<> quitting;          // the app is about to quit
    Event<> unloading;         // the runtime is about to unload
    Event<> lowMemory;         // the system asks the app to free memory

    static AppEvents& Get();
};

}  // namespace eng
