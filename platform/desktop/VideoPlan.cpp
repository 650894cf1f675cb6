/*
 * Turns three environment values into an ordered driver list, a text of what was asked and an
 * offscreen flag. A named SDL driver returns early, so the display variables matter only without
 * one.
 */
#include "platform/desktop/VideoPlan.h"

#include <string_view>

namespace plat {

namespace {

bool Set(const char* value) { return value && *value; }

}  // namespace

VideoPlan PlanVideo(const char* sdlVideoDriver, const char* display, const char* waylandDisplay) {
    VideoPlan plan;
    if (Set(sdlVideoDriver)) {
        std::string_view d = sdlVideoDriver;
        plan.drivers.emplace_back(d);
        plan.asked = "SDL_VIDEODRIVER=" + std::string(d);
        plan.offscreen = d == "offscreen" || d == "dummy";
        return plan;
    }
    auto ask = [&](const char* variable, const char* value) {
        // With both displays set, the text reads like "DISPLAY=:1 and WAYLAND_DISPLAY=wayland-0".
        if (!plan.asked.empty()) plan.asked += " and ";
        plan.asked += std::string(variable) + "=" + value;
    };
    if (Set(display)) {
        plan.drivers.emplace_back("x11");
        ask("DISPLAY", display);
    }
    if (Set(waylandDisplay)) {
        plan.drivers.emplace_back("wayland");
        ask("WAYLAND_DISPLAY", waylandDisplay);
    }
    if (plan.drivers.empty()) {
        // `asked` stays empty here, which tells this choice from an offscreen driver the user
        // named.
        plan.drivers.emplace_back("offscreen");
        plan.offscreen = true;
    }
    return plan;
}

}  // namespace plat
