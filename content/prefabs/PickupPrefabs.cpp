#include "content/prefabs/PickupPrefabs.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/PartPrefab.h"
#include "engine/scene/World.h"
#include "game/runner/PickupMovement.h"

namespace content {

eng::GameObject BuildMagnetPickup(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "MagnetPickup");
    root.SetTag("Magnet");
    AddTriggerBox(root, {1.2f, 1.5f, 1.2f}, {0, 0.75f, 0});
    eng::GameObject look = Child(world, root, "Horseshoe", {0, 0.75f, 0});
    AddMesh(look, TorusMesh(0.4f, 0.15f), Surface().magnet);
    Finish(root);
    return root;
}

eng::GameObject BuildMovingMagnetPickup(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = BuildMagnetPickup(world, parent);
    root.SetName("MovingMagnetPickup");
    root.AddComponent<PickupMovement>();
    return root;
}

eng::GameObject BuildMovingCone(eng::World& world, eng::GameObject parent) {
    PartSpec spec;
    spec.name = "MovingCone";
    eng::GameObject root = BuildPart(world, spec, parent);
    root.AddComponent<PickupMovement>();
    return root;
}

eng::GameObject BuildCash(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "Cash");
    root.SetTag("Cash");
    AddTriggerBox(root, {1.0f, 1.0f, 1.0f}, {0, 0.5f, 0});
    eng::GameObject note = Child(world, root, "Note", {0, 0.5f, 0});
    AddMesh(note, BoxMesh({0.8f, 0.05f, 0.4f}), Surface().cash);
    Finish(root);
    return root;
}

eng::GameObject BuildFinishSlot(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "FinishSlot");
    root.SetTag("Finish");
    AddTriggerBox(root, {12.0f, 3.0f, 1.0f}, {0, 1.5f, 0});
    eng::GameObject plate = Child(world, root, "Plate");
    AddMesh(plate, BoxMesh({2.0f, 0.1f, 1.0f}), Surface().finish);
    Child(world, root, "SlotTarget", {3.5f, 0.5f, 0});
    Finish(root);
    return root;
}

eng::GameObject BuildEndLine(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "EndLine");
    root.SetTag("EndLine");
    AddTriggerBox(root, {12.0f, 4.0f, 0.5f}, {0, 2.0f, 0});
    eng::GameObject stripe = Child(world, root, "Stripe", {0, 0.01f, 0});
    AddMesh(stripe, BoxMesh({12.0f, 0.02f, 0.5f}), Surface().endLine);
    Finish(root);
    return root;
}

}  // namespace content
