#include "content/prefabs/FinishStagePrefab.h"

#include <memory>

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/Effects.h"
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
    m.blendShapes.push_back({"MouthOpen", {1.0f, 1.25f, 1.0f}, {0, -0.2f, 0}});
    return std::make_shared<const eng::Mesh>(std::move(m));
}

eng::AnimatorControllerRef CharacterController() {
    static const eng::AnimatorControllerRef c = [] {
        auto ctrl = std::make_shared<eng::AnimatorController>();
        ctrl->AddState("Idle");
        return eng::AnimatorControllerRef(ctrl);
    }();
    return c;
}

}  // namespace

eng::GameObject BuildFinishStage(eng::World& world, eng::GameObject parent) {
    const Surfaces& s = Surface();
    eng::GameObject stage = NewRoot(world, parent, "FinishStage");
    AddMesh(Child(world, stage, "Podium", {0, 0.25f, 0}), BoxMesh({6, 0.5f, 4}), s.finish);

    eng::GameObject character = Child(world, stage, "Character", {0, 0.5f, 0});
    character.AddComponent<eng::Animator>()->controller = CharacterController();
    eng::GameObject face = Child(world, character, "Face", {0, 3.0f, 0});
    face.SetTag("Face");
    auto* skin = face.AddComponent<eng::SkinnedMeshRenderer>();
    skin->mesh = FaceMesh();
    skin->SetMaterial(s.face);
    auto* text = Child(world, face, "FaceText", {0, 2.0f, 0}).AddComponent<eng::Text3D>();
    text->characterSize = 0.8f;
    eng::GameObject mouth = Child(world, character, "TestCube", {0, 2.4f, -1.3f});
    AddMesh(mouth, BoxMesh({1.0f, 0.5f, 0.2f}), s.mouth);
    AddBurst(world, character, "EatParticle", {1.0f, 0.9f, 0.6f});
    AddBurst(world, character, "HappyParticle", {1.0f, 0.8f, 0.2f}, 20);

    Child(world, stage, "FinishCameraTarget", {0, 3.0f, -4.0f});
    eng::GameObject blocks = Child(world, stage, "Blocks", {0, 0.5f, -3.0f});
    Child(world, blocks, "LayoutGroup");
    Finish(stage);
    return stage;
}

}  // namespace content
