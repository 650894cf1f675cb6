#include "game/flow/SwipeToStart.h"

#include "engine/input/InputState.h"
#include "engine/scene/World.h"
#include "engine/ui/PressRouter.h"
#include "game/flow/GameManager.h"
#include "platform/Device.h"
#include "platform/Services.h"

void SwipeToStart::OnEnable() {
    // A finger already down when the area shows did not go down on it.
    tracking_ = Pointer(last_);
    armed_ = false;
}

bool SwipeToStart::Pointer(eng::Vec2& out) const {
    const eng::InputState& in = GetWorld().Input();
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
    const bool down = Pointer(now);
    if (!down) {
        tracking_ = armed_ = false;
        return;
    }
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
