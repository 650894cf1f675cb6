#pragma once
// A small gameplay scene for the stack-part tests: a game manager with a dozen named
// materials and the clips, a player object with the stack controller, cone parts built with
// every reference a part needs, and gate and hazard volumes.
#include <string>
#include <vector>

#include "engine/components/Animator.h"
#include "engine/components/AudioClip.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Material.h"
#include "engine/components/MeshRenderer.h"
#include "engine/components/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/camera/CameraShake.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeBody.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "platform/Haptics.h"
#include "platform/Services.h"

namespace parts_test {

constexpr float kStep = 0.02f;
constexpr int kScoopSlots = 5;
constexpr int kMaterialCount = 12;
// Where volumes go unless a test places them: away from the parts, so that stepping the
// world delivers no contact the test did not ask for.
constexpr eng::Vec3 kAside{0, -50, 0};

class RecordingHaptics : public plat::Haptics {
public:
    std::vector<plat::HapticType> played;

protected:
    void Emit(plat::HapticType type) override { played.push_back(type); }
};

// Material m is named "m<m>" and has its own colour.
inline std::string MaterialName(int m) { return "m" + std::to_string(m); }

// The name of the material a renderer on obj shows, or "" when there is none.
inline std::string MaterialOf(eng::GameObject obj) {
    auto* r = obj.GetComponent<eng::MeshRenderer>();
    return r && r->material() ? r->material()->name : std::string();
}

struct Part {
    eng::GameObject obj;
    SnakeBody* body = nullptr;
    eng::Collider* collider() const { return obj.GetComponent<eng::Collider>(); }
    eng::Animator* animator() const { return obj.GetComponent<eng::Animator>(); }
    eng::GameObject slot(int i) const { return body->m_scoops.Child(i); }
    eng::GameObject layer(int i) const { return body->m_popStick.Child(i); }
};

class PartsScene {
public:
    eng::World world;
    RecordingHaptics haptics;
    GameManager* manager = nullptr;
    SnakeController* snake = nullptr;
    PlayerMovement* movement = nullptr;
    SoundManager* sound = nullptr;
    CameraShake* shake = nullptr;
    eng::GameObject player;
    eng::AudioClipRef stackAdd = eng::AudioClip::Silence("stackAdd", 0.05f);
    eng::AudioClipRef knifeCut = eng::AudioClip::Silence("knifeCut", 0.05f);
    eng::AudioClipRef freeze = eng::AudioClip::Silence("freeze", 0.05f);
    eng::AudioClipRef thief = eng::AudioClip::Silence("thief", 0.05f);

    PartsScene() {
        ResetShared();
        plat::Services::SetHaptics(&haptics);
        BuildManager();
        BuildPlayer();
        BuildSoundAndCamera();
    }
    ~PartsScene() {
        ResetShared();
        plat::Services::SetHaptics(nullptr);
    }
    PartsScene(const PartsScene&) = delete;
    PartsScene& operator=(const PartsScene&) = delete;

    // A cone part (name "Cone") with scoop slots, popsicle layers, toppings and particles.
    // `attached` lists it in the stack as a member, as GrowSnake would.
    Part MakePart(std::string name = "Cone", bool attached = true, eng::Vec3 at = {0, 0, 0}) {
        eng::GameObject root = world.CreateObject(std::move(name));
        root.SetActive(false);  // wake only once every reference is set
        root.SetPosition(at);
        auto* rb = root.AddComponent<eng::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        root.AddComponent<eng::BoxCollider>();
        root.AddComponent<eng::Animator>();
        auto* body = root.AddComponent<SnakeBody>();

        eng::GameObject visual = world.CreateObject("Visual", root);
        for (int i = 0; i < 3; ++i)
            world.CreateObject("Place" + std::to_string(i), visual).SetLocalPosition({0, 1.0f + 0.5f * i, 0.2f});
        body->m_Cone = world.CreateObject("ConeBody", visual);
        body->m_scoops = world.CreateObject("Scoops", visual);
        for (int i = 0; i < kScoopSlots; ++i) {
            eng::GameObject slot = world.CreateObject("Slot" + std::to_string(i), body->m_scoops);
            slot.SetLocalPosition({0, 1.0f + 0.5f * i, 0});
            slot.SetLocalScale(eng::Vec3{1, 1, 1} * (1.0f - 0.1f * i));
            slot.AddComponent<eng::MeshRenderer>()->SetMaterial(eng::Material::Make("slot", {}));
            slot.SetActive(false);
        }
        body->toppings = world.CreateObject("Toppings", visual);
        body->m_cream = Hidden("Cream", body->toppings);
        body->m_chocoCream = Hidden("ChocoCream", body->toppings);
        body->m_sprinkles = Hidden("Sprinkles", body->toppings);
        body->m_roll = Hidden("Roll", body->toppings);
        body->m_biskut = Hidden("Biskut", body->toppings);
        body->m_cherry = Hidden("Cherry", body->toppings);
        body->m_Popsicle = Hidden("Popsicle", visual);
        body->m_popStick = world.CreateObject("PopStick", body->m_Popsicle);
        for (int i = 0; i < 5; ++i)
            world.CreateObject("Layer" + std::to_string(i), body->m_popStick)
                .AddComponent<eng::MeshRenderer>()
                ->SetMaterial(eng::Material::Make("layer", {}));
        body->m_chocoBar = Hidden("ChocoBar", body->m_Popsicle);
        body->m_sprinklesBar = Hidden("SprinklesBar", body->m_Popsicle);
        body->m_biskutBar = Hidden("BiskutBar", body->m_Popsicle);
        body->m_rollBar = Hidden("RollBar", body->m_Popsicle);
        body->freezeParticle =
            world.CreateObject("FreezeParticle", root).AddComponent<eng::ParticleSystem>();
        body->juiceParticle =
            world.CreateObject("JuiceParticle", root).AddComponent<eng::ParticleSystem>();

        root.SetActive(true);
        if (attached) Attach(root);
        return {root, body};
    }

    // Lists the part in the stack the way GrowSnake leaves it, without the growth effects.
    void Attach(eng::GameObject part) {
        part.GetComponent<SnakeBody>()->is_attached = true;
        snake->BodyParts.push_back(part);
    }

    // A trigger volume with a tag, for hazards, pickups and gates.
    eng::GameObject MakeVolume(std::string name, std::string tag, eng::Vec3 at = kAside,
                               eng::Vec3 size = {1, 1, 1}) {
        eng::GameObject o = world.CreateObject(std::move(name));
        o.SetTag(std::move(tag));
        o.SetPosition(at);
        auto* box = o.AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return o;
    }

    // The part's own contact with a volume, as the physics would deliver it.
    static void Touch(const Part& part, eng::GameObject volume) {
        part.body->OnTriggerEnter(*volume.GetComponent<eng::Collider>());
    }
    static void Leave(const Part& part, eng::GameObject volume) {
        part.body->OnTriggerExit(*volume.GetComponent<eng::Collider>());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }

    bool InStack(eng::GameObject part) const {
        for (const eng::GameObject& e : snake->BodyParts)
            if (e == part) return true;
        return false;
    }
    bool Tweening(eng::GameObject o) { return world.Tweens().IsTweening(o); }

    // Effects played so far, and the last one.
    std::uint32_t EffectsPlayed() const { return sound->EffectsSource->PlaySerial(); }
    eng::AudioClipRef LastEffect() const { return sound->EffectsSource->clip; }

private:
    static void ResetShared() {
        GameManager::inst = nullptr;
        SoundManager::Instance = nullptr;
        FollowCamera::instance = nullptr;
        GameConstants::ResetProcessValues();
        SnakeController::m_cash = 0;
    }

    eng::GameObject Hidden(std::string name, eng::GameObject parent) {
        eng::GameObject o = world.CreateObject(std::move(name), parent);
        o.SetActive(false);
        return o;
    }

    void BuildManager() {
        eng::GameObject o = world.CreateObject("GameManager");
        manager = o.AddComponent<GameManager>();
        for (int m = 0; m < kMaterialCount; ++m)
            manager->donutMaterials.push_back(
                eng::Material::Make(MaterialName(m), {0.05f * m, 1.0f - 0.05f * m, 0.5f, 1}));
        manager->s_stackAdd = stackAdd;
        manager->s_knifeCut = knifeCut;
        manager->s_freeze = freeze;
        manager->s_thief = thief;
    }

    void BuildPlayer() {
        player = world.CreateObject("Player");
        player.SetActive(false);
        // The player prefab's order: motion, then the stack (the drag is not needed here).
        movement = player.AddComponent<PlayerMovement>();
        snake = player.AddComponent<SnakeController>();
        snake->m_BodyParts = world.CreateObject("BodyParts");
        player.SetActive(true);
        manager->PlayerController = snake;
        manager->PlayerMovement = movement;
        movement->playerSpeed = 30;
    }

    // The follow camera does not step here: only the shake it carries is looked at.
    void BuildSoundAndCamera() {
        eng::GameObject so = world.CreateObject("SoundManager");
        so.SetActive(false);
        sound = so.AddComponent<SoundManager>();
        sound->EffectsSource = so.AddComponent<eng::AudioSource>();
        sound->MusicSource = so.AddComponent<eng::AudioSource>();
        so.SetActive(true);

        eng::GameObject cam = world.CreateObject("Main Camera");
        cam.SetActive(false);
        cam.AddComponent<FollowCamera>()->SetEnabled(false);
        shake = cam.AddComponent<CameraShake>();
        cam.SetActive(true);
        FollowCamera::instance = cam.GetComponent<FollowCamera>();
    }
};

}  // namespace parts_test
