/*
 * Assembles the finish character's stage and the multiplier block as object trees with their
 * meshes, texts, animator and particles. Both builders start with NewRoot and call Finish last,
 * when the tree is complete. The order of the Child calls sets the child indexes that the header
 * lists, so a new child belongs after the existing ones.
 */
#include "content/prefabs/FinishStagePrefab.h"

#include <memory>

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/Effects.h"
#include "content/prefabs/FinishAnimators.h"
#include "engine/components/Animator.h"
#include "engine/components/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Text3D.h"

namespace content {
namespace {

eng::MeshRef FaceMesh() {
    eng::Mesh m;
    m.name = "Face";
    m.shape = eng::Mesh::Shape::Sphere;
    m.radius = 1.5f;
    // The order matters: SquidMouth has to stay third, since the squid opens its mouth by the
    // index 2.
    m.blendShapes.push_back({"MouthOpen", {1.0f, 1.25f, 1.0f}, {0, -0.2f, 0}});
    m.blendShapes.push_back({"Smile", {1.15f, 0.95f, 1.0f}, {0, 0, 0}});
    m.blendShapes.push_back({"SquidMouth", {0.9f, 1.4f, 1.1f}, {0, -0.3f, 0}});
    return std::make_shared<const eng::Mesh>(std::move(m));
}

// Plain takes the default branch, and so would a new kind until it gets a case of its own.
const char* StageName(FinishCharacterKind kind) {
    switch (kind) {
        case FinishCharacterKind::Poppy: return "FinishStage_Poppy";
        case FinishCharacterKind::Squid: return "FinishStage_Squid";
        default: return "FinishStage";
    }
}

}  // namespace

eng::GameObject BuildFinishStage(eng::World& world, eng::GameObject parent, FinishCharacterKind kind) {
    const Surfaces& s = Surface();
    eng::GameObject stage = NewRoot(world, parent, StageName(kind));
    // The box is 0.5 high and centred at 0.25, so its top is at 0.5, the height at which Character
    // and Blocks stand.
    AddMesh(Child(world, stage, "Podium", {0, 0.25f, 0}), BoxMesh({6, 0.5f, 4}), s.finish);

    eng::GameObject character = Child(world, stage, "Character", {0, 0.5f, 0});
    character.AddComponent<eng::Animator>()->controller = FinishBodyController();
    eng::GameObject face = Child(world, character, "Face", {0, 3.0f, 0});
    face.SetTag("Face");
    auto* skin = face.AddComponent<eng::SkinnedMeshRenderer>();
    skin->mesh = FaceMesh();
    skin->SetMaterial(s.face);
    auto* text = Child(world, face, "FaceText", {0, 2.0f, 0}).AddComponent<eng::Text3D>();
    text->characterSize = 0.8f;
    // At 0.6 below the face's centre, a sphere of radius 1.5 reaches about 1.37 forward. The box,
    // 0.2 deep and centred at -1.3, ends at -1.4 and so just breaks through the surface at its
    // middle.
    eng::GameObject mouth = Child(world, character, "TestCube", {0, 2.4f, -1.3f});
    AddMesh(mouth, BoxMesh({1.0f, 0.5f, 0.2f}), s.mouth);
    AddBurst(world, character, "HappyParticle", {1.0f, 0.8f, 0.2f}, 20);
    AddBurst(world, character, "DanceParticle", {0.6f, 0.4f, 1.0f}, 20);

    Child(world, stage, "FinishCameraTarget", {0, 3.0f, -4.0f});
    eng::GameObject blocks = Child(world, stage, "Blocks", {0, 0.5f, -3.0f});
    Child(world, blocks, "LayoutGroup");
    Finish(stage);
    return stage;
}

eng::GameObject BuildMultiplierBlock(eng::World& world, eng::GameObject parent) {
    eng::GameObject block = NewRoot(world, parent, "MultiplierBlock");
    // Needs at least one block colour, since front() on an empty list is undefined.
    AddMesh(block, BoxMesh({3.0f, 0.95f, 1.0f}), BlockColors().front());
    // The block's front is at -0.5, so the text floats 0.05 ahead of it and is not buried in the
    // box.
    auto* label = Child(world, block, "Label", {0, 0, -0.55f}).AddComponent<eng::Text3D>();
    label->SetText("1x");
    label->characterSize = 0.6f;
    label->bold = true;
    label->color = eng::Color::White();
    Finish(block);
    return block;
}

}  // namespace content
