#include "content/prefabs/GatePrefabs.h"

#include <string>

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/Effects.h"
#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "game/runner/TriggerFan.h"
#include "game/runner/TriggerFreeze.h"
#include "game/runner/TriggerJuice.h"
#include "game/runner/TriggerToppings.h"

namespace content {
namespace {

// The volume is deep enough along z that a part at full speed spends several steps inside.
constexpr eng::Vec3 kVolume{kGateWidth, 4.0f, 1.0f};

eng::GameObject GateRoot(eng::World& w, eng::GameObject parent, std::string name, std::string tag,
                         eng::MaterialRef look) {
    eng::GameObject root = NewRoot(w, parent, std::move(name));
    root.SetTag(std::move(tag));
    AddTriggerBox(root, kVolume, {0, kVolume.y / 2, 0});
    eng::GameObject frame = Child(w, root, "Frame", {0, kVolume.y / 2, 0});
    AddMesh(frame, BoxMesh({kVolume.x, kVolume.y, 0.1f}), std::move(look));
    return root;
}

const char* ToppingName(int childIndex) {
    switch (childIndex) {
        case 3: return "CreamGate";
        case 4: return "SprinklesGate";
        case 5: return "BiskutGate";
        case 6: return "RollGate";
        case 7: return "ChocoCreamGate";
        case 8: return "CherryGate";
        case 9: return "PopsicleGate";
        default: return "EmptyGate";
    }
}

}  // namespace

eng::GameObject BuildJuiceGate(eng::World& world, int materialIndex, eng::GameObject parent) {
    eng::GameObject root = GateRoot(world, parent, "JuiceGate", "JuiceGate", Surface().juiceGate);
    auto* gate = root.AddComponent<TriggerJuice>();
    gate->materialIndex = materialIndex;
    eng::GameObject spoon = Child(world, root, "Spoon", {0, 4.5f, 0});
    AddMesh(spoon, CapsuleMesh(0.15f, 1.2f), Surface().spoon);
    auto* anim = spoon.AddComponent<eng::Animator>();
    anim->controller = SpoonController();
    gate->SpoonObject = spoon;
    gate->ScoopAnimator = anim;
    Finish(root);
    return root;
}

eng::GameObject BuildToppingGate(eng::World& world, int childIndex, eng::GameObject parent) {
    eng::GameObject root = GateRoot(world, parent, ToppingName(childIndex), "ToppingGate", Surface().toppingGate);
    root.AddComponent<TriggerToppings>()->childIndex = childIndex;
    Finish(root);
    return root;
}

eng::GameObject BuildFreezeGate(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = GateRoot(world, parent, "FreezeGate", "FreezeGate", Surface().freezeGate);
    root.AddComponent<TriggerFreeze>();
    Finish(root);
    return root;
}

eng::GameObject BuildFanGate(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = GateRoot(world, parent, "FanGate", "FanGate", Surface().fanGate);
    root.AddComponent<TriggerFan>();
    Finish(root);
    return root;
}

eng::GameObject BuildPackGate(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = GateRoot(world, parent, "PackMachine", "Pack", Surface().packGate);
    root.AddComponent<TriggerToppings>()->childIndex = 3;
    Finish(root);
    return root;
}

}  // namespace content
