#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

// The start screen's swipe area: a finger (or the mouse) put down on it and slid sideways
// starts the level's run, once per level. The first level of a process also starts from the
// player's first sideways move; from the second level on, this is what starts the run, so
// every level starts the same way, with the first drag. Presses on controls lying over the
// area (store, boosts, settings) do not count.
class SwipeToStart : public eng::Cloneable<SwipeToStart, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "SwipeToStart";

    void OnEnable() override;
    void Update() override;

private:
    // The pointer's screen position this frame, and whether it went down in it; false when no
    // finger is down and the mouse button is up.
    bool Pointer(eng::Vec2& out, bool& began) const;
    bool LandsHere(eng::Vec2 screenPoint);

    eng::Vec2 last_;
    bool tracking_ = false;  // a pointer was down last frame
    bool armed_ = false;     // and it went down on this area
};
