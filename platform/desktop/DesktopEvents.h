#pragma once
#include <cstdint>

namespace plat {

// The keys the desktop reports, in the same order as the engine's keys.
enum class DesktopKey : std::uint8_t { Escape, Space, Enter, Left, Right, Up, Down, A, D, W, S, R, P, M, Count };

// One thing the player or the system did, in the order it happened. Pointer positions are in
// framebuffer pixels from the bottom-left corner, y up; the mouse's left button is the pointer.
struct DesktopEvent {
    enum class Type : std::uint8_t {
        KeyDown, KeyUp,
        MouseDown, MouseUp, MouseMove,
        FocusGained, FocusLost,
        Minimized, Restored,
        Resized,
        Quit,
    };
    Type type = Type::Quit;
    DesktopKey key = DesktopKey::Count;
    int button = 0;  // 0 left, 1 right, 2 middle
    float x = 0, y = 0;
};

}  // namespace plat
