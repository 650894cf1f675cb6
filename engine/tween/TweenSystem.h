#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RotateSpace.h"
#include "engine/tween/StableSlots.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenData.h"
#include "engine/tween/TweenExtras.h"

namespace eng {

class World;

// Every running tween of one world, in one array, updated once a frame with the scaled frame
// time (after timed sequences, before late update).
//
// A tween is bound to a target object and reads its start value on its first update, so a
// tween started in a behaviour's frame update starts from where the object is when tweens
// run. Tweens started while tweens update (from a completion callback) first advance on the
// next frame. Tweens update in the order they were started, so of two tweens on one property
// the later one wins. Each ends on its end value exactly. A target found destroyed stops its
// tweens silently. A none target gives a none handle and does nothing.
class TweenSystem {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Moves: the world position, one world axis (the other two are left to whoever else moves
    // them), or the local position.
    Tween Move(GameObject target, Vec3 to, float seconds);
    Tween MoveX(GameObject target, float x, float seconds) { return MoveAxis(target, 0, x, seconds); }
    Tween MoveY(GameObject target, float y, float seconds) { return MoveAxis(target, 1, y, seconds); }
    Tween MoveZ(GameObject target, float z, float seconds) { return MoveAxis(target, 2, z, seconds); }
    Tween MoveLocal(GameObject target, Vec3 to, float seconds);

    // Local scale to a value; or from a value (applied at once) back to the current scale.
    Tween Scale(GameObject target, Vec3 to, float seconds);
    Tween ScaleFrom(GameObject target, Vec3 from, float seconds);

    // Rotations along the shorter arc, world or local.
    Tween RotateTo(GameObject target, Quat to, float seconds);
    Tween LocalRotateTo(GameObject target, Quat to, float seconds);
    // Adds `degrees` about `axis` to the rotation over the tween, turning the long way when
    // asked: 360 makes one full turn and ends on the start rotation.
    Tween RotateBy(GameObject target, Vec3 axis, float degrees, float seconds,
                   RotateSpace space = RotateSpace::World);

    // Punches oscillate around the start value (local position, local scale, local Euler
    // degrees), reach start + punch at their first extreme and end on the start value.
    // vibrato: swings per second; elasticity in [0, 1]: how far the swings back pass the
    // start, relative to the outward ones.
    Tween PunchPosition(GameObject target, Vec3 punch, float seconds, float vibrato = 10,
                        float elasticity = 1);
    Tween PunchScale(GameObject target, Vec3 punch, float seconds, float vibrato = 10,
                     float elasticity = 1);
    Tween PunchRotation(GameObject target, Vec3 eulerDegrees, float seconds, float vibrato = 10,
                        float elasticity = 1);

    // Shakes jump between random offsets within `strength` on each axis and end on the start
    // value (local position or local scale). vibrato: offsets per second; randomness in
    // degrees [0, 180]: how far each offset turns from straight back; fadeOut: offsets shrink.
    Tween ShakePosition(GameObject target, Vec3 strength, float seconds, float vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
    Tween ShakeScale(GameObject target, Vec3 strength, float seconds, float vibrato = 10,
                     float randomness = 90, bool fadeOut = true);

    // A value of anything through a getter and a setter (UI anchored positions, a fill
    // amount...). The owner binds it like a target: the tween dies with it.
    Tween To(GameObject owner, std::function<float()> get, std::function<void(float)> set,
             float end, float seconds);
    Tween To(GameObject owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
             float seconds);

    // Stops every tween of the target where it is, with no completion. Returns how many.
    int Kill(GameObject target);
    bool IsTweening(GameObject target) const;
    // Tweens not yet finished or killed.
    std::size_t ActiveCount() const;

    void Update(float dt);

private:
    friend class Tween;
    Tween MoveAxis(GameObject target, std::uint8_t axis, float to, float seconds);
    Tween PunchTween(TweenKind kind, GameObject target, Vec3 punch, float seconds, float vibrato,
                     float elasticity);
    Tween ShakeTween(TweenKind kind, GameObject target, Vec3 strength, float seconds,
                     float vibrato, float randomness, bool fadeOut);
    // Appends a tween; null when the target is none or of another world.
    TweenData* Add(GameObject target, TweenKind kind, float seconds);
    Tween HandleOf(const TweenData& t) { return Tween(this, t.serial); }
    TweenData* Find(std::uint64_t serial);
    const TweenData* Find(std::uint64_t serial) const;
    TweenExtras& ExtrasOf(TweenData& t);
    TweenParams& ParamsOf(TweenData& t);  // takes a pool entry on first use
    void MarkDead(TweenData& t);
    bool TargetAlive(const TweenData& t) const;
    void DropGoneTargets();

    // The update, by step (TweenSystemUpdate.cpp). Value getters and setters are game code
    // that may start tweens and so move the array: past such a call, tweens go by index.
    void Step(std::size_t index, float dt);
    void StepFloat(std::size_t index, float dt);
    void Begin(std::size_t index, GameObject obj);
    void TakeOverRest(std::size_t index);
    void Apply(std::size_t index, GameObject obj, float eased, bool done);
    void ApplyRotation(const TweenData& t, GameObject obj, float eased, bool done);
    void ApplyEffect(const TweenData& t, GameObject obj, float eased, bool done);
    void Complete(std::size_t index);
    void Sweep();

    World& world_;
    std::vector<TweenData> tweens_;
    std::vector<TweenParams> params_;
    std::vector<std::uint32_t> freeParams_;
    StableSlots<std::function<void(float)>> floatSetters_;
    // A deque keeps a running callback or setter in place while it starts more tweens.
    std::deque<TweenExtras> extras_;
    std::vector<std::uint32_t> freeExtras_;
    std::uint64_t nextSerial_ = 1;
    std::uint32_t shakeSeeds_ = 0;
    std::size_t deadCount_ = 0;
    std::uint64_t checkedFreed_ = 0;  // the world's freed-object count when targets were tested
};

}  // namespace eng
