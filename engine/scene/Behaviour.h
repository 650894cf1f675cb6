#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/sequence/MethodTable.h"
#include "engine/sequence/Routine.h"
#include "engine/sequence/Scheduler.h"

namespace eng {

struct Time;

// A component with frame steps, physics steps, timed sequences and calls by name. Steps run
// only while the behaviour is enabled and its object active in the scene; behaviours are
// stepped in the order they were created, so the same inputs give the same run.
class Behaviour : public Component {
public:
    // The class whose empty step methods mean "no step"; see Cloneable.
    using StepRoot = Behaviour;
    std::uint8_t StepPhases() const override { return kAllPhases; }

    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // Called by an animator on the same object when a clip reaches a named event.
    virtual const MethodTable& Methods() const { return MethodTable::Empty(); }

    // Timed sequences owned by this behaviour. They stop when it is destroyed or its object
    // is deactivated; disabling the behaviour alone does not stop them.
    SequenceHandle StartCoroutine(Routine routine, std::string_view name = {});
    // Starts the sequence listed under `name` in the method table; logs when there is none.
    SequenceHandle StartCoroutine(std::string_view name);
    void StopCoroutine(SequenceHandle h);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    // Calls the method listed under `name` after `seconds` of game time.
    void Invoke(std::string name, float seconds);
    bool IsInvoking(std::string_view name) const;
    // Calls a listed method now, with an optional int; false when there is none by that name.
    bool CallByName(std::string_view name, int arg = 0);

protected:
    const Time& GameTime() const;
    float DeltaTime() const;  // frame time, or the step length inside a physics step
};

}  // namespace eng
