#pragma once
#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ids.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShakeState.h"
#include "engine/tween/TweenKind.h"

namespace eng {

// One tween as the system stores it: plain data, updated in place in one array. Callbacks
// and setter functions live in a side table (TweenExtras) so the hot array holds no
// std::function and costs nothing to move when finished tweens are swept out.
struct TweenData {
    static constexpr std::uint32_t kNoExtras = 0xFFFFFFFFu;

    struct LerpParams {  // Move, MoveAxis (from.x and to.x), MoveLocal, Scale, Value
        Vec3 from, to;
        std::uint8_t axis;
    };
    struct RotateParams {  // RotateTo, LocalRotateTo
        Quat from, to;
    };
    struct RotateByParams {
        Quat from, to;  // `to` is exact: a whole number of turns ends on `from` itself
        Vec3 axis;
        float degrees;
        bool selfSpace;
    };
    struct PunchParams {
        Vec3 start, vector;
        Quat startRotation;  // PunchRotation ends on this exactly
        float elasticity;
        int swings;
    };
    struct ShakeParams {
        Vec3 start;
        ShakeState state;
    };
    // The parameters of the kind in use; the others are never read.
    union Params {
        Params() : lerp{} {}
        LerpParams lerp;
        RotateParams rotate;
        RotateByParams rotateBy;
        PunchParams punch;
        ShakeParams shake;
    };

    ObjectId target;
    std::uint64_t serial = 0;  // rises with every start, so the array stays sorted by it
    float duration = 0;
    float elapsed = 0;
    std::uint32_t extras = kNoExtras;
    TweenKind kind = TweenKind::Move;
    Ease ease = kDefaultEase;
    bool started = false;      // start values read
    bool presetStart = false;  // start given by the caller (scale-from)
    bool dead = false;         // finished or killed; swept out at the end of the update
    Params params;
};

}  // namespace eng
