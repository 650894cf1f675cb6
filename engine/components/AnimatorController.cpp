/*
 * Builds the tables that an Animator plays: states, transitions and parameters. Transitions store
 * state indices, looked up by name when they are added, so both states must be added first. A
 * failed lookup is logged and leaves a transition that cannot fire.
 */
#include "engine/components/AnimatorController.h"

#include "engine/core/Log.h"

namespace eng {

int AnimatorController::AddState(std::string name, AnimationClipRef clip, float speed) {
    states.push_back({std::move(name), std::move(clip), speed});
    return static_cast<int>(states.size()) - 1;
}

int AnimatorController::FindState(std::string_view name) const {
    // The first match wins, so a later state with the same name is not found by name.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    int f = FindState(from);
    int t = FindState(to);
    if (f < 0 || t < 0)
        Log::Error("AnimatorController: transition " + std::string(from) + " -> " + std::string(to) +
                   " names a state that was not added; call AddState first");
    transitions.push_back({});
    AnimatorTransition& tr = transitions.back();
    // A transition with a missing end never fires: it points from a state that is never current.
    tr.from = f < 0 || t < 0 ? -2 : f;
    tr.to = t < 0 ? 0 : t;
    // The reference lets the caller add conditions, but adding another transition may move the
    // list and invalidate it.
    return tr;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    int t = FindState(to);
    if (t < 0)
        Log::Error("AnimatorController: any-state transition to " + std::string(to) +
                   " names a state that was not added; call AddState first");
    // Any-state transitions are checked before the current state's, as engines do.
    std::size_t at = 0;
    while (at < transitions.size() && transitions[at].from == -1) ++at;
    auto it = transitions.insert(transitions.begin() + static_cast<std::ptrdiff_t>(at), AnimatorTransition{});
    it->from = t < 0 ? -2 : -1;
    it->to = t < 0 ? 0 : t;
    return *it;
}

void AnimatorController::AddParameter(std::string name, AnimatorParamType type) {
    parameters.push_back({std::move(name), type});
}

}  // namespace eng
