#pragma once
// Keeps a label at its own size between punches. A punch ends on the scale it started from,
// and a punch started while another is still swinging starts from a swollen scale; several
// quick gains in a row would leave the cash label ever bigger. A label swollen past
// `maxGrowth` times its rest size drops its punches and shows at rest size again; once no
// tween drives it, its scale eases back to the rest scale.
#include "engine/math/Vec3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace content {

class RestScale : public eng::Cloneable<RestScale, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "RestScale";

    eng::Vec3 rest = eng::Vec3::One();
    float settleRate = 12.0f;  // share of the gap closed per second
    float maxGrowth = 2.05f;   // a punch of One on a rest scale of 1 peaks at 2

    void LateUpdate() override {
        eng::GameObject self = gameObject();
        eng::Vec3 s = self.LocalScale();
        eng::TweenSystem& tweens = GetWorld().Tweens();
        if (s.x > rest.x * maxGrowth || s.y > rest.y * maxGrowth) {
            tweens.Kill(self);
            self.SetLocalScale(rest);
            return;
        }
        if (tweens.IsTweening(self)) return;
        if (s == rest) return;
        float t = GetWorld().GetTime().deltaTime * settleRate;
        if (t >= 1 || (s - rest).Magnitude() < 1e-3f) self.SetLocalScale(rest);
        else self.SetLocalScale(s + (rest - s) * t);
    }
};

}  // namespace content
