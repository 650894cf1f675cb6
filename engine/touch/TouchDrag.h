#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace eng {

// Moves its object sideways (world x) under the finger, or under the mouse while its primary
// button is held: each frame x grows by the pointer's sideways travel in screen pixels times
// `sensitivity`. With `smoothing` above 0 the travel is handed out over a few frames instead
// (that fraction of what is still owed, per 1/60 s), so a flick glides rather than jumps.
// It only moves; keeping the object on the track is up to whoever owns the track's rules.
class TouchDrag : public Cloneable<TouchDrag, Behaviour> {
public:
    static constexpr const char* kTypeName = "TouchDrag";

    float sensitivity = 0.02f;  // world units per screen pixel
    float smoothing = 0.0f;     // 0: follow the pointer exactly; else in (0, 1]

    void OnEnable() override;
    void Update() override;

    // World x still to be applied under smoothing.
    float Owed() const { return owed_; }

private:
    // The pointer's screen position this frame; false when no finger is down and the mouse
    // button is up.
    bool Pointer(Vec2& out) const;

    Vec2 last_;
    bool tracking_ = false;  // a pointer was down last frame: its travel counts from there
    float owed_ = 0;
};

}  // namespace eng
