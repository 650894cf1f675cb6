#pragma once
#include <cstdint>
#include <functional>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ids.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShakeState.h"
#include "engine/tween/TweenKind.h"

namespace eng {

// A straight blend: Move, MoveAxis (from.x and to.x), MoveLocal, Scale, Value, FloatValue
// (from.x and to.x).
struct TweenLerp {
    Vec3 from, to;
    std::uint8_t axis = 0;
};

// A float value: its start, its end and its setter (which the system keeps in blocks that
// never move, so the tween can call it straight from here).
struct TweenFloat {
    float from, to;
    const std::function<void(float)>* setter;
};

// The parameters of the other kinds; the others are never read. They live in a pool beside
// the tween array, so the array a frame walks stays small.
union TweenParams {
    struct Rotate {  // RotateTo, LocalRotateTo
        Quat from, to;
    };
    struct RotateBy {
        Quat from, to;  // `to` is exact: a whole number of turns ends on `from` itself
        Vec3 axis;
        float degrees;
        bool selfSpace;
    };
    struct Punch {
        Vec3 start, vector;
        Quat startRotation;  // PunchRotation ends on this exactly
        float elasticity;
        int swings;
    };
    struct Shake {
        Vec3 start;
        ShakeState state;
    };
    TweenParams() : rotate{} {}
    Rotate rotate;
    RotateBy rotateBy;
    Punch punch;
    Shake shake;
};

// One tween as the system stores it: plain data, updated in place in one array in start
// order. Straight blends (moves, scales, values) and float values are whole here, apart from
// a value's setter; rotations, punches and shakes keep their parameters in the pool
// (`params`).
// Callbacks and getters live in a side table (TweenExtras), so the hot array holds no
// std::function and costs little to move when finished tweens are swept out.
struct TweenData {
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    static constexpr std::uint32_t kNoExtras = kNone;

    ObjectId target;
    std::uint64_t serial = 0;  // rises with every start, so the array stays sorted by it
    float duration = 0;
    float elapsed = 0;
    std::uint32_t extras = kNoExtras;
    std::uint32_t params = kNone;  // the pool entry, or the setter's slot of a FloatValue
    TweenKind kind = TweenKind::Move;
    Ease ease = kDefaultEase;
    bool started = false;      // start values read
    bool presetStart = false;  // start given by the caller (scale-from)
    bool dead = false;         // finished or killed; swept out at the end of the update
    union {
        TweenLerp lerp{};
        TweenFloat value;  // FloatValue
    };
};

}  // namespace eng
