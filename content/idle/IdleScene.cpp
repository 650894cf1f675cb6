#include "content/idle/IdleScene.h"

#include <memory>

#include "engine/camera/Camera.h"
#include "content/idle/IdleItemPrefab.h"
#include "content/idle/IdleScreen.h"
#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "engine/components/AnimatorController.h"
#include "engine/components/Animator.h"
#include "engine/components/LineRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraFollower.h"
#include "game/idle/CharacterMovement.h"
#include "game/idle/IdleManager.h"
#include "game/idle/ItemIdle.h"

namespace content {
namespace {

constexpr float kGroundSize = 34;
constexpr eng::Vec3 kCharacterStart{0, 0, -6};
constexpr eng::Vec3 kExitZone{0, 0, -13};
constexpr eng::Vec3 kExitZoneSize{6, 2, 2};
// The camera trails the character from above and behind.
constexpr eng::Vec3 kCameraOffset{0, 16, -13};

eng::AnimatorControllerRef WalkController() {
    static const eng::AnimatorControllerRef c = [] {
        auto ctrl = std::make_shared<eng::AnimatorController>();
        ctrl->AddParameter("Walk", eng::AnimatorParamType::Float);
        ctrl->AddState("Idle");
        ctrl->AddState("Walk");
        ctrl->AddTransition("Idle", "Walk").When("Walk", eng::AnimatorCondition::Mode::Greater, 0.1f);
        ctrl->AddTransition("Walk", "Idle").When("Walk", eng::AnimatorCondition::Mode::Less, 0.1f);
        return ctrl;
    }();
    return c;
}

// The solid ground with a low solid border. The character's body rests on the ground (its
// gravity keeps the physics step resting it each step) and is pushed back out of the border,
// so it cannot walk off the edge.
void BuildGround(eng::World& world) {
    eng::GameObject ground = world.CreateObject("Ground");
    ground.SetLocalPosition({0, -0.5f, 0});
    AddMesh(ground, BoxMesh({kGroundSize, 1, kGroundSize}), Surface().ground);
    AddSolidBox(ground, {kGroundSize, 1, kGroundSize});
    const float edge = kGroundSize / 2 + 0.5f;
    const eng::Vec3 across{kGroundSize + 2, 1, 1}, along{1, 1, kGroundSize + 2};
    const struct {
        eng::Vec3 at, size;
    } walls[] = {{{0, 0.5f, edge}, across}, {{0, 0.5f, -edge}, across}, {{edge, 0.5f, 0}, along}, {{-edge, 0.5f, 0}, along}};
    for (const auto& w : walls) {
        eng::GameObject wall = Child(world, ground, "Border", w.at - eng::Vec3{0, -0.5f, 0});
        AddMesh(wall, BoxMesh(w.size), Surface().rail);
        AddSolidBox(wall, w.size);
    }
}

std::vector<ItemIdle*> BuildItems(eng::World& world) {
    eng::GameObject holder = world.CreateObject("Items");
    std::vector<ItemIdle*> items;
    int i = 0;
    for (const IdleItemDesign& design : IdleItemDesigns()) items.push_back(BuildIdleItem(world, holder, design, i++));
    return items;
}

eng::GameObject BuildCharacter(eng::World& world, CharacterMovement*& walker) {
    eng::GameObject c = world.CreateObject("Character");
    c.SetActive(false);
    c.SetTag("Player");
    c.SetLocalPosition(kCharacterStart);
    eng::GameObject body = Child(world, c, "Body", {0, 1, 0});
    AddMesh(body, CapsuleMesh(0.5f, 2), Surface().cone);
    body.AddComponent<eng::Animator>()->controller = WalkController();
    AddMesh(Child(world, body, "Nose", {0, 0.4f, 0.45f}), SphereMesh(0.15f), Surface().cherry);
    AddSolidBox(c, {1, 2, 1}, {0, 1, 0});
    // Moved by the walk; the physics step keeps it on the ground and inside the border.
    c.AddComponent<eng::Rigidbody>();
    walker = c.AddComponent<CharacterMovement>();
    return c;
}

eng::GameObject BuildArrow(eng::World& world) {
    eng::GameObject arrow = world.CreateObject("GuideArrow");
    auto* line = arrow.AddComponent<eng::LineRenderer>();
    line->startWidth = 0.5f;
    line->endWidth = 0.15f;
    line->color = ui::kGold;
    return arrow;
}

// The main camera with the simple follower: the runner's follow camera frames a track, the
// idle area only needs to keep the character in view.
eng::GameObject BuildCamera(eng::World& world) {
    eng::GameObject camera = world.CreateObject("Main Camera");
    camera.SetTag(eng::Camera::kMainTag);
    camera.AddComponent<eng::Camera>();
    return camera;
}

void WireCamera(eng::GameObject camera, eng::GameObject character) {
    camera.SetActive(false);
    camera.SetPosition(kCameraOffset);
    camera.LookAt({0, 0, 0});
    auto* follow = camera.AddComponent<CameraFollower>();
    follow->player = character;
    follow->lerpFactor = 5;
    follow->Radius = 1000;  // the ground is small: no pull back towards the middle
    camera.SetActive(true);
}

}  // namespace

const std::vector<IdleItemDesign>& IdleItemDesigns() {
    static const std::vector<IdleItemDesign> designs = {
        {"Bench", {-5, 0, -2}, 50, false},    {"Tree", {5, 0, -2}, 80, true},
        {"Fountain", {-9, 0, 4}, 120, false}, {"Kiosk", {0, 0, 4}, 150, false},
        {"Swing", {9, 0, 4}, 200, true},      {"Lamp", {-5, 0, 10}, 250, false},
        {"Statue", {5, 0, 10}, 300, false},   {"Carousel", {0, 0, 13}, 400, true},
    };
    return designs;
}

IdleRig BuildIdleScene(eng::World& world) {
    IdleRig rig;
    rig.camera = BuildCamera(world);
    IdleScreen screen = BuildIdleScreen(world);
    rig.ui = screen.ui;
    rig.joystick = screen.joystick->gameObject();
    rig.exitButton = screen.exitButton;
    BuildGround(world);
    rig.items = BuildItems(world);
    rig.character = BuildCharacter(world, rig.walker);
    rig.arrow = BuildArrow(world);

    rig.manager = world.CreateObject("IdleManager");
    rig.manager.SetActive(false);
    rig.manager.SetLocalPosition(kExitZone);
    AddTriggerBox(rig.manager, kExitZoneSize, {0, 1, 0});
    AddMesh(Child(world, rig.manager, "ExitZone", {0, 0.02f, 0}), BoxMesh({kExitZoneSize.x, 0.04f, kExitZoneSize.z}),
            Surface().endLine);

    rig.walker->_joystick = screen.joystick;
    rig.walker->arrowLine = rig.arrow.GetComponent<eng::LineRenderer>();
    // Aim 0 is the way out, taken once a pad has been visited; aim 1, the first aim, the
    // first decoration.
    rig.walker->targetPoints = {rig.manager, rig.items.front()->gameObject()};
    rig.character.SetActive(true);
    WireCamera(rig.camera, rig.character);

    rig.idle = rig.manager.AddComponent<IdleManager>();
    for (ItemIdle* item : rig.items) rig.idle->AllItems.push_back(item);
    rig.idle->exitBtn = screen.exitButton;
    rig.idle->coinsText = screen.coins;
    rig.idle->character = rig.walker;
    screen.exit->onClick.AddCall(rig.idle, "ExitIdle");
    rig.manager.SetActive(true);
    return rig;
}

void RegisterIdleScene(eng::SceneManager& scenes) {
    scenes.Register(IdleManager::kIdleScene, IdleManager::kIdleSceneName,
                    [](eng::World& w) { BuildIdleScene(w); });
}

}  // namespace content
