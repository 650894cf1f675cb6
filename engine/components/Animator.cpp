/*
 * Runs a controller's state machine for one object. LateUpdate passes the frame time to Evaluate,
 * which enters the entry state if there is none, takes at most one transition, advances the state
 * time, poses the object and then sends events. Parameters are copied from the controller on first
 * use, so each animator has its own values. Enter and Rebind raise stateSerial_, by which
 * FireEvents notices that an event handler changed the state.
 */
#include "engine/components/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

// --- parameters -------------------------------------------------------------------------------

void Animator::EnsureParams() const {
    // Runs from the const getters too, which is why the parameter list and paramsFor_ are mutable.
    if (!controller || paramsFor_ == controller.get()) return;
    // Must be set before the loop: FindParam calls EnsureParams again and would otherwise recurse
    // without end.
    paramsFor_ = controller.get();
    for (const AnimatorParamDecl& d : controller->parameters) {
        // A name already stored keeps its value, so parameters survive a switch to another
        // controller that declares them too.
        if (FindParam(d.name)) continue;
        params_.push_back({d.name, d.type, d.defaultFloat, d.defaultInt, d.defaultBool});
    }
}

Animator::Param* Animator::FindParam(std::string_view name) {
    EnsureParams();
    for (Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Param* Animator::FindParam(std::string_view name) const {
    EnsureParams();
    for (const Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// The reference points into params_ and may dangle once another parameter is added, so callers
// write through it at once.
Animator::Param& Animator::Touch(std::string_view name, AnimatorParamType type) {
    if (Param* p = FindParam(name)) return *p;
    WarnOnce("param:" + std::string(name),
             "Animator on '" + gameObject().Name() + "': parameter '" + std::string(name) +
                 "' is not declared; add it to the controller with AddParameter");
    params_.push_back({std::string(name), type});
    return params_.back();
}

void Animator::SetBool(std::string_view name, bool value) { Touch(name, AnimatorParamType::Bool).b = value; }
// A trigger shares the bool field, so If and IfNot read it like a bool. It stays set until a
// transition that names it is taken or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) { Touch(name, AnimatorParamType::Trigger).b = true; }
void Animator::ResetTrigger(std::string_view name) { Touch(name, AnimatorParamType::Trigger).b = false; }
void Animator::SetFloat(std::string_view name, float value) { Touch(name, AnimatorParamType::Float).f = value; }
void Animator::SetInteger(std::string_view name, int value) { Touch(name, AnimatorParamType::Int).i = value; }

bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->b;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name);
    return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name);
    return p ? p->i : 0;
}

// --- states -----------------------------------------------------------------------------------

const AnimatorState* Animator::Current() const {
    if (!controller || state_ < 0 || state_ >= static_cast<int>(controller->states.size())) return nullptr;
    return &controller->states[state_];
}

std::string_view Animator::CurrentStateName() const {
    const AnimatorState* s = Current();
    return s ? std::string_view(s->name) : std::string_view();
}

float Animator::NormalizedTime() const {
    const AnimatorState* s = Current();
    // The result is not wrapped: a 2 second looping clip at state time 5 gives 2.5, so an exit
    // time above 1 waits for later passes. Without a clip it stays 0.
    if (!s || !s->clip || s->clip->length <= 0) return 0;
    return stateTime_ / s->clip->length;
}

void Animator::Enter(int state, float time) {
    state_ = state;
    stateTime_ = time;
    // Events at time 0 are due only if the state is entered at its start; playing from 0.5 skips
    // them.
    atStart_ = time <= 0;
    // Counts entries rather than comparing indices, so that re-entering the same state is noticed
    // as well.
    ++stateSerial_;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    int s = controller ? controller->FindState(name) : -1;
    if (s < 0) {
        Log::Warning("Animator on '" + gameObject().Name() + "': no state '" + std::string(name) +
                     "' to play; add it to the controller");
        return;
    }
    const AnimatorState& st = controller->states[s];
    // A state without a clip has length 0 and so starts at 0 whatever time was asked for.
    float length = st.clip ? st.clip->length : 0.0f;
    Enter(s, normalizedTime * length);
}

void Animator::Rebind() {
    // With no current state, the next Evaluate enters the entry state.
    state_ = -1;
    stateTime_ = 0;
    atStart_ = true;
    ++stateSerial_;
}

// --- transitions ------------------------------------------------------------------------------

bool Animator::Holds(const AnimatorCondition& c) const {
    const Param* p = FindParam(c.param);
    if (!p) return false;
    bool isInt = p->type == AnimatorParamType::Int;
    float v = isInt ? static_cast<float>(p->i) : p->f;
    switch (c.mode) {
        case AnimatorCondition::Mode::If: return p->b;
        case AnimatorCondition::Mode::IfNot: return !p->b;
        case AnimatorCondition::Mode::Greater: return v > c.threshold;
        case AnimatorCondition::Mode::Less: return v < c.threshold;
        case AnimatorCondition::Mode::Equals: return p->i == static_cast<int>(c.threshold);
        case AnimatorCondition::Mode::NotEquals: return p->i != static_cast<int>(c.threshold);
    }
    return false;
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.from == -1) {
        // Without this check a bool that stays true would restart its target state on every step.
        if (t.to == state_ && !t.canTransitionToSelf) return false;
    } else if (t.from != state_) {
        return false;
    }
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    // A transition with neither conditions nor exit time would fire every step; engines
    // refuse it, and so do we.
    if (t.conditions.empty() && !t.hasExitTime) return false;
    // An empty list passes, so a transition with just an exit time fires once that time is
    // reached.
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const AnimatorCondition& c) { return Holds(c); });
}

int Animator::ChooseTransition() {
    // List order is priority: the first transition that holds wins.
    for (std::size_t i = 0; i < controller->transitions.size(); ++i)
        if (Holds(controller->transitions[i])) return static_cast<int>(i);
    return -1;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    // Runs for the taken transition alone, so triggers named only by other transitions stay set
    // for a later step.
    for (const AnimatorCondition& c : t.conditions)
        if (Param* p = FindParam(c.param); p && p->type == AnimatorParamType::Trigger) p->b = false;
}

// --- the step ---------------------------------------------------------------------------------

void Animator::LateUpdate() {
    Evaluate(useUnscaledTime ? GameTime().unscaledDeltaTime : DeltaTime());
}

void Animator::Evaluate(float dt) {
    if (!controller || controller->states.empty()) return;
    EnsureParams();
    if (!Current()) {
        int entry = std::clamp(controller->entryState, 0, static_cast<int>(controller->states.size()) - 1);
        Enter(entry, 0);
    }
    // Chosen before time advances, so an exit time is tested against the time reached in the
    // previous step. The new state then gets the whole of this step's dt.
    if (int t = ChooseTransition(); t >= 0) {
        const AnimatorTransition& tr = controller->transitions[t];
        ConsumeTriggers(tr);
        Enter(tr.to, 0);
    }
    const AnimatorState& st = *Current();
    float from = stateTime_;
    // A negative speed holds the time still instead of running it backwards. The sum keeps growing
    // over loops, which FireEvents needs to tell the passes apart.
    stateTime_ += std::max(0.0f, dt * speed * st.speed);
    if (!st.clip) return;
    const AnimationClip& clip = *st.clip;
    // At state time 5 a 2 second clip shows its pose at 1 when it loops and at 2 when it does not.
    float clipTime = clip.length <= 0 ? 0.0f
                     : clip.loop      ? std::fmod(stateTime_, clip.length)
                                      : std::min(stateTime_, clip.length);
    // The pose comes before the events, so handlers see the object as it stands in this step.
    ApplyPose(clip, clipTime);
    bool includeStart = atStart_;
    // Cleared before the events are sent, because a handler may call Play, which sets it again for
    // the new state; clearing it later would lose that state's events at time 0.
    atStart_ = false;
    FireEvents(clip, from, stateTime_, includeStart);
}

void Animator::OnDisable() {
    // Hiding the object (not just disabling the animator) sends it back to its entry state,
    // as engines do when the object is shown again.
    rebindOnEnable_ = !gameObject().ActiveInHierarchy();
}

void Animator::OnEnable() {
    // If just the component was disabled, the flag is false and the state goes on from where it
    // stopped.
    if (rebindOnEnable_) Rebind();
    rebindOnEnable_ = false;
}

void Animator::WarnOnce(const std::string& key, const std::string& line) {
    // Keys carry a prefix for their kind, such as "param:" or "path:", so equal names of different
    // kinds are each logged once.
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning(line);
}

void Animator::BindFloat(std::string name, std::function<void(GameObject, float)> apply) {
    for (FloatBinding& b : floats_)
        if (b.name == name) {
            // Binding a name again replaces its receiver, so each name has one.
            b.apply = std::move(apply);
            return;
        }
    floats_.push_back({std::move(name), std::move(apply)});
}

}  // namespace eng
