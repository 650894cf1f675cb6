/*
 * Builds the truck, the trigger line that ends its road, and the road itself with its row of kids.
 * Each builder makes a root, hangs meshes, texts or other prefabs under it, and returns it.
 * BuildTruckRoad calls BuildEndTruck for its last piece, while BuildTruck stands apart from both.
 */
#include "content/prefabs/TruckPrefabs.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/KidPrefabs.h"
#include "engine/components/Material.h"
#include "engine/scene/World.h"
#include "engine/ui/Text3D.h"

namespace content {
namespace {

eng::Text3D* Label(eng::World& w, eng::GameObject parent, const char* name, eng::Vec3 at, const char* text,
                   float size) {
    auto* t = Child(w, parent, name, at).AddComponent<eng::Text3D>();
    t->SetText(text);
    t->characterSize = size;
    t->bold = true;
    t->color = eng::Color::White();
    return t;
}

}  // namespace

eng::GameObject BuildTruck(eng::World& world, eng::GameObject parent, eng::Vec3 position) {
    // Function statics, so both materials are made on the first call and shared by the trucks
    // built after it.
    static const eng::MaterialRef paint = eng::Material::Make("TruckPaint", {1.0f, 0.55f, 0.7f, 1});
    static const eng::MaterialRef tyre = eng::Material::Make("TruckTyre", {0.15f, 0.15f, 0.18f, 1});
    const Surfaces& s = Surface();
    eng::GameObject truck = NewRoot(world, parent, "Truck");
    truck.SetLocalPosition(position);
    truck.SetTag("Truck");
    AddTriggerBox(truck, {6.0f, 4.0f, 3.0f}, {0, 2.0f, 0});

    // The header names the children by index (body, count, offer), and that index comes from the
    // order they are made in here, so a new child belongs after them.
    eng::GameObject body = Child(world, truck, "TruckBody");
    AddMesh(Child(world, body, "Bed", {0, 1.6f, -0.8f}), BoxMesh({3.2f, 1.6f, 4.0f}), paint);
    AddMesh(Child(world, body, "Cab", {0, 1.9f, 2.0f}), BoxMesh({3.0f, 2.2f, 1.6f}), s.finish);
    for (float x : {-1.5f, 1.5f})
        for (float z : {-2.0f, 1.8f})
            AddMesh(Child(world, body, "Wheel", {x, 0.5f, z}), CylinderMesh(0.5f, 0.4f), tyre);

    Label(world, truck, "Count", {0, 3.4f, -0.8f}, "0", 0.8f);
    eng::GameObject offer = Child(world, truck, "Offer", {0, 4.6f, 0});
    AddMesh(offer, BoxMesh({4.0f, 0.9f, 0.2f}), s.cash);
    // The sign is 0.2 deep, so its near face lies at z -0.1 and the text floats 0.05 in front of
    // it.
    Label(world, offer, "Text", {0, 0, -0.15f}, "TRUCK!", 0.6f);
    Finish(truck);
    return truck;
}

eng::GameObject BuildEndTruck(eng::World& world, eng::GameObject parent, eng::Vec3 position) {
    eng::GameObject root = NewRoot(world, parent, "EndTruck");
    root.SetLocalPosition(position);
    root.SetTag("EndTruck");
    AddTriggerBox(root, {12.0f, 4.0f, 0.5f}, {0, 2.0f, 0});
    AddMesh(Child(world, root, "Line", {0, 0.04f, 0}), BoxMesh({12.0f, 0.02f, 1.0f}), Surface().endLine);
    Finish(root);
    return root;
}

eng::GameObject BuildTruckRoad(eng::World& world, eng::GameObject parent, eng::Vec3 position,
                               const std::vector<int>& kidCones, float kidGap) {
    eng::GameObject road = NewRoot(world, parent, "EndWithTruck");
    road.SetLocalPosition(position);
    float z = 0;
    // z outlives the loop to place the end line. Three entries with a gap of 25 put kids at 0, 25
    // and 50 on sides 1, -1 and 1, and leave z at 75. An empty list leaves the line at the holder
    // itself.
    for (std::size_t i = 0; i < kidCones.size(); ++i, z += kidGap)
        BuildKid(world, road, {0, 0, z}, kidCones[i], i % 2 ? -1 : 1);
    BuildEndTruck(world, road, {0, 0, z});
    // Hidden until the truck is claimed, in a template as in a live level.
    road.SetActive(false);
    return road;
}

}  // namespace content
