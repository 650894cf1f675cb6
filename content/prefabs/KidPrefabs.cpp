/*
 * Builds a roadside customer whose trigger box lies across the track while the figure stands
 * beside it. The cone count sets the depth of the box, the number on the text and the behaviour's
 * starting value, so all three agree at the start.
 */
#include "content/prefabs/KidPrefabs.h"

#include <algorithm>
#include <string>

#include "content/prefabs/Build.h"
#include "content/prefabs/Effects.h"
#include "engine/components/Material.h"
#include "engine/components/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Text3D.h"
#include "game/runner/Kid.h"

namespace content {

// Counts below 1 are treated as 1, giving 5.6. Five cones give 12 units, while handing them over
// at 1.4 units each takes 7.
float KidVolumeDepth(int coneCount) { return 4.0f + 1.6f * static_cast<float>(std::max(coneCount, 1)); }

eng::GameObject BuildKid(eng::World& world, eng::GameObject parent, eng::Vec3 position, int coneCount, int side) {
    static const eng::MaterialRef shirt = eng::Material::Make("KidShirt", {0.45f, 0.85f, 0.55f, 1});
    static const eng::MaterialRef skin = eng::Material::Make("KidSkin", {1.0f, 0.82f, 0.68f, 1});
    eng::GameObject kid = NewRoot(world, parent, "Kid");
    kid.SetLocalPosition(position);
    kid.SetTag("Char");
    const float depth = KidVolumeDepth(coneCount);
    AddTriggerBox(kid, {12.0f, 4.0f, depth}, {0, 2.0f, 0});
    // Zero counts as right. At 7.5 the figure stands outside the box, which reaches 6 to each
    // side.
    const float x = side < 0 ? -7.5f : 7.5f;
    // The pile starts at the low-z edge of the box.
    Child(world, kid, "ConePile", {x, 0.5f, -depth / 2});
    eng::GameObject body = Child(world, kid, "Body", {x, 0.8f, 0});
    AddMesh(body, CapsuleMesh(0.4f, 1.6f), shirt);
    AddMesh(Child(world, body, "Head", {0, 1.1f, 0}), SphereMesh(0.38f), skin);
    auto* count = Child(world, kid, "Count", {x, 3.2f, 0}).AddComponent<eng::Text3D>();
    count->characterSize = 0.8f;
    count->bold = true;
    count->color = eng::Color::White();
    count->SetText(std::to_string(coneCount));
    auto* behaviour = kid.AddComponent<Kid>();
    behaviour->coneCount = coneCount;
    behaviour->countText = count;
    behaviour->cashParticle = AddBurst(world, kid, "CashParticle", {0.3f, 0.9f, 0.3f}, 16);
    Finish(kid);
    return kid;
}

}  // namespace content
