// Animator: applying a clip's curves to the object tree, and sending its events.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/components/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Rotation curves of one target are gathered and written once, because Euler angles read
// back from a rotation need not be the ones that were written.
struct PendingRotation {
    GameObject target;
    Vec3 euler;
};

bool IsRotation(AnimatedProperty p) {
    return p == AnimatedProperty::RotationX || p == AnimatedProperty::RotationY ||
           p == AnimatedProperty::RotationZ;
}

void SetAxis(Vec3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

}  // namespace

// A path is child names separated by '/', from the animator's object; "#n" names child n.
GameObject Animator::ResolvePath(const std::string& path) {
    GameObject at = gameObject();
    std::size_t start = 0;
    while (at && start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part[0] == '#') at = at.Child(std::atoi(part.c_str() + 1));
        else if (!part.empty()) at = at.FindChild(part);
        start = end + 1;
    }
    if (!at)
        WarnOnce("path:" + path, "Animator on '" + gameObject().Name() + "': no child at path '" + path +
                                     "'; fix the clip's curve path");
    return at;
}

void Animator::ApplyPose(const AnimationClip& clip, float clipTime) {
    std::vector<PendingRotation> rotations;
    for (const AnimationCurve& c : clip.curves) {
        GameObject target = ResolvePath(c.path);
        if (!target) continue;
        float v = c.Evaluate(clipTime);
        if (!IsRotation(c.property)) {
            ApplyCurve(c, target, v);
            continue;
        }
        auto it = std::find_if(rotations.begin(), rotations.end(),
                               [&](const PendingRotation& r) { return r.target == target; });
        if (it == rotations.end()) it = rotations.insert(rotations.end(), {target, target.LocalEulerAngles()});
        SetAxis(it->euler, static_cast<int>(c.property) - static_cast<int>(AnimatedProperty::RotationX), v);
    }
    for (PendingRotation& r : rotations) r.target.SetLocalRotation(Quat::Euler(r.euler));
}

void Animator::ApplyCurve(const AnimationCurve& c, GameObject target, float v) {
    using P = AnimatedProperty;
    int axis = 0;
    switch (c.property) {
        case P::PositionZ: ++axis; [[fallthrough]];
        case P::PositionY: ++axis; [[fallthrough]];
        case P::PositionX: {
            Vec3 p = target.LocalPosition();
            SetAxis(p, axis, v);
            target.SetLocalPosition(p);
            return;
        }
        case P::ScaleZ: ++axis; [[fallthrough]];
        case P::ScaleY: ++axis; [[fallthrough]];
        case P::ScaleX: {
            Vec3 s = target.LocalScale();
            SetAxis(s, axis, v);
            target.SetLocalScale(s);
            return;
        }
        case P::AnchoredX:
        case P::AnchoredY:
        case P::SizeX:
        case P::SizeY: {
            auto* rt = target.GetComponent<RectTransform>();
            if (!rt) break;
            bool x = c.property == P::AnchoredX || c.property == P::SizeX;
            if (c.property == P::AnchoredX || c.property == P::AnchoredY) {
                Vec2 a = rt->anchoredPosition();
                (x ? a.x : a.y) = v;
                rt->SetAnchoredPosition(a);
            } else {
                (x ? rt->sizeDelta.x : rt->sizeDelta.y) = v;
            }
            return;
        }
        case P::FillAmount:
            if (auto* img = target.GetComponent<Image>()) return img->SetFillAmount(v);
            break;
        case P::Alpha:
            if (auto* g = target.GetComponent<Graphic>()) {
                g->color.a = v;
                return;
            }
            break;
        case P::Float:
            for (FloatBinding& b : floats_)
                if (b.name == c.floatName && b.apply) return b.apply(target, v);
            WarnOnce("float:" + c.floatName, "Animator on '" + gameObject().Name() + "': no float bound as '" +
                                                 c.floatName + "'; call BindFloat on the animator");
            return;
        default: return;  // rotations are gathered by ApplyPose
    }
    WarnOnce("component:" + c.path, "Animator on '" + gameObject().Name() + "': the object at '" + c.path +
                                        "' lacks the UI component its curve drives");
}

// Sends the events whose times fall in the step (from, to] of state time; with includeStart,
// events at time 0 of the first pass are sent too. A looping clip sends each event once per
// pass it crosses. An event that changes the state or disables the animator ends the step.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeStart) {
    if (clip.events.empty() || to < from) return;
    float length = clip.length;
    std::uint32_t serial = stateSerial_;
    auto due = [&](float at) { return (at > from || (includeStart && at == 0.0f)) && at <= to; };
    auto stillHere = [&] { return stateSerial_ == serial && IsActiveAndEnabled(); };
    if (!clip.loop || length <= 0) {
        for (const AnimationEvent& e : clip.events)
            if (due(e.time)) {
                SendEvent(e);
                if (!stillHere()) return;
            }
        return;
    }
    constexpr int kMaxPasses = 64;  // a huge step on a tiny clip must not spin
    int firstPass = static_cast<int>(std::floor(from / length));
    int lastPass = std::min(static_cast<int>(std::floor(to / length)), firstPass + kMaxPasses);
    for (int pass = firstPass; pass <= lastPass; ++pass)
        for (const AnimationEvent& e : clip.events)
            if (due(e.time + static_cast<float>(pass) * length)) {
                SendEvent(e);
                if (!stillHere()) return;
            }
}

// Calls the method on every behaviour of this object that lists it, this animator aside.
void Animator::SendEvent(const AnimationEvent& e) {
    int receivers = 0;
    for (Behaviour* b : gameObject().GetComponents<Behaviour>())
        if (b != this && b->CallByName(e.method, e.intArg)) ++receivers;
    if (receivers == 0)
        WarnOnce("event:" + e.method, "Animator on '" + gameObject().Name() + "': clip event '" + e.method +
                                          "' has no receiver; list the method in a behaviour's Methods() "
                                          "on the same object");
}

}  // namespace eng
