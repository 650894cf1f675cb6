#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/components/AnimationClip.h"

namespace eng {

enum class AnimatorParamType { Float, Int, Bool, Trigger };

struct AnimatorParamDecl {
    std::string name;
    AnimatorParamType type = AnimatorParamType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A test on one parameter. If / IfNot read a bool or a trigger; Greater / Less a float or an
// int; Equals / NotEquals an int.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEquals };
    Mode mode = Mode::If;
    std::string param;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // state index; -1 means from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the current state that must be reached
    bool canTransitionToSelf = false;  // any-state transitions only

    AnimatorTransition& When(std::string param, AnimatorCondition::Mode mode = AnimatorCondition::Mode::If,
                             float threshold = 0) {
        conditions.push_back({mode, std::move(param), threshold});
        return *this;
    }
    AnimatorTransition& ExitTime(float normalized) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    AnimationClipRef clip;  // may be none: an empty state that holds the pose
    float speed = 1.0f;
};

// The state graph of an animator: content, shared by every animator that uses it. Build it
// once, then hand it out as a shared const pointer.
class AnimatorController {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // checked in order, any-state ones first
    std::vector<AnimatorParamDecl> parameters;
    int entryState = 0;

    int AddState(std::string name, AnimationClipRef clip = nullptr, float speed = 1.0f);
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);
    void AddParameter(std::string name, AnimatorParamType type);
    void SetEntry(std::string_view state) { entryState = FindState(state); }
    int FindState(std::string_view name) const;  // -1 when there is none
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace eng
