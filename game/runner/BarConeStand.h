#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SnakeController;

// A stand of the bar: it travels the bar's path, collects the coins on the way and, at the
// bar's end, hands the stack back to the player.
class BarConeStand : public eng::Cloneable<BarConeStand, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "BarConeStand";

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    eng::Ref<SnakeController> Player;
};
