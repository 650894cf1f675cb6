/*
 * Assembles the track's gates as object trees: a tagged trigger box on the root, a panel and arch
 * to be seen, and one behaviour for what passes through. The public builders pick a name, a tag
 * and a look, hand them to GateRoot for the shared body, then add their behaviour and set its
 * fields. Finish comes last in each builder, once the root is fully wired. Code that adds children
 * must do so after GateRoot, which puts the panel first.
 */
#include "content/prefabs/GatePrefabs.h"

#include <string>

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/Effects.h"
#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Text3D.h"
#include "game/runner/TriggerFan.h"
#include "game/runner/TriggerFreeze.h"
#include "game/runner/TriggerJuice.h"
#include "game/runner/TriggerToppings.h"

namespace content {
namespace {

// The volume is deep enough along z that a part at full speed spends several steps inside.
constexpr eng::Vec3 kVolume{kGateWidth, 4.0f, 1.0f};

// How a gate reads from the follow camera: a see-through panel across the track inside a
// solid arch, and on the arch's beam the name of what the gate gives.
struct GateLook {
    eng::MaterialRef panel, arch;
    const char* label;
    // A look that lists only three values gets this white lettering; a fourth value replaces it.
    eng::Color labelColor = eng::Color::White();
};

constexpr eng::Color kDarkLabel{0.24f, 0.13f, 0.30f, 1};

// The arch hangs under the panel ("Frame", child 0), so the gate's own children keep their
// places (the juice gate's spoon is child 1).
void AddArch(eng::World& w, eng::GameObject frame, const GateLook& look) {
    const float halfW = kVolume.x / 2, halfH = kVolume.y / 2;
    // The posts' inner faces meet the panel's edges: centre 5.25 less half of 0.5 is 5. They are
    // 4.6 tall but centred 0.3 above the panel's middle, so they start level with its foot and
    // rise 0.6 past its top, into the beam.
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject post = Child(w, frame, side < 0 ? "PostLeft" : "PostRight", {side * (halfW + 0.25f), 0.3f, 0});
        AddMesh(post, BoxMesh({0.5f, kVolume.y + 0.6f, 0.5f}), look.arch);
    }
    eng::GameObject beam = Child(w, frame, "Beam", {0, halfH + 0.5f, 0});
    // A width of 11 reaches the outer faces of both posts, 5.5 to each side.
    AddMesh(beam, BoxMesh({kVolume.x + 1.0f, 1.0f, 0.5f}), look.arch);
    // The beam's face lies at z -0.25, so -0.3 keeps the letters just in front of it rather than
    // inside the box.
    eng::GameObject sign = Child(w, beam, "Label", {0, 0, -0.3f});
    auto* text = sign.AddComponent<eng::Text3D>();
    text->SetText(look.label);
    text->characterSize = 0.8f;
    text->bold = true;
    text->color = look.labelColor;
}

eng::GameObject GateRoot(eng::World& w, eng::GameObject parent, std::string name, std::string tag,
                         const GateLook& look) {
    eng::GameObject root = NewRoot(w, parent, std::move(name));
    root.SetTag(std::move(tag));
    // Box and panel are both centred at half their height, so the gate stands on its root's
    // origin, with y from 0 to 4.
    AddTriggerBox(root, kVolume, {0, kVolume.y / 2, 0});
    eng::GameObject frame = Child(w, root, "Frame", {0, kVolume.y / 2, 0});
    AddMesh(frame, BoxMesh({kVolume.x, kVolume.y, 0.1f}), look.panel);
    AddArch(w, frame, look);
    return root;
}

// Names the object only; the tag is the same for all toppings. A new index needs a case both here
// and in ToppingLook, or one of them falls back to its default.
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

GateLook ToppingLook(int childIndex) {
    const Surfaces& s = Surface();
    switch (childIndex) {
        case 3: return {s.toppingGate, s.cream, "CREAM", kDarkLabel};
        case 4: return {s.toppingGate, s.sprinkles, "SPRINKLES"};
        case 5: return {s.toppingGate, s.biskut, "BISCUIT", kDarkLabel};
        case 6: return {s.toppingGate, s.roll, "ROLL"};
        case 7: return {s.toppingGate, s.chocoCream, "CHOCO CREAM"};
        case 8: return {s.toppingGate, s.cherry, "CHERRY"};
        case 9: return {s.toppingGate, JuiceGateArch(Mango), "POPSICLE"};
        default: return {s.toppingGate, s.arch, "?", kDarkLabel};
    }
}

const char* FlavourLabel(int materialIndex) {
    // The order must follow the material indexes. If kFlavourCount grows without a new name here,
    // the last entries are null pointers; if it shrinks below six, the list no longer compiles.
    static const char* const kNames[kFlavourCount] = {"STRAWBERRY", "CHOCOLATE", "VANILLA", "MINT", "BLUEBERRY", "MANGO"};
    return materialIndex >= 0 && materialIndex < kFlavourCount ? kNames[materialIndex] : "JUICE";
}

}  // namespace

eng::GameObject BuildJuiceGate(eng::World& world, int materialIndex, eng::GameObject parent) {
    eng::GameObject root = GateRoot(world, parent, "JuiceGate", "JuiceGate",
                                    {JuiceGatePanel(materialIndex), JuiceGateArch(materialIndex),
                                     FlavourLabel(materialIndex),
                                     materialIndex == Vanilla || materialIndex == Mint ? kDarkLabel : eng::Color::White()});
    auto* gate = root.AddComponent<TriggerJuice>();
    gate->materialIndex = materialIndex;
    // The panel ends at y 4 and the beam at 5, so a centre of 5.8 holds the spoon over the arch.
    eng::GameObject spoon = Child(world, root, "Spoon", {0, 5.8f, 0});
    AddMesh(spoon, CapsuleMesh(0.15f, 1.2f), Surface().spoon);
    auto* anim = spoon.AddComponent<eng::Animator>();
    anim->controller = SpoonController();
    gate->SpoonObject = spoon;
    gate->ScoopAnimator = anim;
    Finish(root);
    return root;
}

eng::GameObject BuildToppingGate(eng::World& world, int childIndex, eng::GameObject parent) {
    eng::GameObject root = GateRoot(world, parent, ToppingName(childIndex), "ToppingGate", ToppingLook(childIndex));
    // The index is passed on as given, even where the name and look fell back to "EmptyGate" and
    // "?".
    root.AddComponent<TriggerToppings>()->childIndex = childIndex;
    Finish(root);
    return root;
}

eng::GameObject BuildFreezeGate(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = GateRoot(world, parent, "FreezeGate", "FreezeGate",
                                    {Surface().freezeGate, Surface().freezeArch, "FREEZE"});
    root.AddComponent<TriggerFreeze>();
    Finish(root);
    return root;
}

eng::GameObject BuildFanGate(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = GateRoot(world, parent, "FanGate", "FanGate", {Surface().fanGate, Surface().fanArch, "FAN"});
    root.AddComponent<TriggerFan>();
    Finish(root);
    return root;
}

eng::GameObject BuildPackGate(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = GateRoot(world, parent, "PackMachine", "Pack", {Surface().packGate, Surface().packArch, "PACK"});
    // The same behaviour and index as the cream gate; only the name, tag and look set the two
    // apart.
    root.AddComponent<TriggerToppings>()->childIndex = 3;
    Finish(root);
    return root;
}

}  // namespace content
