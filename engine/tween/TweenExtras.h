#pragma once
#include <functional>

#include "engine/math/Vec3.h"

namespace eng {

// The cold part of a tween: its completion callback and, for value tweens, the getter and
// setter. Only tweens that use one of these take a slot.
struct TweenExtras {
    std::function<void()> onComplete;
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
};

}  // namespace eng
