#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/components/AnimatorController.h"
#include "engine/scene/Behaviour.h"

namespace eng {

// Plays the states of a controller on its object. Each late update, while it is enabled and
// its object active: the first transition whose conditions hold switches state (triggers it
// read are consumed), the state's time advances by frame time x speed, the clip's curves are
// applied, and the events passed in this step are sent. A disabled animator is not stepped:
// it holds its last pose and sends nothing.
class Animator : public Cloneable<Animator, Behaviour> {
public:
    static constexpr const char* kTypeName = "Animator";

    AnimatorControllerRef controller;
    float speed = 1.0f;
    bool useUnscaledTime = false;  // for UI that animates while game time is stopped

    // Parameters. Setting one the controller does not declare stores it anyway and logs once,
    // so a missing declaration shows up without breaking the call.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Jumps to a state by name at a normalized time.
    void Play(std::string_view state, float normalizedTime = 0);
    // Back to the entry state on the next step; parameters keep their values.
    void Rebind();
    // Runs one step of dt seconds now, as a frame would.
    void Evaluate(float dt);

    int CurrentState() const { return state_; }
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    float StateTime() const { return stateTime_; }
    float NormalizedTime() const;

    // Receiver of a clip's AnimatedProperty::Float curves named `name`. It gets the curve's
    // target object, so it stays right on a template copy.
    void BindFloat(std::string name, std::function<void(GameObject target, float value)> apply);

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        std::string name;
        AnimatorParamType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct FloatBinding {
        std::string name;
        std::function<void(GameObject, float)> apply;
    };

    Param* FindParam(std::string_view name);
    const Param* FindParam(std::string_view name) const;
    Param& Touch(std::string_view name, AnimatorParamType type);
    void EnsureParams() const;
    const AnimatorState* Current() const;
    void Enter(int state, float time);
    int ChooseTransition();
    bool Holds(const AnimatorTransition& t) const;
    bool Holds(const AnimatorCondition& c) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void ApplyPose(const AnimationClip& clip, float clipTime);
    void ApplyCurve(const AnimationCurve& c, GameObject target, float value);
    GameObject ResolvePath(const std::string& path);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeStart);
    void SendEvent(const AnimationEvent& e);
    void WarnOnce(const std::string& key, const std::string& line);

    mutable std::vector<Param> params_;
    mutable const AnimatorController* paramsFor_ = nullptr;
    std::vector<FloatBinding> floats_;
    std::vector<std::string> warned_;
    int state_ = -1;
    float stateTime_ = 0;
    bool atStart_ = true;  // events at time 0 of the state are still due
    std::uint32_t stateSerial_ = 0;
    bool rebindOnEnable_ = false;
};

}  // namespace eng
