#include "game/flow/SwipeToStart.h"

#include "engine/input/InputState.h"
#include "engine/scene/World.h"
#include "engine/ui/PressRouter.h"
#include "game/flow/GameManager.h"
#include "platform/Device.h"
#include "platform/Services.h"

void SwipeToStart::OnEnable() {
    // A finger already down when the area shows did not go down on it.
    bool began = false;
    tracking_ = Pointer(last_, began);
    armed_ = false;
}

// A finger that was lifted this frame is no longer down, so the next one to touch down is a
// new press even if it comes in the very next frame.
bool SwipeToStart::Pointer(eng::Vec2& out, bool& began) const {
    const eng::InputState& in = GetWorld().Input();
    began = false;
    if (in.TouchCount() > 0) {
        const eng::Touch t = in.GetTouch(0);
        if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) return false;
        out = t.position;
        began = t.phase == eng::TouchPhase::Began;
        return true;
    }
    if (in.GetMouseButton(0)) {
        out = in.MousePosition();
        began = in.GetMouseButtonDown(0);
        return true;
    }
    return false;
}

bool SwipeToStart::LandsHere(eng::Vec2 screenPoint) {
    const plat::Device& device = plat::Services::GetDevice();
    const eng::Vec2 screen{static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
    eng::GameObject hit = eng::PressRouter::HitObject(GetWorld(), screenPoint, screen);
    return hit && (hit == gameObject() || hit.IsChildOf(gameObject()));
}

// The same moment the player's drag first moves it sideways: a frame in which a pointer that
// was already down has moved along x.
void SwipeToStart::Update() {
    eng::Vec2 now;
    bool began = false;
    const bool down = Pointer(now, began);
    if (!down) {
        tracking_ = armed_ = false;
        return;
    }
    if (began) tracking_ = false;
    if (!tracking_) armed_ = LandsHere(now);
    const bool moved = tracking_ && now.x != last_.x;
    tracking_ = true;
    last_ = now;
    GameManager* gm = GameManager::inst.Get();
    // A drag made while the level is still loading starts the run as soon as it is placed.
    if (!armed_ || !moved || !gm || !gm->RunCanStart()) return;
    armed_ = false;
    gm->StartRunFromControl();
}
