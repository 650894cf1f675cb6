/*
 * Fills and empties the level template's references, and switches both finish machines on whenever
 * it is enabled.
 */
#include "game/runner/LevelData.h"

#include "engine/components/Animator.h"
#include "engine/components/Path.h"
#include "engine/physics/BoxCollider.h"
#include "game/runner/SnakeBody.h"

void LevelData::OnEnable() {
    EndMachineRight.SetActive(true);
    EndMachineLeft.SetActive(true);
}

// Authoring help: the first object of the template that fits each rule. The finish set-ups
// are set by hand and left alone.
void LevelData::AddRef() {
    // Each single reference below takes a match only while it is empty, so without this reset a
    // second run would keep the old objects.
    face = layoutGroup = truck = mouth = startPathPoint = endPathPoint = {};
    allItems.clear();
    // Only a stepping stone: the floor's box collider is what gets stored.
    eng::GameObject floor;
    gameObject().Walk([&](eng::GameObject o) {
        if (!face && o.CompareTag("Face")) face = o;
        if (!layoutGroup && o.Name() == "LayoutGroup") layoutGroup = o;
        if (!truck && o.CompareTag("Truck")) truck = o;
        if (!mouth && o.Name() == "TestCube") mouth = o;
        if (!floor && o.Name() == "Floor") floor = o;
        if (!startPathPoint && o.Name() == "StartPath") startPathPoint = o;
        if (!endPathPoint && o.Name() == "EndPath") endPathPoint = o;
        // Unlike the single references, this gathers every object with a SnakeBody, in walk order.
        if (o.GetComponent<SnakeBody>()) allItems.push_back(o);
    });
    floorCollider = floor.GetComponent<eng::BoxCollider>();
    path = gameObject().GetComponentInChildren<eng::Path>(true);
    characterAnimator = face.Parent().GetComponent<eng::Animator>();
}

// Also drops the four finish set-ups, which AddRef does not refill; they must be set by hand again
// afterwards.
void LevelData::ClearRef() {
    floorCollider = nullptr;
    truck = face = mouth = startPathPoint = endPathPoint = layoutGroup = {};
    allItems.clear();
    path = nullptr;
    characterAnimator = nullptr;
    EndWithoutTruck = EndWithTruck = EndMachineRight = EndMachineLeft = {};
}
