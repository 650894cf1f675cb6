/*
 * Builds a thief whose tagged trigger covers the lane while the body stands outside it, with the
 * Animator on the root and a separately tagged hand at the lane's edge.
 */
#include "content/prefabs/ThiefPrefabs.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/FinishAnimators.h"
#include "engine/components/Animator.h"
#include "engine/components/Material.h"
#include "engine/scene/World.h"

namespace content {

eng::GameObject BuildThief(eng::World& world, eng::GameObject parent, eng::Vec3 position, float width) {
    // Static, so all thieves share these two materials; changing one at run time would recolour
    // every thief.
    static const eng::MaterialRef mask = eng::Material::Make("ThiefMask", {0.15f, 0.12f, 0.2f, 1});
    static const eng::MaterialRef stripes = eng::Material::Make("ThiefStripes", {0.95f, 0.95f, 0.95f, 1});
    eng::GameObject root = NewRoot(world, parent, "Thief");
    root.SetLocalPosition(position);
    root.SetTag("Thief");
    AddTriggerBox(root, {width, 2.0f, 1.0f}, {0, 1.0f, 0});
    root.AddComponent<eng::Animator>()->controller = ThiefController();
    // The thief stands at the lane's outer edge and reaches in over it.
    const float out = position.x < 0 ? -1.0f : 1.0f;
    // For width 3 the body is 2.1 out, which leaves its 0.5 radius just clear of the trigger's
    // edge at 1.5. The hand starts on that edge, above the box's top.
    eng::GameObject body = Child(world, root, "Body", {out * (width / 2 + 0.6f), 1.0f, 0});
    AddMesh(body, CapsuleMesh(0.5f, 2.0f), stripes);
    AddMesh(Child(world, body, "Head", {0, 1.4f, 0}), SphereMesh(0.45f), mask);
    eng::GameObject hand = Child(world, root, "ThiefHand", {out * (width / 2), 2.2f, 0});
    hand.SetTag("ThiefHand");
    AddMesh(hand, SphereMesh(0.2f), mask);
    Finish(root);
    return root;
}

}  // namespace content
