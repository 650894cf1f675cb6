/*
 * Starts, finds and kills the tweens of one world. Every start method goes through Add, which
 * appends a record to tweens_, then fills in the end value and returns a handle, or an empty one
 * if the start was refused. Data too large or too rarely used for the record sits in params_,
 * extras_ and floatSetters_, and the record holds the index. A kill only marks the record, so
 * deadCount_ must stay in step with the marks for ActiveCount to be right.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenMath.h"

namespace eng {

namespace {
// A rotation that is already unit is kept bit for bit, so the tween ends on exactly it.
Quat UnitRotation(Quat q) { return std::fabs(q.Dot(q) - 1.0f) < 1e-4f ? q : q.Normalized(); }
}  // namespace

TweenSystem::TweenSystem(World& world) : world_(world) {}
TweenSystem::~TweenSystem() = default;

// Returns null when the target is not valid or belongs to another world, and callers then return
// an empty handle. The pointer leads into tweens_, so fill the record in before starting another
// tween, which may move it.
TweenData* TweenSystem::Add(GameObject target, TweenKind kind, float seconds) {
    if (!target) return nullptr;
    if (target.GetWorld() != &world_) {
        Log::Warning("Tween: the target belongs to another world; start it from that world's Tweens()");
        return nullptr;
    }
    TweenData& t = tweens_.emplace_back();
    t.target = target.Id();
    t.serial = nextSerial_++;
    t.kind = kind;
    // A negative or NaN duration is taken as 0: the tween jumps to its end on its first update.
    t.duration = seconds > 0 ? seconds : 0;
    return &t;
}

// Only the end is stored here; `started` stays false because the start value has not been read
// yet.
Tween TweenSystem::Move(GameObject target, Vec3 to, float seconds) {
    TweenData* t = Add(target, TweenKind::Move, seconds);
    if (!t) return {};
    t->lerp.to = to;
    return HandleOf(*t);
}

Tween TweenSystem::MoveAxis(GameObject target, std::uint8_t axis, float to, float seconds) {
    TweenData* t = Add(target, TweenKind::MoveAxis, seconds);
    if (!t) return {};
    // The axis is recorded separately; the end value goes into to.x even when the axis is y or z.
    t->lerp.axis = axis;
    t->lerp.to.x = to;
    return HandleOf(*t);
}

Tween TweenSystem::MoveLocal(GameObject target, Vec3 to, float seconds) {
    TweenData* t = Add(target, TweenKind::MoveLocal, seconds);
    if (!t) return {};
    t->lerp.to = to;
    return HandleOf(*t);
}

Tween TweenSystem::Scale(GameObject target, Vec3 to, float seconds) {
    TweenData* t = Add(target, TweenKind::Scale, seconds);
    if (!t) return {};
    t->lerp.to = to;
    return HandleOf(*t);
}

Tween TweenSystem::ScaleFrom(GameObject target, Vec3 from, float seconds) {
    TweenData* t = Add(target, TweenKind::Scale, seconds);
    if (!t) return {};
    // The current scale becomes the end, so it must be read before SetLocalScale below overwrites
    // it. An object at scale 1 started from 0 drops to 0 at once and grows back to 1.
    t->lerp.to = target.LocalScale();
    t->lerp.from = from;
    // Marks `from` as already given, so it is not to be replaced by the scale read from the
    // object.
    t->presetStart = true;
    target.SetLocalScale(from);
    return HandleOf(*t);
}

Tween TweenSystem::RotateTo(GameObject target, Quat to, float seconds) {
    TweenData* t = Add(target, TweenKind::RotateTo, seconds);
    if (!t) return {};
    // The first ParamsOf call takes a pool entry for this tween; the later ones return the same
    // entry.
    ParamsOf(*t).rotate = {};
    ParamsOf(*t).rotate.to = UnitRotation(to);
    return HandleOf(*t);
}

Tween TweenSystem::LocalRotateTo(GameObject target, Quat to, float seconds) {
    TweenData* t = Add(target, TweenKind::LocalRotateTo, seconds);
    if (!t) return {};
    ParamsOf(*t).rotate = {};
    ParamsOf(*t).rotate.to = UnitRotation(to);
    return HandleOf(*t);
}

Tween TweenSystem::RotateBy(GameObject target, Vec3 axis, float degrees, float seconds,
                            RotateSpace space) {
    // Checked before Add, so a zero axis leaves no half-filled tween in the array.
    Vec3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0) {
        Log::Warning("Tween RotateBy: the axis is zero; pass a direction such as Vec3::Up()");
        return {};
    }
    TweenData* t = Add(target, TweenKind::RotateBy, seconds);
    if (!t) return {};
    // A pool entry starts out as a `rotate`, so the whole rotateBy is written before its fields
    // are set one by one.
    ParamsOf(*t).rotateBy = {};
    ParamsOf(*t).rotateBy.axis = unit;
    // Kept as an angle because a quaternion cannot tell 720 degrees from none.
    ParamsOf(*t).rotateBy.degrees = degrees;
    ParamsOf(*t).rotateBy.selfSpace = space == RotateSpace::Self;
    return HandleOf(*t);
}

// Shared by the three punches; `kind` alone tells which property is driven, and for a rotation the
// vector holds Euler degrees.
Tween TweenSystem::PunchTween(TweenKind kind, GameObject target, Vec3 punch, float seconds,
                              float vibrato, float elasticity) {
    TweenData* t = Add(target, kind, seconds);
    if (!t) return {};
    ParamsOf(*t).punch = {};
    ParamsOf(*t).punch.vector = punch;
    ParamsOf(*t).punch.elasticity = mathf::Clamp01(elasticity);
    // Uses the cleaned duration rather than `seconds`: a negative or NaN length counts as 0 and
    // gives the minimum of two swings.
    ParamsOf(*t).punch.swings = tweenmath::SwingCount(vibrato, t->duration);
    return HandleOf(*t);
}

Tween TweenSystem::PunchPosition(GameObject target, Vec3 punch, float seconds, float vibrato,
                                 float elasticity) {
    return PunchTween(TweenKind::PunchPosition, target, punch, seconds, vibrato, elasticity);
}

Tween TweenSystem::PunchScale(GameObject target, Vec3 punch, float seconds, float vibrato,
                              float elasticity) {
    return PunchTween(TweenKind::PunchScale, target, punch, seconds, vibrato, elasticity);
}

Tween TweenSystem::PunchRotation(GameObject target, Vec3 eulerDegrees, float seconds,
                                 float vibrato, float elasticity) {
    return PunchTween(TweenKind::PunchRotation, target, eulerDegrees, seconds, vibrato, elasticity);
}

// Shared by both shakes. The seed counter advances only once Add has accepted the target, so a
// refused shake does not change the ones after it.
Tween TweenSystem::ShakeTween(TweenKind kind, GameObject target, Vec3 strength, float seconds,
                              float vibrato, float randomness, bool fadeOut) {
    TweenData* t = Add(target, kind, seconds);
    if (!t) return {};
    // The sign of a strength carries no meaning, since the random direction picks the side; each
    // axis is a bound in both directions.
    Vec3 bounds{std::fabs(strength.x), std::fabs(strength.y), std::fabs(strength.z)};
    ParamsOf(*t).shake = {};
    // Seeds come from a counter of this world's shakes, so a run repeats exactly.
    ParamsOf(*t).shake.state.Begin(bounds, tweenmath::SwingCount(vibrato, t->duration), randomness,
                                fadeOut, shakeSeeds_++);
    return HandleOf(*t);
}

Tween TweenSystem::ShakePosition(GameObject target, Vec3 strength, float seconds, float vibrato,
                                 float randomness, bool fadeOut) {
    return ShakeTween(TweenKind::ShakePosition, target, strength, seconds, vibrato, randomness,
                      fadeOut);
}

Tween TweenSystem::ShakeScale(GameObject target, Vec3 strength, float seconds, float vibrato,
                              float randomness, bool fadeOut) {
    return ShakeTween(TweenKind::ShakeScale, target, strength, seconds, vibrato, randomness,
                      fadeOut);
}

// The owner itself is not changed: it ties the tween to an object's life and lets Kill and
// IsTweening find it by that object.
Tween TweenSystem::To(GameObject owner, std::function<float()> get, std::function<void(float)> set,
                      float end, float seconds) {
    if (!get || !set) {
        Log::Warning("Tween To: pass both a getter and a setter");
        return {};
    }
    TweenData* t = Add(owner, TweenKind::FloatValue, seconds);
    if (!t) return {};
    t->value.to = end;
    // For this kind `params` indexes floatSetters_, not params_, so ParamsOf must not be called on
    // a float value tween.
    t->params = floatSetters_.Take();
    floatSetters_[t->params] = std::move(set);
    // The pointer stays good when tweens_ grows or is swept, because the setter's slot never
    // moves.
    t->value.setter = &floatSetters_[t->params];
    ExtrasOf(*t).getFloat = std::move(get);
    return HandleOf(*t);
}

Tween TweenSystem::To(GameObject owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                      Vec3 end, float seconds) {
    if (!get || !set) {
        Log::Warning("Tween To: pass both a getter and a setter");
        return {};
    }
    TweenData* t = Add(owner, TweenKind::Value, seconds);
    if (!t) return {};
    t->lerp.to = end;
    // Here the getter and setter share one extras slot; only float setters have a store of their
    // own.
    TweenExtras& x = ExtrasOf(*t);
    x.get = std::move(get);
    x.set = std::move(set);
    return HandleOf(*t);
}

// Gives the tween its pool entry on the first call, reusing a freed one if there is any. A reused
// entry is reset so that no values of its former tween remain.
TweenParams& TweenSystem::ParamsOf(TweenData& t) {
    if (t.params == TweenData::kNone) {
        if (!freeParams_.empty()) {
            t.params = freeParams_.back();
            freeParams_.pop_back();
            params_[t.params] = TweenParams{};
        } else {
            t.params = static_cast<std::uint32_t>(params_.size());
            params_.emplace_back();
        }
    }
    return params_[t.params];
}

// A reused slot is not cleared here, unlike in ParamsOf, so it must be emptied before its index
// goes into freeExtras_; otherwise a new tween would inherit an old completion callback.
TweenExtras& TweenSystem::ExtrasOf(TweenData& t) {
    if (t.extras == TweenData::kNoExtras) {
        if (!freeExtras_.empty()) {
            t.extras = freeExtras_.back();
            freeExtras_.pop_back();
        } else {
            t.extras = static_cast<std::uint32_t>(extras_.size());
            extras_.emplace_back();
        }
    }
    return extras_[t.extras];
}

const TweenData* TweenSystem::Find(std::uint64_t serial) const {
    // Tweens are appended with rising serials and swept in order, so the array stays sorted.
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), serial,
                               [](const TweenData& t, std::uint64_t s) { return t.serial < s; });
    // The search yields the first serial not below the one asked for, so equality must be checked:
    // with 3, 5 and 8 stored, asking for 4 lands on 5.
    if (it == tweens_.end() || it->serial != serial || it->dead) return nullptr;
    return &*it;
}

TweenData* TweenSystem::Find(std::uint64_t serial) {
    // Casting const away is allowed because this overload runs on a non-const system, whose
    // records are not const either.
    return const_cast<TweenData*>(std::as_const(*this).Find(serial));
}

// The record stays in place, so loops over tweens_ and pointers into it hold. The early return
// keeps a second kill from counting twice in deadCount_.
void TweenSystem::MarkDead(TweenData& t) {
    if (t.dead) return;
    t.dead = true;
    ++deadCount_;
}

// Kills by stored id and returns how many tweens this call ended; those already dead are not
// counted.
int TweenSystem::Kill(GameObject target) {
    ObjectId id = target.Id();
    if (id.IsNone()) return 0;
    int killed = 0;
    for (TweenData& t : tweens_) {
        if (t.dead || !(t.target == id)) continue;
        MarkDead(t);
        ++killed;
    }
    return killed;
}

bool TweenSystem::IsTweening(GameObject target) const {
    if (!target) return false;
    ObjectId id = target.Id();
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const TweenData& t) { return !t.dead && t.target == id; });
}

// Five records with two marked dead give 3. A tween whose target is gone still counts until it is
// marked.
std::size_t TweenSystem::ActiveCount() const { return tweens_.size() - deadCount_; }

// The record keeps an id, not a pointer, so a handle is rebuilt and asked whether the object still
// exists.
bool TweenSystem::TargetAlive(const TweenData& t) const {
    return GameObject(&world_, t.target).IsValid();
}

}  // namespace eng
