/*
 * Builds a small gameplay world for googletest cases and wires the stack controller to the objects
 * it works on. SetUp resets process-wide values, then makes the manager, the player, the popup
 * pool and the camera in that order, because the player step writes into the manager. A test gets
 * parts from MakePart or Grow, passes trigger volumes to the controller through Enter and Exit,
 * and moves time on with Frames or Seconds. Input goes through feed, which a frame-start hook
 * consumes. Cash, gap, haptics and the ad backend live outside the world in statics, so they are
 * set again for every test.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/components/Animator.h"
#include "engine/components/MeshRenderer.h"
#include "engine/components/SkinnedMeshRenderer.h"
#include "engine/components/TrailRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/touch/TouchDrag.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/camera/CameraShake.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/runner/LevelData.h"
#include "game/runner/MagnetScript.h"
#include "game/runner/ObjectPool.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeBody.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "platform/Services.h"
#include "platform/headless/LoggingHaptics.h"

namespace stack_test {

using eng::GameObject;
using eng::Vec3;
// One frame's length in seconds: 50 frames make one second of game time.
constexpr float kDt = 0.02f;

// A small gameplay scene: the player with its stack controller, motion, touch drag, trigger
// and children; a gameplay manager; a popup pool; a follow camera; loose parts made on demand.
class StackTest : public ::testing::Test {
protected:
    eng::World world;
    // Services is given this member's address in SetUp, so TearDown has to withdraw it before the
    // fixture is destroyed.
    plat::LoggingHaptics haptics;
    GameObject player, camTarget, holder, canvas, popupAnchor, frame, label, hand, handParent;
    GameObject magnetObj, magnetIcon, shieldIcon, tutorial, popupTemplate, cameraObj;
    GameObject ui_exitPanel, ui_levelFail, ui_winMultiplier;
    // These pointers are borrowed from AddComponent and filled in during SetUp; the fixture never
    // deletes them.
    SnakeController* snake = nullptr;
    PlayerMovement* move = nullptr;
    GameManager* gm = nullptr;
    ObjectPool* pool = nullptr;
    FollowCamera* cam = nullptr;
    // Counts up for every part made and never goes down, so names stay unique and Grow keeps
    // finding new places.
    int partCount = 0;
    std::function<void(eng::InputState&)> feed;  // input for the next frame only

    void SetUp() override {
        GameConstants::ResetProcessValues();
        GameConstants::ClearInstance();
        // Both values are static and would carry over from an earlier test in the same process.
        // Cash therefore starts at 1, and label expectations build on that.
        SnakeController::m_cash = 1;
        SnakeController::donutGap = 2.5f;
        plat::Services::SetHaptics(&haptics);
        MaxAdsManager::SetRewardedBackend(nullptr);
        world.AddFrameStartHook([this] {
            if (feed) {
                // The callback is moved out and feed cleared before the call, so a callback can
                // queue another one for the following frame without it being wiped here.
                auto f = std::move(feed);
                feed = nullptr;
                f(world.Input());
            }
        });
        // Must run before BuildPlayer, which stores the controller, the motion and the player
        // object in gm.
        BuildManager();
        BuildPlayer();
        BuildPool(3);
        cameraObj = world.CreateObject("Main Camera");
        cameraObj.AddComponent<CameraShake>();
        cam = cameraObj.AddComponent<FollowCamera>();
        // Points the static instance at this test's camera, replacing whatever an earlier test
        // stored there.
        FollowCamera::instance = cam;
    }
    void TearDown() override {
        plat::Services::SetHaptics(nullptr);
        MaxAdsManager::SetRewardedBackend(nullptr);
        GameConstants::ResetProcessValues();
    }

    void BuildManager() {
        GameObject o = world.CreateObject("GameManager");
        gm = o.AddComponent<GameManager>();
        ui_exitPanel = world.CreateObject("ExitPanel");
        ui_levelFail = world.CreateObject("LevelFail");
        ui_winMultiplier = world.CreateObject("WinMultiplier");
        // GameObject acts as a handle: switching off the loop's copies switches off the panels
        // that the members refer to.
        for (GameObject p : {ui_exitPanel, ui_levelFail, ui_winMultiplier}) p.SetActive(false);
        gm->ui_exitPanel = ui_exitPanel;
        gm->ui_levelFail = ui_levelFail;
        gm->ui_winMultiplier = ui_winMultiplier;
    }

    void BuildPlayer() {
        player = world.CreateObject("Player");
        player.SetTag("Player");
        camTarget = world.CreateObject("CamTarget", player);  // child 0
        auto* box = player.AddComponent<eng::BoxCollider>();
        box->SetIsTrigger(true);
        auto* rb = player.AddComponent<eng::Rigidbody>();
        // Kinematic and without gravity, the player does not fall between frames; its position
        // changes only when code sets it.
        rb->isKinematic = true;
        rb->useGravity = false;
        // The order of the player prefab: input, then motion, then the stack.
        player.AddComponent<eng::TouchDrag>();
        move = player.AddComponent<PlayerMovement>();
        snake = player.AddComponent<SnakeController>();
        move->PlayerController = snake;
        gm->PlayerController = snake;
        gm->PlayerMovement = move;
        gm->Snake = player;

        holder = world.CreateObject("Parts");
        snake->m_BodyParts = holder;
        // Cash label: canvas > frame > text; the canvas's child 0 is where popups appear.
        canvas = world.CreateObject("CashCanvas");
        canvas.AddComponent<eng::RectTransform>();
        // Made before the frame because children are numbered in order of creation. Swapping the
        // two would make the frame child 0 and move the popups.
        popupAnchor = world.CreateObject("PopupAnchor", canvas);
        popupAnchor.SetLocalPosition({0, 3, 0});
        frame = world.CreateObject("Frame", canvas);
        frame.AddComponent<eng::RectTransform>();
        label = world.CreateObject("CashText", frame);
        snake->m_cashText = label.AddComponent<eng::Text>();
        snake->canvasObj = canvas;
        handParent = world.CreateObject("HandParent");
        hand = world.CreateObject("Hand", handParent);
        snake->handParent = handParent;
        snake->handObj = hand;

        magnetObj = world.CreateObject("Magnet");
        auto* mbox = magnetObj.AddComponent<eng::BoxCollider>();
        mbox->SetIsTrigger(true);
        mbox->SetSize({4, 2, 4});
        mbox->SetCenter({0, 0, 6});
        // The collider starts switched off, so the magnet gathers nothing until something enables
        // it.
        mbox->SetEnabled(false);
        magnetObj.AddComponent<MagnetScript>()->Snake = player;
        snake->MagnetObject = magnetObj;
        snake->magnetCollider = mbox;
        magnetIcon = MakeIcon("MagnetImg");
        shieldIcon = MakeIcon("ShieldImg");
        snake->MagnetImg = magnetIcon;
        snake->ShieldImg = shieldIcon;
        tutorial = world.CreateObject("TutorialText");
        snake->m_tutorialText = tutorial;
    }

    // Makes an inactive icon whose child 0 carries the radial fill image. TicksUntil reads the
    // fill from that child, so the fill has to stay the first one.
    GameObject MakeIcon(const std::string& name) {
        GameObject icon = world.CreateObject(name);
        icon.AddComponent<eng::RectTransform>();
        GameObject fill = world.CreateObject("Fill", icon);
        fill.AddComponent<eng::Image>()->fillMethod = eng::Image::FillMethod::Radial360;
        icon.SetActive(false);
        return icon;
    }

    // The template lives in the template scene, apart from the play objects. Its text is child 0,
    // which is where PopupText and PopupColor look.
    void BuildPool(int size) {
        popupTemplate = world.CreateObjectIn(eng::kTemplateScene, "Popup");
        GameObject text = world.CreateObject("PopupText", popupTemplate);
        text.AddComponent<eng::Text>();
        GameObject o = world.CreateObject("ObjectPool");
        pool = o.AddComponent<ObjectPool>();
        pool->objectToPool = popupTemplate;
        pool->amountToPool = size;
        // Called by hand once the template and the amount are set; filling the pool earlier would
        // use unset fields.
        pool->PoolObjects();
    }

    // A loose part: a kinematic body with a trigger box and a visual child 0.
    GameObject MakePart(Vec3 at, int price = 1, const std::string& tag = "Coin",
                        eng::SceneHandle scene = eng::kNoScene) {
        std::string name = "Dounut_" + std::to_string(partCount++);
        // Without a scene argument the part goes where CreateObject puts it; otherwise it is made
        // in the given scene.
        GameObject o = scene == eng::kNoScene ? world.CreateObject(name) : world.CreateObjectIn(scene, name);
        o.SetTag(tag);
        o.SetPosition(at);
        world.CreateObject("Body", o);
        auto* box = o.AddComponent<eng::BoxCollider>();
        box->SetIsTrigger(true);
        auto* rb = o.AddComponent<eng::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        o.AddComponent<SnakeBody>()->m_price = price;
        return o;
    }

    // Parts added straight to the stack, far from the player so they touch nothing.
    std::vector<GameObject> Grow(int n, int price = 1) {
        std::vector<GameObject> parts;
        for (int i = 0; i < n; ++i) {
            // The position is worked out before MakePart raises partCount, so the first part lands
            // at z -10 and the second at -20. The ten-unit spacing keeps them off each other, and
            // the tag is not the loose parts' "Coin".
            GameObject p = MakePart({50, 0, -10.0f * static_cast<float>(partCount + 1)}, price, "Untagged");
            snake->GrowSnake(p, true);
            parts.push_back(p);
        }
        return parts;
    }

    // A volume the player's handler is handed directly, out of everyone's reach.
    GameObject MakeVolume(const std::string& name, const std::string& tag, GameObject parent = {}) {
        GameObject o = world.CreateObject(name, parent);
        o.SetTag(tag);
        // Only a volume without a parent is moved away; a child stays at its parent's place.
        if (!parent) o.SetPosition({-500, 0, 0});
        o.AddComponent<eng::BoxCollider>()->SetIsTrigger(true);
        return o;
    }
    // Calls the handler directly, with no physics step in between. The object must have a
    // collider, since the pointer is dereferenced unchecked.
    void Enter(GameObject o) { snake->OnTriggerEnter(*o.GetComponent<eng::Collider>()); }
    void Exit(GameObject o) { snake->OnTriggerExit(*o.GetComponent<eng::Collider>()); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kDt);
    }
    // Adding a half before the cast rounds to the nearest frame. Without it, a quotient that
    // floating point leaves just under 25 for half a second would be cut to 24.
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
    // Counts the fill changes of a power-up icon until the power-up ends. A half-second wait
    // ends on the first frame at or after its due time, so a tick may last a frame longer.
    int TicksUntil(GameObject icon, const std::function<bool()>& running,
                   const std::function<void()>& onTick = {}) {
        auto fill = [](GameObject i) { return i.Child(0).GetComponent<eng::Image>()->fillAmount(); };
        int ticks = 0;
        float last = fill(icon);
        // The cap of 2000 frames, 40 seconds of game time, ends the loop if the power-up never
        // does.
        for (int frames = 0; running() && frames < 2000; ++frames) {
            Frames(1);
            // An exact comparison is enough because an untouched fill reads back the same value.
            // Two changes within one frame count as a single tick.
            if (fill(icon) != last) {
                ++ticks;
                last = fill(icon);
                if (onTick) onTick();
            }
        }
        return ticks;
    }
    std::string LabelText() const { return snake->m_cashText->text; }
    std::vector<GameObject> ActivePopups() const {
        std::vector<GameObject> out;
        // Empty handles in the pool are skipped, and a popup under an inactive parent does not
        // count as active.
        for (GameObject p : pool->pooledObjects)
            if (p && p.ActiveInHierarchy()) out.push_back(p);
        return out;
    }
    static std::string PopupText(GameObject popup) { return popup.Child(0).GetComponent<eng::Text>()->text; }
    static eng::Color PopupColor(GameObject popup) { return popup.Child(0).GetComponent<eng::Text>()->color; }
    int Haptic(plat::HapticType t) const { return haptics.Count(t); }
    float MagnetBoxZ() const { return snake->magnetCollider->Center().z; }
};

}  // namespace stack_test
