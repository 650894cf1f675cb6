#include "content/prefabs/PlayerPrefab.h"

#include "content/palette/Palette.h"
#include "content/prefabs/Build.h"
#include "content/prefabs/BarPrefabs.h"
#include "content/prefabs/Effects.h"
#include "content/prefabs/FinishStagePrefab.h"
#include "content/prefabs/PartPrefab.h"
#include "content/prefabs/PopupPrefab.h"
#include "engine/components/MeshRenderer.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/touch/TouchDrag.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/runner/MagnetScript.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"

namespace content {
namespace {

constexpr int kDefaultHand = 5;
constexpr float kPlayerVolumeBottom = 0.1f;
constexpr float kPlayerVolumeHeight = 1.9f;

eng::RectTransform* Rect(eng::GameObject o, eng::Vec2 size, eng::Vec2 at = {}) {
    auto* rt = o.AddComponent<eng::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

void BuildHand(eng::World& w, eng::GameObject player, SnakeController& snake) {
    snake.handParent = Child(w, player, "HandParent");
    snake.handObj = Child(w, snake.handParent, "Hand", {0.1f, 0.45f, -0.15f});
    AddMesh(snake.handObj, CapsuleMesh(0.35f, 1.2f), HandMaterials()[kDefaultHand]);
    snake.handBack = Child(w, snake.handObj, "HandBack", {0, 0, -0.6f});
    AddMesh(snake.handBack, SphereMesh(0.3f), HandBackMaterials()[kDefaultHand]);
    auto* trail = snake.handBack.AddComponent<eng::TrailRenderer>();
    trail->SetMaterial(HandTrailMaterials()[kDefaultHand]);
    trail->SetWidth(0.3f);
    snake.handMaterial = HandMaterials();
    snake.handBackMaterial = HandBackMaterials();
    snake.handTrailMaterial = HandTrailMaterials();
}

// Child 0 is the fill the run counts down; the dark square behind it and the caption under
// it only say what the icon is.
eng::GameObject PowerupIcon(eng::World& w, eng::GameObject canvas, const char* name, const char* caption,
                            eng::Color tint) {
    eng::GameObject icon = HiddenChild(w, canvas, name);
    Rect(icon, {0.8f, 0.8f}, {-0.9f, 2.5f});
    auto* back = icon.AddComponent<eng::Image>();
    back->color = ui::kShade;
    back->raycastTarget = false;
    eng::GameObject fill = Child(w, icon, "Fill");
    Rect(fill, {0.7f, 0.7f});
    auto* image = fill.AddComponent<eng::Image>();
    image->color = tint;
    image->fillMethod = eng::Image::FillMethod::Radial360;
    image->fillOrigin = 2;
    image->raycastTarget = false;
    eng::GameObject label = Child(w, icon, "Caption", {0, 0.65f, 0});
    label.SetLocalScale({0.05f, 0.05f, 0.05f});
    Rect(label, {36, 8});
    auto* band = label.AddComponent<eng::Image>();
    band->color = ui::kShade;
    band->raycastTarget = false;
    eng::GameObject words = Child(w, label, "CaptionText");
    Rect(words, {36, 8});
    auto* text = words.AddComponent<eng::Text>();
    text->SetText(caption);
    text->fontSize = 6;
    text->bold = true;
    text->color = eng::Color::White();
    text->raycastTarget = false;
    return icon;
}

// The label floats over the stack: the canvas is the text's grandparent and its child 0 marks
// where the popups start. The run puts the canvas at (1, 1) from the player, unscaled and
// unturned, and the frame at (-3, 0) from the anchor it names; anchored to the canvas's top
// right corner, that is right above the hand. The frame is shrunk to a tenth (so the text's
// whole-unit font sizes give a fine size) and tipped back to face the follow camera.
constexpr float kLabelScale = 0.1f;
constexpr float kFacingCamera = 30.0f;

void BuildCashLabel(eng::World& w, eng::GameObject player, SnakeController& snake) {
    eng::GameObject canvas = Child(w, player, "CashCanvas", {1, 1, 0});
    canvas.AddComponent<eng::Canvas>()->renderMode = eng::Canvas::RenderMode::WorldSpace;
    Rect(canvas, {4, 3}, {1, 1});
    // Popups start beside the label, on its right, so a burst of them never hides the total.
    Rect(Child(w, canvas, "PopupAnchor", {0, 0, -0.3f}), {1, 1}, {1.0f, 1.8f});
    eng::GameObject frame = Child(w, canvas, "CashFrame");
    auto* frameRect = frame.AddComponent<eng::RectTransform>();
    frameRect->anchorMin = frameRect->anchorMax = {1, 1};
    frameRect->SetSizeDelta({24, 9});
    frameRect->SetAnchoredPosition({-3, 0});
    frame.SetLocalScale({kLabelScale, kLabelScale, kLabelScale});
    frame.SetLocalRotation(eng::Quat::Euler(kFacingCamera, 0, 0));
    auto* back = frame.AddComponent<eng::Image>();
    back->color = ui::kShade;
    back->raycastTarget = false;
    eng::GameObject label = Child(w, frame, "CashText");
    Rect(label, {24, 9});
    auto* text = label.AddComponent<eng::Text>();
    text->fontSize = 7;
    text->bold = true;
    text->color = ui::kGold;
    text->raycastTarget = false;
    text->SetText("$1");
    snake.m_cashText = text;
    snake.MagnetImg = PowerupIcon(w, canvas, "MagnetImg", "MAGNET", {0.95f, 0.25f, 0.25f});
    snake.ShieldImg = PowerupIcon(w, canvas, "ShieldImg", "SHIELD", {0.3f, 0.6f, 1.0f});
}

void BuildTutorialAndParticle(eng::World& w, eng::GameObject player, SnakeController& snake) {
    snake.m_tutorialText = HiddenChild(w, player, "TutorialText", {0, 4, 2});
    auto* hint = snake.m_tutorialText.AddComponent<eng::Text3D>();
    hint->SetText("Hold to drive!");
    hint->characterSize = 0.6f;
    snake.MagnetParticle = AddBurst(w, player, "MagnetParticle", {0.9f, 0.3f, 0.3f}, 20);
}

eng::GameObject BuildMagnet(eng::World& w, const PlayerSettings& settings, eng::GameObject player) {
    eng::GameObject magnet = w.CreateObject("Magnet");
    magnet.SetActive(false);
    magnet.SetPosition(player.Position());
    eng::BoxCollider* box = AddTriggerBox(magnet, settings.magnetBoxSize, {0, 0, 6});
    box->SetEnabled(false);
    magnet.AddComponent<MagnetScript>()->Snake = player;
    return magnet;
}

}  // namespace

PlayerRig BuildPlayer(eng::World& world, const PlayerSettings& settings) {
    PlayerRig rig;
    rig.popupTemplate = BuildPricePopup(world);
    rig.pool = BuildObjectPool(world, rig.popupTemplate, settings.popupPoolSize);
    rig.bodyParts = world.CreateObject("BodyParts");
    rig.passedDonuts = world.CreateObject("PassedDonuts");
    rig.pathCones = world.CreateObject("PathCones");
    eng::GameObject spin = world.CreateObject("PathConeSpin");
    for (int k = 0; k < settings.betterShapes; ++k) rig.betterShapes.push_back(BuildBetterPart(world, k));

    eng::GameObject player = world.CreateObject("Player");
    player.SetActive(false);
    player.SetTag("Player");
    player.SetPosition(settings.startingPos);
    rig.player = player;
    // Behaviours run in the order they were added, so the frame goes input, motion, stack:
    // the drag moves the player, the motion keeps it on the track, and only then does the
    // stack take the player's place for the hand and the first part.
    player.AddComponent<eng::TouchDrag>();
    auto* movement = player.AddComponent<PlayerMovement>();
    auto* snake = player.AddComponent<SnakeController>();
    // The volume reaches further ahead than the first part's, so the player meets what lies
    // ahead before the part in its hand does (finish slots, pickups, obstacles).
    // Its bottom stays a little above the track, so the flat pads of the finish stations are
    // stepped on by the stack's parts alone.
    AddTriggerBox(player, {1.2f, kPlayerVolumeHeight, 3.0f}, {0, kPlayerVolumeBottom + kPlayerVolumeHeight / 2, 1.5f});
    AddKinematicBody(player);
    movement->startingPos = settings.startingPos;

    Child(world, player, "CameraTarget");
    BuildHand(world, player, *snake);
    BuildCashLabel(world, player, *snake);
    BuildTutorialAndParticle(world, player, *snake);
    snake->blockColors = BlockColors();
    snake->multiplyPref = BuildMultiplierBlock(world);
    for (int k = 0; k < settings.barStands; ++k) BuildBarStand(world, rig.pathCones);
    snake->pathCones = rig.pathCones;
    snake->rotationObj = spin;
    snake->m_BodyParts = rig.bodyParts;
    snake->passedDonuts = rig.passedDonuts;
    snake->changeTemplates = rig.betterShapes;
    snake->firstPartOffset = settings.firstPartOffset;
    rig.magnet = BuildMagnet(world, settings, player);
    snake->MagnetObject = rig.magnet;
    snake->magnetCollider = rig.magnet.GetComponent<eng::BoxCollider>();

    player.SetActive(true);
    rig.magnet.SetActive(true);
    rig.snake = snake;
    rig.movement = movement;
    return rig;
}

}  // namespace content
