#include "engine/touch/TouchDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputState.h"
#include "engine/scene/World.h"

namespace eng {

void TouchDrag::OnEnable() {
    // Travel made while switched off must not arrive all at once when switched back on.
    tracking_ = false;
    owed_ = 0;
}

bool TouchDrag::Pointer(Vec2& out) const {
    const InputState& in = GetWorld().Input();
    if (in.TouchCount() > 0) {
        out = in.GetTouch(0).position;
        return true;
    }
    if (in.GetMouseButton(0)) {
        out = in.MousePosition();
        return true;
    }
    return false;
}

void TouchDrag::Update() {
    Vec2 now;
    bool down = Pointer(now);
    if (down && tracking_) owed_ += (now.x - last_.x) * sensitivity;
    tracking_ = down;
    last_ = now;
    if (owed_ == 0) return;

    float share = 1;
    if (smoothing > 0) {
        // Frame-rate independent: the same glide at 30 and at 60 frames per second.
        float perFrame = std::clamp(smoothing, 0.0f, 1.0f);
        share = 1 - std::pow(1 - perFrame, DeltaTime() * 60.0f);
    }
    float dx = owed_ * share;
    owed_ -= dx;
    if (std::fabs(owed_) < 1e-6f) owed_ = 0;
    Vec3 p = gameObject().Position();
    p.x += dx;
    gameObject().SetPosition(p);
}

}  // namespace eng
