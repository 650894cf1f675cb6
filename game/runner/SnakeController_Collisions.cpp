// What the player's own trigger volume runs into, the unicorn and the revive.
#include <array>

#include "engine/components/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/touch/TouchDrag.h"
#include "engine/tween/TweenSystem.h"
#include "game/flow/GameManager.h"
#include "game/camera/CameraShake.h"
#include "game/flow/Feedback.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "platform/Haptics.h"

namespace {
// Where the unicorn's four bonus parts land around it, in this order.
constexpr std::array<eng::Vec3, 4> kUnicornScatter{
    eng::Vec3{-1, -0.5f, -1}, eng::Vec3{1.5f, 1, 2}, eng::Vec3{-2.5f, 0, 1.5f}, eng::Vec3{0, 0.5f, 5}};

void DisableMagnetBox(eng::Ref<eng::BoxCollider>& box) {
    if (eng::BoxCollider* b = box.Get()) b->SetEnabled(false);
}
}  // namespace

// The tags are tested in a fixed order and the first that matches decides. From the finish
// line on, only the rows above "Magnet" still act.
void SnakeController::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject o = other.gameObject();
    const std::string tag = o.Tag();
    GameManager* gm = Manager();
    if (tag == "Coin") {
        feedback::PlayClip(&GameManager::s_stackAdd);
        GrowSnake(o, true);
        o.SetTag("Untagged");
    } else if (tag == "Cash") {
        o.SetTag("Untagged");
        feedback::Haptic(plat::HapticType::MediumImpact);
        m_cash += 2;
        ItemPricePopup(2);
        UpdateScore(m_cash);
        GetWorld().Destroy(o);
    } else if (tag == "Obstacle") {
        HandleObstacle(o);
    } else if (tag == "Finish") {
        HandleFinishSlot(o);
    } else if (tag == "EndLine") {
        feedback::Haptic(plat::HapticType::MediumImpact);
        GameConstants::isTrucking = false;
        GameConstants::IsPlayerMoving = false;
        DisableMagnetBox(magnetCollider);
        CompleteLevel();
    } else if (tag == "Truck") {
        o.SetTag("Untagged");
        StartTruck();
    } else if (tag == "EndTruck") {
        GameConstants::isTrucking = false;
        GameConstants::IsPlayerMoving = false;
        DisableMagnetBox(magnetCollider);
        o.SetTag("Untagged");
        feedback::Haptic(plat::HapticType::Success);
        if (gm) gm->ScoreMultiplier();
    } else if (tag == "Char") {
        if (!GameConstants::IsPlayerMoving) return;
        o.SetTag("CharLeft");
        inTrigger = true;
        StartCoroutine(PassConeToKid(o));
    } else if (finishlineCrossed) {
        return;
    } else if (tag == "Magnet") {
        HandleMagnetPickup(o);
    } else if (tag == "Drop" && !gateCrossed) {
        feedback::Haptic(plat::HapticType::RigidImpact);
        gateCrossed = true;
        if (::PlayerMovement* m = Movement()) m->jump = true;
    } else if (tag == "Unicorn_Button") {
        BlastUnicorn(o);
    }
}

void SnakeController::HandleObstacle(eng::GameObject obstacle) {
    if (!GameConstants::IsPlayerMoving) return;
    feedback::Shake(&CameraShake::BigShake);
    if (!isShieldActive && !GameConstants::isTrucking) {
        // The run is lost: the player stops and can neither steer nor touch anything until a
        // revive turns both back on.
        feedback::PlayClip(&GameManager::s_levelFail);
        GameConstants::IsPlayerMoving = false;
        SetOwnTrigger(false);
        SetTouchDrag(false);
        if (GameManager* gm = Manager()) gm->LevelFail();
        return;
    }
    if (!isShieldActive) {
        // Truck finale: the obstacle knocks parts ahead and pushes the truck back a moment.
        RemoveBodyParts(4);
        if (::PlayerMovement* m = Movement()) m->playerSpeed = -10;
        GameConstants::maxPlayerSpeed = 0;
        Invoke("ResetSpeed", 1);
        obstacle.SetTag("Untagged");
        BreakObstacle(obstacle, 2);
        return;
    }
    if (!obstacle.NameContains("Cube")) {
        obstacle.SetTag("Untagged");
        BreakObstacle(obstacle, 2);
        return;
    }
    // A "Cube" obstacle is smashed outright, its animated holder stopped.
    eng::GameObject holder = obstacle.Parent();
    if (auto* anim = holder.GetComponent<eng::Animator>()) anim->SetEnabled(false);
    GetWorld().Destroy(holder.Child(2));
    GetWorld().Destroy(obstacle);
}

// Its pieces fall apart and the whole obstacle goes a little later. One without pieces stays.
void SnakeController::BreakObstacle(eng::GameObject obstacle, float destroyAfter) {
    for (eng::GameObject piece : obstacle.Children()) {
        if (auto* rb = piece.GetComponent<eng::Rigidbody>()) rb->isKinematic = false;
        GetWorld().Destroy(obstacle, destroyAfter);
    }
}

void SnakeController::HandleFinishSlot(eng::GameObject slot) {
    slot.SetTag("Untagged");
    if (xCount == 1) {
        CameraMinDistance(15);
        CameraOffset({0, 18, -15});
        xCount += 1;
    }
    eng::GameObject part = TakeTailPart();
    if (!part) return;
    // The part's cash stays with the run.
    part.SetPosition(gameObject().Position() + eng::Vec3{0, 5, 0});
    part.SetParent(slot);
    part.SetActive(true);
    auto& tweens = GetWorld().Tweens();
    tweens.Move(part, slot.Child(1).Position(), 0.5f);
    tweens.Scale(part, {0.08f, 0.4f, 0.1f}, 1.0f);
    ShowTruckCount();
}

// The last live part, out of the stack; destroyed entries at the tail are dropped on the way.
eng::GameObject SnakeController::TakeTailPart() {
    while (!BodyParts.empty()) {
        eng::GameObject part = BodyParts.back();
        BodyParts.pop_back();
        if (part) return part;
    }
    return {};
}

void SnakeController::HandleMagnetPickup(eng::GameObject pickup) {
    feedback::Haptic(plat::HapticType::RigidImpact);
    pickup.SetActive(false);
    GameManager* gm = Manager();
    if (!(GameConstants::isMaxRewardedAdReady || GameConstants::isAdmobRewardedAdReady) || !gm) {
        StartMagnetRoutine();
        return;
    }
    // The run pauses while the ad offers the magnet; closing it early resumes the run.
    GameConstants::revive = false;
    GameConstants::magnetAd = true;
    GameConstants::IsPlayerMoving = false;
    eng::Ref<SnakeController> self = this;
    gm->ShowRewardedAds([self] {
        if (SnakeController* snake = self.Get()) snake->StartMagnetRoutine();
        GameConstants::IsPlayerMoving = true;
    });
}

void SnakeController::OnTriggerExit(eng::Collider& other) {
    eng::GameObject o = other.gameObject();
    gameObject().SetLocalScale(eng::Vec3::One());
    const std::string& tag = o.Tag();
    if (tag.find("Gate") != std::string::npos) {
        eng::GameObject target = gameObject().Child(0);
        eng::Vec3 p = target.Position();
        target.SetPosition({p.x, 0.45f, p.z});
        gateCrossed = false;
    }
    if (tag == "Drop") {
        gateCrossed = false;
        StartCoroutine(JumpEnd());
    }
    if (tag == "CharLeft") inTrigger = false;
}

eng::Routine SnakeController::JumpEnd() {
    co_await eng::Wait(0.2f);
    if (::PlayerMovement* m = Movement()) m->jump = false;
}

// --- Unicorn -------------------------------------------------------------------------------------

void SnakeController::BlastUnicorn(eng::GameObject unicorn) {
    // The button's own animator, or the one of the unicorn obstacle it belongs to.
    if (auto* anim = unicorn.GetComponentInParent<eng::Animator>()) anim->SetBool("Hit", true);
}

void SnakeController::UnicornHitted(eng::Vec3 spawnPosition) {
    if (changeTemplates.empty() || !changeTemplates.front()) return;
    eng::GameObject shape = changeTemplates.front();
    auto& tweens = GetWorld().Tweens();
    for (eng::Vec3 offset : kUnicornScatter) {
        eng::GameObject bonus = GetWorld().Instantiate(shape, spawnPosition + offset, shape.Rotation());
        bonus.SetTag("Coin");
        tempDonuts.push_back(bonus);
        tweens.MoveY(bonus, 0, 1.0f);
        tweens.PunchScale(bonus, eng::Vec3::All(0.6f), 0.4f);
    }
}

// --- Revive ----------------------------------------------------------------------------------------

eng::Routine SnakeController::Revive() {
    SetTouchDrag(true);
    eng::GameObject self = gameObject();
    self.SetPosition(self.Position() + eng::Vec3{0, 0, 4});
    if (!self.Child(0).NameContains("Dounut_"))
        if (GameManager* gm = Manager()) gm->PlaceStartingDonut();
    co_await eng::Wait(1.0f);
    GameConstants::IsPlayerMoving = true;
    SetOwnTrigger(true);
}

void SnakeController::SetTouchDrag(bool enabled) {
    if (auto* drag = gameObject().GetComponent<eng::TouchDrag>()) drag->SetEnabled(enabled);
}

void SnakeController::SetOwnTrigger(bool enabled) {
    if (auto* col = gameObject().GetComponent<eng::Collider>()) col->SetEnabled(enabled);
}
