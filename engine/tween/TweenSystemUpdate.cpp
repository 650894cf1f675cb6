// The per-frame half of TweenSystem: start values, progress, writing values, completion.
#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

namespace {
using tweenmath::LerpUnclamped;

// Summed frame times fall a hair short of round durations (five frames of 0.02 f sum to less
// than 0.1 f); a tween this close to its end ends on this frame rather than one frame late.
constexpr float kEndSlack = 1e-5f;

float& Axis(Vec3& v, std::uint8_t axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Rotate-by's end, exact: whole turns are dropped, so 360 degrees ends on the start itself.
Quat RotateByEnd(const TweenParams::RotateBy& r) {
    Quat turn = Quat::AngleAxis(std::fmod(r.degrees, 360.0f), r.axis);
    return r.selfSpace ? r.from * turn : turn * r.from;
}
}  // namespace

// The common UI case, kept short: a started float value, eased and handed to its setter.
inline void TweenSystem::StepFloat(std::size_t i, float dt) {
    TweenData& t = tweens_[i];
    t.elapsed += dt;
    const bool done = t.elapsed + kEndSlack >= t.duration;
    const float from = t.value.from, to = t.value.to;
    const float v = done ? to : from + (to - from) * Evaluate(t.ease, t.elapsed / t.duration);
    // Game code: it may start tweens and so move the array; t is not used past this call.
    (*t.value.setter)(v);
    if (done) Complete(i);
}

void TweenSystem::Update(float dt) {
    if (!(dt > 0)) dt = 0;
    // Tweens started from here on (by completions) wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Targets are tested again only when objects were freed since they last were: at the
        // destroy flush, or in game code called from here (a scene unloaded by a completion).
        if (world_.FreedObjectCount() != checkedFreed_) DropGoneTargets();
        const TweenData& t = tweens_[i];
        if (t.dead) continue;
        if (t.kind == TweenKind::FloatValue && t.started) StepFloat(i, dt);
        else Step(i, dt);
    }
    Sweep();
}

// A destroyed target stops its tweens silently, with no completion: they are marked dead
// before their turn comes, so they write nothing more.
void TweenSystem::DropGoneTargets() {
    checkedFreed_ = world_.FreedObjectCount();
    for (TweenData& t : tweens_)
        if (!t.dead && !TargetAlive(t)) MarkDead(t);
}

void TweenSystem::Step(std::size_t i, float dt) {
    if (tweens_[i].dead) return;
    GameObject obj(&world_, tweens_[i].target);  // live: DropGoneTargets ran since any free
    if (!tweens_[i].started) {
        Begin(i, obj);
        if (tweens_[i].dead) return;  // killed by a value getter
    }
    TweenData& t = tweens_[i];
    t.elapsed += dt;
    const bool done = t.elapsed + kEndSlack >= t.duration;
    const float eased = done ? 1.0f : Evaluate(t.ease, t.elapsed / t.duration);
    Apply(i, obj, eased, done);  // a value setter may move the array: t is not used after
    if (done) Complete(i);
}

void TweenSystem::Begin(std::size_t i, GameObject obj) {
    if (tweens_[i].kind == TweenKind::Value) {
        Vec3 start = extras_[tweens_[i].extras].get();  // game code: the arrays may move
        tweens_[i].lerp.from = start;
        tweens_[i].started = true;
        return;
    }
    if (tweens_[i].kind == TweenKind::FloatValue) {
        float start = extras_[tweens_[i].extras].getFloat();
        tweens_[i].value.from = start;
        tweens_[i].started = true;
        return;
    }
    TweenData& t = tweens_[i];
    t.started = true;
    auto& l = t.lerp;
    switch (t.kind) {
        case TweenKind::Move: l.from = obj.Position(); return;
        case TweenKind::MoveAxis: {
            Vec3 pos = obj.Position();
            l.from.x = Axis(pos, l.axis);
            return;
        }
        case TweenKind::MoveLocal: l.from = obj.LocalPosition(); return;
        case TweenKind::Scale:
            if (!t.presetStart) l.from = obj.LocalScale();
            return;
        default: break;
    }
    auto& p = params_[t.params];
    switch (t.kind) {
        case TweenKind::RotateTo: p.rotate.from = obj.Rotation(); break;
        case TweenKind::LocalRotateTo: p.rotate.from = obj.LocalRotation(); break;
        case TweenKind::RotateBy:
            p.rotateBy.from = p.rotateBy.selfSpace ? obj.LocalRotation() : obj.Rotation();
            p.rotateBy.to = RotateByEnd(p.rotateBy);
            break;
        case TweenKind::PunchPosition: p.punch.start = obj.LocalPosition(); break;
        case TweenKind::PunchScale: p.punch.start = obj.LocalScale(); break;
        case TweenKind::PunchRotation:
            p.punch.startRotation = obj.LocalRotation();
            p.punch.start = p.punch.startRotation.EulerAngles();
            break;
        case TweenKind::ShakePosition: p.shake.start = obj.LocalPosition(); break;
        case TweenKind::ShakeScale: p.shake.start = obj.LocalScale(); break;
        default: break;
    }
    TakeOverRest(i);
}

// A punch or shake oscillates around a rest value. One that starts while another of the same
// kind still swings the same target would take the swung value as its rest and end there, so
// quick punches would ratchet the target ever larger. Instead the new one takes over: it
// keeps the running one's rest, and the running one stops where it is, without completing.
void TweenSystem::TakeOverRest(std::size_t i) {
    TweenData& t = tweens_[i];
    const bool punch = t.kind == TweenKind::PunchPosition || t.kind == TweenKind::PunchScale ||
                       t.kind == TweenKind::PunchRotation;
    const bool shake = t.kind == TweenKind::ShakePosition || t.kind == TweenKind::ShakeScale;
    if (!punch && !shake) return;
    for (std::size_t j = 0; j < i; ++j) {
        TweenData& old = tweens_[j];
        if (old.dead || !old.started || old.kind != t.kind || !(old.target == t.target)) continue;
        TweenParams& mine = params_[t.params];
        const TweenParams& theirs = params_[old.params];
        if (punch) {
            mine.punch.start = theirs.punch.start;
            mine.punch.startRotation = theirs.punch.startRotation;
        } else {
            mine.shake.start = theirs.shake.start;
        }
        MarkDead(old);
    }
}

void TweenSystem::Apply(std::size_t i, GameObject obj, float e, bool done) {
    const TweenData& t = tweens_[i];
    if (t.kind == TweenKind::FloatValue) {
        const float from = t.value.from, to = t.value.to;
        float v = done ? to : from + (to - from) * e;
        (*t.value.setter)(v);  // game code: the arrays may move
        return;
    }
    const auto& l = t.lerp;
    switch (t.kind) {
        case TweenKind::Move: obj.SetPosition(done ? l.to : LerpUnclamped(l.from, l.to, e)); return;
        case TweenKind::MoveAxis: {
            // Reads the other two axes every frame, so they stay whatever moves them.
            Vec3 pos = obj.Position();
            Axis(pos, l.axis) = done ? l.to.x : mathf::LerpUnclamped(l.from.x, l.to.x, e);
            obj.SetPosition(pos);
            return;
        }
        case TweenKind::MoveLocal:
            obj.SetLocalPosition(done ? l.to : LerpUnclamped(l.from, l.to, e));
            return;
        case TweenKind::Scale: obj.SetLocalScale(done ? l.to : LerpUnclamped(l.from, l.to, e)); return;
        case TweenKind::Value: {
            Vec3 v = done ? l.to : LerpUnclamped(l.from, l.to, e);
            extras_[t.extras].set(v);  // game code: the arrays may move
            return;
        }

        case TweenKind::RotateTo:
        case TweenKind::LocalRotateTo:
        case TweenKind::RotateBy: ApplyRotation(t, obj, e, done); return;
        default: ApplyEffect(t, obj, e, done); return;
    }
}

void TweenSystem::ApplyRotation(const TweenData& t, GameObject obj, float e, bool done) {
    if (t.kind == TweenKind::RotateBy) {
        const auto& r = params_[t.params].rotateBy;
        Quat q = r.to;
        if (!done) {
            // The angle itself is eased, not a blend of end rotations, so 360 is a full turn.
            Quat turn = Quat::AngleAxis(r.degrees * e, r.axis);
            q = r.selfSpace ? r.from * turn : turn * r.from;
        }
        r.selfSpace ? obj.SetLocalRotation(q) : obj.SetRotation(q);
        return;
    }
    const auto& r = params_[t.params].rotate;
    Quat q = done ? r.to : tweenmath::SlerpUnclamped(r.from, r.to, e);
    t.kind == TweenKind::RotateTo ? obj.SetRotation(q) : obj.SetLocalRotation(q);
}

void TweenSystem::ApplyEffect(const TweenData& t, GameObject obj, float e, bool done) {
    auto& p = params_[t.params];
    switch (t.kind) {
        case TweenKind::PunchPosition:
        case TweenKind::PunchScale: {
            Vec3 v = p.punch.start;
            if (!done) v += p.punch.vector * tweenmath::PunchWave(e, p.punch.swings, p.punch.elasticity);
            t.kind == TweenKind::PunchScale ? obj.SetLocalScale(v) : obj.SetLocalPosition(v);
            return;
        }
        case TweenKind::PunchRotation: {
            Quat q = p.punch.startRotation;
            if (!done) {
                float wave = tweenmath::PunchWave(e, p.punch.swings, p.punch.elasticity);
                q = Quat::Euler(p.punch.start + p.punch.vector * wave);
            }
            obj.SetLocalRotation(q);
            return;
        }
        case TweenKind::ShakePosition:
        case TweenKind::ShakeScale: {
            Vec3 v = p.shake.start;
            if (!done) v += p.shake.state.OffsetAt(e);
            t.kind == TweenKind::ShakeScale ? obj.SetLocalScale(v) : obj.SetLocalPosition(v);
            return;
        }
        default: return;
    }
}

void TweenSystem::Complete(std::size_t i) {
    TweenData& t = tweens_[i];
    if (t.dead) return;  // killed by its own setter
    MarkDead(t);
    if (t.extras == TweenData::kNoExtras || !extras_[t.extras].onComplete) return;
    // Moved out first: the callback may start tweens, which may grow both tables.
    auto callback = std::move(extras_[t.extras].onComplete);
    extras_[t.extras].onComplete = nullptr;
    callback();
}

void TweenSystem::Sweep() {
    if (deadCount_ == 0) return;
    for (TweenData& t : tweens_) {
        if (!t.dead) continue;
        if (t.extras != TweenData::kNoExtras) {
            extras_[t.extras] = TweenExtras{};
            freeExtras_.push_back(t.extras);
            t.extras = TweenData::kNoExtras;
        }
        if (t.params == TweenData::kNone) continue;
        if (t.kind == TweenKind::FloatValue) floatSetters_.Give(t.params);
        else freeParams_.push_back(t.params);
        t.params = TweenData::kNone;
    }
    // Stable, so start order (and so "the later tween wins") and the serial order survive.
    std::erase_if(tweens_, [](const TweenData& t) { return t.dead; });
    deadCount_ = 0;
}

}  // namespace eng
