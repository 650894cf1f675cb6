#pragma once
#include "engine/scene/Behaviour.h"

// Base of the topping gates. A stack part entering the gate's volume calls AddLayer with
// itself, at most once per passage; the gate then asks the part for one topping, and the
// part decides whether it applies. Found on a gate object by GetComponent<TriggerScript>().
class TriggerScript : public eng::Behaviour {
public:
    virtual void AddLayer(eng::GameObject obj) = 0;
};
