#pragma once
#include <string>
#include <vector>

namespace plat {

// Where the desktop game draws, decided from the environment before SDL starts:
//  - SDL_VIDEODRIVER set: that driver, and nothing else;
//  - DISPLAY and/or WAYLAND_DISPLAY set: a real window there (x11 first, as SDL orders them),
//    and failing to reach it is an error, never a silent fall back to drawing offscreen;
//  - neither: SDL's offscreen driver, so the game runs (and takes screenshots) with no display.
struct VideoPlan {
    std::vector<std::string> drivers;  // SDL video drivers to try, in order
    std::string asked;                 // what the user asked for, for messages ("DISPLAY=:1"); empty when nothing
    bool offscreen = false;            // nothing will be shown on a screen
};

// Each argument is the variable's value, or null when it is not set; empty counts as not set.
VideoPlan PlanVideo(const char* sdlVideoDriver, const char* display, const char* waylandDisplay);

}  // namespace plat
