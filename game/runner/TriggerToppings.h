#pragma once
#include "game/runner/TriggerScript.h"

// A topping gate. childIndex picks the topping: 3 cream, 4 sprinkles, 5 biscuit, 6 roll,
// 7 chocolate cream, 8 cherry, 9 popsicle; any other value leaves parts as they are.
class TriggerToppings : public eng::Cloneable<TriggerToppings, TriggerScript> {
public:
    static constexpr const char* kTypeName = "TriggerToppings";

    int childIndex = 1;

    void AddLayer(eng::GameObject obj) override;
};
