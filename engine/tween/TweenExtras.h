#pragma once
#include <functional>

#include "engine/math/Vec3.h"

namespace eng {

// The cold part of a tween: its completion callback and, for value tweens, the getter (and
// the setter of a Vec3 value; a float value's setter is kept apart, in the order of calls).
// Only tweens that use one of these take a slot.
struct TweenExtras {
    std::function<void()> onComplete;
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
    std::function<float()> getFloat;
};

}  // namespace eng
