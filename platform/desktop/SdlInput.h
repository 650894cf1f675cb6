#pragma once
#include <vector>

#include "platform/desktop/DesktopEvents.h"

union SDL_Event;

namespace plat {

// Turns SDL's events into DesktopEvents. The window's size in points and the framebuffer's
// in pixels differ on high-density screens; pointer positions are scaled to pixels.
class SdlInput {
public:
    void SetSizes(int windowW, int windowH, int pixelW, int pixelH);
    // Drains SDL's queue into `out` (appending).
    void Poll(std::vector<DesktopEvent>& out);

private:
    void Translate(const SDL_Event& e, std::vector<DesktopEvent>& out) const;
    float sx_ = 1, sy_ = 1;
    int pixelH_ = 1;
};

}  // namespace plat
