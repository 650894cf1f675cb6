#pragma once
#include "platform/DrawList.h"

namespace plat::sim {
class SimAdNetworks;
}

namespace glz {

// Where the close button of a full-screen test ad is, in pixels from the bottom-left.
struct ScreenRect {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// Draws what the stand-in ad networks have on screen over the frame, where a player sees real
// ads: a full-screen ad is an overlay labelled "Test Ad" with its countdown and a close button,
// banners are labelled strips at the bottom and the medium rectangle a labelled box in the
// middle. Returns the close button (empty when no full-screen ad shows).
ScreenRect AddAdOverlay(plat::DrawList& list, const plat::sim::SimAdNetworks& ads, double now);

// The close button's place for a screen of this size.
ScreenRect CloseButton(int screenWidth, int screenHeight);

}  // namespace glz
