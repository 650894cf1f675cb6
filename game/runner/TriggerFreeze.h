#pragma once
#include "game/runner/TriggerScript.h"

// A freeze gate: frosts every part that passes and has a scoop.
class TriggerFreeze : public eng::Cloneable<TriggerFreeze, TriggerScript> {
public:
    static constexpr const char* kTypeName = "TriggerFreeze";

    void AddLayer(eng::GameObject obj) override;
};
