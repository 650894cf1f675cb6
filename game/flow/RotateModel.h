#pragma once
#include "engine/math/Vec3.h"
#include "engine/scene/Behaviour.h"

// Spins a decorative object about its own axes at a constant rate (degrees per second).
class RotateModel : public eng::Cloneable<RotateModel, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "RotateModel";

    float speed = 50;
    eng::Vec3 rotaionAngles{0, 0, 1};

    void Update() override;
};
