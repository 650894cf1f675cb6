#pragma once
// Gate volumes of the four kinds for the part tests.
#include "game/runner/TriggerFan.h"
#include "game/runner/TriggerFreeze.h"
#include "game/runner/TriggerJuice.h"
#include "game/runner/TriggerToppings.h"
#include "tests/game/runner/parts/PartsScene.h"

namespace parts_test {

enum class GateKind { Toppings, Juice, Freeze, Fan };

// A gate of `kind`; `value` is the topping gate's childIndex or the juice gate's material.
inline eng::GameObject MakeGate(PartsScene& s, GateKind kind, int value = 0, eng::Vec3 at = kAside,
                                const char* tag = nullptr) {
    switch (kind) {
        case GateKind::Toppings: {
            eng::GameObject g = s.MakeVolume("ToppingGate", tag ? tag : "ToppingGate", at);
            g.AddComponent<TriggerToppings>()->childIndex = value;
            return g;
        }
        case GateKind::Juice: {
            eng::GameObject g = s.MakeVolume("JuiceGate", tag ? tag : "JuiceGate", at);
            g.AddComponent<TriggerJuice>()->materialIndex = value;
            return g;
        }
        case GateKind::Freeze: {
            eng::GameObject g = s.MakeVolume("FreezeGate", tag ? tag : "FreezeGate", at);
            g.AddComponent<TriggerFreeze>();
            return g;
        }
        case GateKind::Fan: {
            eng::GameObject g = s.MakeVolume("FanGate", tag ? tag : "FanGate", at);
            g.AddComponent<TriggerFan>();
            return g;
        }
    }
    return {};
}

// Gives the part n scoops the way a juice gate leaves them, without the gate's effects.
inline void GiveScoops(Part& p, int n) {
    for (int i = 0; i < n; ++i) {
        p.slot(i).SetActive(true);
        p.body->scoopMat.push_back(6 + i);
    }
    p.body->scoopCount = n;
}

}  // namespace parts_test
