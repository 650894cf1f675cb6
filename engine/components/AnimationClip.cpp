/*
 * Samples keyframe curves and fills clips with curves and events. Evaluate depends on keys being
 * in time order, which AddCurve sets up by sorting. The Add methods return the clip so that calls
 * can be chained.
 */
#include "engine/components/AnimationClip.h"

#include <algorithm>

namespace eng {

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The early returns above ensure a key on each side of t, so next is neither begin nor end.
    // Keys (0, 10) and (2, 20) at t = 0.5 give f = 0.25 and 12.5, or about 11.56 when smooth.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    if (smooth) f = f * f * (3.0f - 2.0f * f);
    return a.value + (b.value - a.value) * f;
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property,
                                       std::vector<Keyframe> keys, bool smooth) {
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curves.push_back({std::move(path), property, {}, std::move(keys), smooth});
    return *this;
}

AnimationClip& AnimationClip::AddFloatCurve(std::string path, std::string floatName, std::vector<Keyframe> keys) {
    AddCurve(std::move(path), AnimatedProperty::Float, std::move(keys));
    curves.back().floatName = std::move(floatName);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string method, int intArg) {
    AnimationEvent e{time, std::move(method), intArg};
    // Inserting after events of equal time keeps them in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float v, const AnimationEvent& x) { return v < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

}  // namespace eng
