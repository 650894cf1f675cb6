#pragma once
#include "engine/scene/Behaviour.h"

// A pickup that sweeps from side to side across the track: from x = posX to posX + l and
// back at t units per second.
class PickupMovement : public eng::Cloneable<PickupMovement, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "PickupMovement";

    float t = 10;
    float l = 10;
    float posX = -5;
    bool m_stop = false;
    float m_pingpong = 0;

    void Update() override;
};
