#pragma once
// The builders of the level elements whose prefabs are made elsewhere: one hook per kind,
// each given the world, the section holder to build under and the element as read. A hook
// returns the element's root object (a child of `parent`, at the element's z, and at its x
// unless the element spans the track).
//
// The defaults build each kind from its prefab (docs/levels.md says how each field is used):
// the bar bent to its path with its stands counted, stations and kids on the side that the
// sign of x picks, the finish stage with its look and a "Target" spot at each target. A test
// may swap any hook for its own.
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
    // A "Finish" pad across the track: child 1 the landing point (element.target), child 2 the
    // station's character (animator with "GetDonut", a "Hand" inside) on the side of x's sign,
    // child 3 a flash, child 4 a cannon.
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
    // A "Char" volume across the track with the Kid behaviour wanting element.cones, the kid
    // on the side of x's sign; child 0 where its cones stack.
    Build kid;
};

const ElementHooks& DefaultElementHooks();

// An inert marker named after the element's kind (no tag, no volume), for a test that wants
// a kind out of the way; and the default character hook.
eng::GameObject BuildMarker(eng::World& world, eng::GameObject parent, const Element& e);
eng::GameObject BuildDefaultCharacter(eng::World& world, eng::GameObject parent, const Element& e);

}  // namespace content::levels
