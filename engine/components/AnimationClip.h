#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

// What a curve drives on its target object.
enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,     // local position
    RotationX, RotationY, RotationZ,     // local Euler angles, degrees
    ScaleX, ScaleY, ScaleZ,              // local scale
    AnchoredX, AnchoredY,                // RectTransform anchored position
    SizeX, SizeY,                        // RectTransform size delta
    FillAmount,                          // Image fill
    Alpha,                               // colour alpha of an Image or Text
    Float,                               // a named float bound on the animator (BindFloat)
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

// One animated value over the clip's time. Values hold before the first key and after the
// last; between keys they move linearly, or with an ease in and out when smooth is set.
struct AnimationCurve {
    std::string path;  // child names from the animator's object, "a/b"; empty is the object
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::string floatName;  // for AnimatedProperty::Float
    std::vector<Keyframe> keys;  // sorted by time
    bool smooth = false;

    float Evaluate(float t) const;
};

// Calls `method` on the behaviours of the animator's object when the clip passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;
    int intArg = 0;
};

// A clip of curves and events. Shared by every animator whose controller uses it.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // sorted by time (AddEvent keeps them so)

    AnimationClip& AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys,
                            bool smooth = false);
    AnimationClip& AddFloatCurve(std::string path, std::string floatName, std::vector<Keyframe> keys);
    AnimationClip& AddEvent(float time, std::string method, int intArg = 0);
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace eng
