#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class WinMultiplier;

// On the win multiplier's pointer: the sweep clip calls Muptiplier as the pointer enters each
// zone, with that zone's multiplier, so the panel shows what the pointer stands on.
class WinPointerCurved : public eng::Cloneable<WinPointerCurved, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "WinPointerCurved";

    eng::Ref<WinMultiplier> _Pannel;

    void Muptiplier(int a);
    const eng::MethodTable& Methods() const override;
};
