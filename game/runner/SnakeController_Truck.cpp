// The truck finale: the stack is loaded into a truck for a rewarded ad, the player drives it
// past kids who each take their cones, and a kid short of cones stops the truck.
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text3D.h"
#include "game/flow/Feedback.h"
#include "game/flow/GameManager.h"
#include "game/runner/FinishCalls.h"
#include "game/runner/Kid.h"
#include "game/runner/LevelData.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "platform/Haptics.h"

namespace {
constexpr int kBonusCones = 15;

void DisableBox(eng::Ref<eng::BoxCollider>& box) {
    if (eng::BoxCollider* b = box.Get()) b->SetEnabled(false);
}
}  // namespace

void SnakeController::SetTruckCount(int n) {
    if (auto* text = m_Truck.Child(1).GetComponent<eng::Text3D>()) text->SetText(std::to_string(n));
}

void SnakeController::StartTruck() {
    feedback::Haptic(plat::HapticType::MediumImpact);
    const bool adReady = GameConstants::isMaxRewardedAdReady || GameConstants::isAdmobRewardedAdReady;
    GameManager* gm = Manager();
    // Without an ad to offer the truck stays where it is and the level ends as usual.
    if (!GameConstants::isMaxInitialized || !adReady || !gm) return;
    if (::PlayerMovement* m = Movement()) m->playerSpeed = 0;
    GameConstants::maxPlayerSpeed = 0;
    GameConstants::IsPlayerMoving = false;
    GameConstants::isTrucking = false;
    GameConstants::truckAd = true;
    eng::Ref<SnakeController> self = this;
    gm->ShowRewardedAds([self] {
        if (SnakeController* snake = self.Get()) snake->TruckReward();
    });
}

void SnakeController::TruckReward() {
    // The offer is settled: the ad closing after its reward must not restart the run at
    // speed 20 while the stack is being loaded (the player would leave the truck behind and
    // meet the first kids on foot).
    GameConstants::truckAd = false;
    FinishCalls::TruckClaimed(GameConstants::Instance().currentLevel);
    DisableBox(magnetCollider);
    FinishCharacter().SetActive(false);
    if (LevelData* level = currentLevelData.Get()) {
        level->EndWithoutTruck.SetActive(false);
        level->EndWithTruck.SetActive(true);
    }
    SetTouchDrag(false);
    CameraEndView(true);
    CameraOffset({0, 30, -35});
    m_Truck.Child(2).SetActive(false);
    StartCoroutine("Trucking");
}

eng::Routine SnakeController::Trucking() {
    GameConstants::IsPlayerMoving = false;
    int loaded = 0;
    for (int i = static_cast<int>(BodyParts.size()) - 1; i >= 0; --i) {
        feedback::Haptic(plat::HapticType::RigidImpact);
        if (i >= static_cast<int>(BodyParts.size())) continue;
        eng::GameObject part = BodyParts[static_cast<std::size_t>(i)];
        if (!part) {
            BodyParts.erase(BodyParts.begin() + i);  // no wait for an empty entry
            continue;
        }
        BodyParts.front().SetActive(false);
        LoadIntoTruck(part);
        co_await eng::Wait(0.1f);
        loaded += 1;
        SetTruckCount(loaded);
        m_Truck.Child(1).SetActive(true);
    }
    for (int i = static_cast<int>(BodyParts.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(BodyParts.size())) BodyParts[static_cast<std::size_t>(i)].SetActive(false);
        co_await eng::Wait(0.05f);
    }
    if (auto* col = m_Truck.GetComponent<eng::Collider>()) col->SetEnabled(false);
    handObj.SetActive(false);
    co_await eng::Wait(1.0f);
    HitchTruck();
}

// The part flies into the truck and is paid as it is loaded.
void SnakeController::LoadIntoTruck(eng::GameObject part) {
    auto& tweens = GetWorld().Tweens();
    tweens.Move(part, m_Truck.Position() - eng::Vec3{0, 3, 0}, 1.5f);
    tweens.Scale(part, eng::Vec3::All(0.5f), 1.5f);
    const int price = PriceOf(part);
    ItemPricePopup(price);
    m_cash += price;
    UpdateScore(m_cash);
}

// The truck rides on the player, and holding the screen drives it.
void SnakeController::HitchTruck() {
    m_Truck.SetParent(gameObject());
    m_Truck.Child(0).SetLocalRotation(eng::Quat::Identity());
    m_Truck.SetLocalRotation(eng::Quat::Identity());
    GameConstants::isTrucking = true;
    GameConstants::IsPlayerMoving = true;
    NormalSpeed(35);
    GameConstants::maxPlayerSpeed = 35;
    SetTouchDrag(true);
    m_Truck.SetLocalPosition({0, 6.5f, -3});
}

// The last cone of the load flies from the truck onto the kid's pile.
void SnakeController::HandConeToKid(eng::GameObject kid, int i) {
    eng::GameObject cone = BodyParts.back();
    BodyParts.pop_back();
    cone.SetPosition(gameObject().Position() + eng::Vec3{0, 5, 0});
    cone.SetParent(kid);
    cone.SetActive(true);
    auto& tweens = GetWorld().Tweens();
    tweens.Move(cone, kid.Child(0).Position() + eng::Vec3{0, 0, static_cast<float>(i)}, 0.5f);
    tweens.Scale(cone, eng::Vec3::One(), 1.0f);
    SetTruckCount(static_cast<int>(BodyParts.size()));
}

eng::Routine SnakeController::PassConeToKid(eng::GameObject kidObj) {
    Kid* kid = kidObj.GetComponent<Kid>();
    if (!kid) co_return;
    eng::Ref<Kid> kidRef = kid;
    int wanted = kid->coneCount;
    if (static_cast<int>(BodyParts.size()) < wanted) {
        if (GameManager* gm = Manager()) gm->SetPlayerSpeed(0);
        GameConstants::maxPlayerSpeed = 0;
        if (additionalCounter <= 0) {
            // The first kid short of cones in a level: back off and offer more cones.
            kidObj.SetTag("Char");
            GameConstants::IsPlayerMoving = false;
            gameObject().SetPosition(gameObject().Position() - eng::Vec3{0, 0, 5});
            FinishCalls::ShowWatchRewardPanel();
        } else {
            GameConstants::isTrucking = false;
            GameConstants::IsPlayerMoving = false;
            DisableBox(magnetCollider);
            feedback::Haptic(plat::HapticType::Success);
            StartCoroutine(TruckLevelFinish(kidObj), "TruckLevelFinish");
        }
        additionalCounter += 1;
        wanted = 0;
    }
    int i = 0;
    while (i < wanted && inTrigger) {
        Kid* k = kidRef.Get();
        if (!k) co_return;
        if (!BodyParts.empty()) HandConeToKid(kidObj, i);
        k->coneCount -= 1;
        k->UpdateText();
        i += 1;
        co_await eng::Wait(0.03f);
    }
    if (i > 0)
        if (Kid* k = kidRef.Get()) k->PlayParticle();
}

eng::Routine SnakeController::TruckLevelFinish(eng::GameObject kidObj) {
    eng::Ref<Kid> kid = kidObj.GetComponent<Kid>();
    const int wanted = kid ? kid->coneCount : 0;
    // The kid gets what is left, and its count still runs down to 0.
    for (int i = 0; i < wanted; ++i) {
        Kid* k = kid.Get();
        if (!k) co_return;
        if (!BodyParts.empty()) HandConeToKid(kidObj, i);
        k->coneCount -= 1;
        k->UpdateText();
        co_await eng::Wait(0.03f);
    }
    if (Kid* k = kid.Get()) k->PlayParticle();
    co_await eng::Wait(1.0f);
    feedback::Haptic(plat::HapticType::Success);
    SetTouchDrag(true);
    co_await eng::Wait(1.0f);
    if (GameManager* gm = Manager()) gm->ScoreMultiplier();
}

void SnakeController::AddMoreCones() {
    GameManager* gm = Manager();
    if (!gm || !gm->donutTop) return;
    for (int n = 0; n < kBonusCones; ++n) {
        eng::GameObject cone = GetWorld().Instantiate(gm->donutTop);
        cone.SetLocalScale(eng::Vec3::All(0.5f));
        BodyParts.push_back(cone);
        // The extra cone comes fully dressed: its five extra scoops and five extra toppings.
        eng::GameObject extras = cone.Child(0).Child(0);
        for (int j = 0; j < 5; ++j) {
            extras.Child(j).SetActive(true);
            extras.Child(5).Child(j).SetActive(true);
        }
        SetTruckCount(static_cast<int>(BodyParts.size()));
        m_Truck.Child(1).SetActive(true);
        cone.SetActive(false);
    }
}
