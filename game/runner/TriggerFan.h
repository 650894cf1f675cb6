#pragma once
#include "game/runner/TriggerScript.h"

// A fan gate: blows every part that passes off the stack.
class TriggerFan : public eng::Cloneable<TriggerFan, TriggerScript> {
public:
    static constexpr const char* kTypeName = "TriggerFan";

    void AddLayer(eng::GameObject obj) override;
};
