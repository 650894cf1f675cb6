#pragma once
#include "engine/scene/Behaviour.h"

// Spins a sprite about its own forward (z) axis at `speed` degrees per second.
class RotateSprite : public eng::Cloneable<RotateSprite, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "RotateSprite";

    float speed = 50;

    void Update() override;
};
