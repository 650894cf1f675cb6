#pragma once
// A sell point: a stall beside the lane whose counter sells every stack part that passes
// through it, paying the part's price into the total cash at once.
//
// "SellPoint" (tag "Sell"): a trigger box over one lane, `width` wide.
//   child 0 "PushTo": the sold part is pushed from the stall towards this point
//   child 1 "Stall", its look (counter, awning and a "$" sign)
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

eng::GameObject BuildSellPoint(eng::World& world, eng::GameObject parent, eng::Vec3 position, float width = 3.0f);

}  // namespace content
