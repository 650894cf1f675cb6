#pragma once
// The builders of the level elements whose prefabs are made elsewhere: one hook per kind,
// each given the world, the section holder to build under and the element as read. A hook
// returns the element's root object (a child of `parent`, placed at the element's x and z).
//
// The defaults: the finish character is the finish stage prefab, renamed so that its look
// shows in its name ("FinishStage_Poppy", "FinishStage_Squid"); every other hook puts an
// inert marker named after its kind (no tag, no volume), so a level with such an element
// loads and runs without it until the kind's prefab builder is wired in here.
#include <functional>

#include "content/levels/LevelTemplate.h"
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content::levels {

struct ElementHooks {
    using Build = std::function<eng::GameObject(eng::World&, eng::GameObject parent, const Element&)>;

    // The "Bar" entry across the track at z, the path "StartPath" ... "EndPath" with its
    // stands, the coins along it and the "BarEnd" volume at its end.
    Build bar;
    // A gate that opens ("OpenGate") while the player is inside it.
    Build endingGate;
    // A "Finish" volume: child 1 the landing point (element.target), child 2 the station's
    // character (animator with "GetDonut", a "Hand" inside), child 3 a flash, child 4 a cannon.
    Build finishStation;
    // A "Sell" volume whose child 0 lies along element.push from it.
    Build sellPoint;
    // A "Thief" volume with an animator ("Eat") and a "ThiefHand".
    Build thief;
    // The finish character (face tagged "Face", mouth "TestCube", "LayoutGroup"), its look
    // in its name, and a "Target" spot at each of element.targets.
    Build character;
    // A "Truck" volume: child 0 the body, child 1 the cone count text, child 2 the part hidden
    // when the truck is claimed.
    Build truck;
    // A "Char" volume with the Kid behaviour wanting element.cones; child 0 where its cones stack.
    Build kid;
};

const ElementHooks& DefaultElementHooks();

// The default hooks' pieces, for hooks that keep some of them.
eng::GameObject BuildMarker(eng::World& world, eng::GameObject parent, const Element& e);
eng::GameObject BuildDefaultCharacter(eng::World& world, eng::GameObject parent, const Element& e);

}  // namespace content::levels
