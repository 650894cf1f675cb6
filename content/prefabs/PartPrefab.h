#pragma once
// Stack parts: cones, donuts, the starting part, packed parts and the better shapes.
//
// Layout of every part (the stack reaches these by index):
//   root: Rigidbody (kinematic), trigger BoxCollider, Animator (disabled on activation), SnakeBody
//   child 0 "Body", the visual body turned with the player:
//       0-2 "ScoopPlace0..2" (where the juice gate's spoon goes), 3 "ConeBody" or "DonutBody"
//       (m_Cone), 4 "Scoops" (m_scoops, five hidden slots with renderers), 5 "Toppings"
//       (cream, chocolate cream, sprinkles, roll, biscuit, cherry), 6 "Popsicle" (m_Popsicle:
//       0 "PopStick" with its five layers, 1 "Stick", 2-5 the chocolate, sprinkles, biscuit and
//       roll bars)
//   child 1 "FreezeParticle", child 2 "JuiceParticle"
//   packed parts only: children 3-9 empty spacers and child 10 "Box" (with an Animator)
#include <string>

#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

struct PartRecipe {
    enum class Shape { Cone, Donut };
    // Names matter: "Cone" in a name makes a part a cone for the juice gates and the topping
    // refresh; "Dounut_" marks the starting part.
    std::string name = "Cone";
    Shape shape = Shape::Cone;
    bool packed = false;
    int price = 1;
    // Loose parts on the track are tagged "Coin" so that the player and the stack collect them.
    std::string tag = "Coin";
};

inline constexpr int kScoopSlots = 5;
inline constexpr int kPopsicleLayers = 5;
inline constexpr int kBoxChild = 10;

// A part built to the recipe: a template when parent is none, else a live child of parent.
eng::GameObject BuildPart(eng::World& world, const PartRecipe& recipe, eng::GameObject parent = {});

eng::GameObject BuildConePart(eng::World& world, eng::GameObject parent = {});
eng::GameObject BuildDonutPart(eng::World& world, eng::GameObject parent = {});
eng::GameObject BuildPackedConePart(eng::World& world, eng::GameObject parent = {});
// The starting part (GameManager.donutTop): a cone named "Dounut_Cone". Its first scoop place
// also holds the extra scoops (children 0-4) and extra toppings (child 5, children 0-4) that
// the truck finale shows on the extra cones it makes from this template.
eng::GameObject BuildStartingPart(eng::World& world, eng::GameObject parent = {});
// A better shape (SnakeController.changeTemplates entry k): a waffle cone, untagged, since the
// replacement puts it straight into the stack.
eng::GameObject BuildBetterPart(eng::World& world, int shapeIndex, eng::GameObject parent = {});

}  // namespace content
