/*
 * Turns a finger or mouse drag into a joystick state and moves the handle to match. Refresh reads
 * input at most once a frame, whether State or Update asks first, so a reader gets this frame's
 * input whatever the update order. A press must start inside the circle, and is then followed
 * outside it too until it ends, when Release recentres the state and the handle.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/input/InputState.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PressRouter.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace eng {

namespace {

Vec2 ScreenSize() {
    const plat::Device& device = plat::Services::GetDevice();
    // At least one pixel each way, so a zero-sized window cannot bring the canvas scale down to
    // zero.
    return {static_cast<float>(device.ScreenWidth() < 1 ? 1 : device.ScreenWidth()),
            static_cast<float>(device.ScreenHeight() < 1 ? 1 : device.ScreenHeight())};
}

Canvas* RootCanvas(GameObject obj) {
    Canvas* found = nullptr;
    // Climbs to the top without stopping at the first match, so the outermost canvas wins.
    for (GameObject o = obj; o; o = o.Parent())
        if (Canvas* c = o.GetComponent<Canvas>()) found = c;
    return found && found->IsScreenSpace() ? found : nullptr;
}

bool Leaving(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

JoystickState Joystick::State() const {
    Refresh();
    return state_;
}

void Joystick::Update() { Refresh(); }

void Joystick::OnDisable() { Release(); }

bool Joystick::Offset(Vec2 screenPoint, Vec2& out) const {
    Canvas* canvas = RootCanvas(gameObject());
    if (!canvas) return false;
    Vec2 c = canvas->ScreenToCanvas(screenPoint, ScreenSize());
    Vec3 world = canvas->gameObject().TransformPoint({c.x, c.y, 0});
    Vec3 local = gameObject().InverseTransformPoint(world);
    Vec2 centre;
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        RectTransform::Rect r = rt->LocalRect();
        // The rectangle need not be centred on the local origin: x from 0 to 200 puts the centre
        // at 100.
        centre = Vec2{(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f};
    }
    out = Vec2{local.x, local.y} - centre;
    return true;
}

bool Joystick::TakesPressAt(Vec2 screenPoint, Vec2& offset) const {
    if (!Offset(screenPoint, offset)) return false;
    if (std::sqrt(offset.x * offset.x + offset.y * offset.y) > radius) return false;
    GameObject hit = PressRouter::HitObject(GetWorld(), screenPoint, ScreenSize());
    // A hit on a child, such as a handle placed under this object, still counts; any other object
    // hit refuses the press.
    return !hit || hit == gameObject() || hit.IsChildOf(gameObject());
}

void Joystick::Refresh() const {
    if (!IsActiveAndEnabled()) {
        // Comes before the frame check, so a joystick disabled after this frame's refresh still
        // reads as zero.
        Release();
        return;
    }
    const std::uint64_t frame = GetWorld().GetTime().frameCount;
    if (refreshedFrame_ == frame) return;
    refreshedFrame_ = frame;
    const InputState& in = GetWorld().Input();
    Vec2 offset;
    if (finger_ >= 0) {
        for (int i = 0; i < in.TouchCount(); ++i) {
            Touch t = in.GetTouch(i);
            // An ending touch is skipped like a missing one, so the loop runs out and reaches
            // Release.
            if (t.fingerId != finger_ || Leaving(t.phase)) continue;
            if (Offset(t.position, offset)) Follow(offset);
            return;
        }
        Release();
        return;
    }
    if (mouse_) {
        if (in.GetMouseButton(0) && Offset(in.MousePosition(), offset)) Follow(offset);
        else Release();
        return;
    }
    // A new press: the first finger that touched down inside the circle this frame, or the
    // mouse when no finger is down (a phone's touches may also move its mouse).
    for (int i = 0; i < in.TouchCount(); ++i) {
        Touch t = in.GetTouch(i);
        if (t.phase != TouchPhase::Began || !TakesPressAt(t.position, offset)) continue;
        finger_ = t.fingerId;
        Follow(offset);
        return;
    }
    if (in.TouchCount() == 0 && in.GetMouseButtonDown(0) && TakesPressAt(in.MousePosition(), offset)) {
        mouse_ = true;
        Follow(offset);
    }
}

void Joystick::Follow(Vec2 offset) const {
    state_ = JoystickState::FromDrag({0, 0}, offset, radius);
    if (RectTransform* knob = handle.Get()) {
        float r = radius > 0 ? radius : 0;
        // Scales the state back to units: horizontal 0.5 with radius 100 puts the handle at x =
        // 50.
        knob->SetAnchoredPosition({state_.horizontal * r, state_.vertical * r});
    }
}

void Joystick::Release() const {
    finger_ = -1;
    mouse_ = false;
    state_ = {};
    if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition({0, 0});
}

}  // namespace eng
