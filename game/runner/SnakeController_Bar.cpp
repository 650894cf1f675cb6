// The bar: the stack leaves the hand and rides on stands along the bar's path, the stands
// collect coins, and at the bar's end the stack comes back into the hand.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/flow/GameManager.h"
#include "game/runner/LevelData.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

namespace {
void SetGravity(eng::GameObject part, bool on) {
    if (auto* rb = part.GetComponent<eng::Rigidbody>()) rb->useGravity = on;
}
}  // namespace

int SnakeController::StandCount() const { return pathCones.ChildCount(); }

// The camera follows the cone of the first stand not lit yet; past the last stand it keeps
// its targets.
void SnakeController::FollowStand(int index) {
    eng::GameObject cone = pathCones.Child(index).Child(0);
    if (cone) CameraTargets(cone);
}

void SnakeController::StartBar() { StartCoroutine(ConeToBar(), "ConeToBar"); }

eng::Routine SnakeController::ConeToBar() {
    LevelData* level = currentLevelData.Get();
    const eng::Vec3 start = level ? level->startPathPoint.Position() : gameObject().Position();
    for (int i = static_cast<int>(BodyParts.size()) - 1; i >= 0; --i) {
        if (GameManager* gm = Manager()) gm->SetPlayerSpeed(3);
        if (i >= static_cast<int>(BodyParts.size())) continue;
        eng::GameObject part = BodyParts[static_cast<std::size_t>(i)];
        GetWorld().Tweens().Move(part, start, 0.15f);
        co_await eng::Wait(0.1f);
        part.Child(0).SetActive(false);
        SetGravity(part, false);
        // Every second part lights a stand: one per even index.
        if (i % 2 == 0 && count < StandCount()) {
            eng::GameObject stand = pathCones.Child(count);
            stand.SetActive(true);
            stand.Child(0).SetActive(true);
            count += 1;
        }
    }
    m_BodyParts.SetActive(false);
    if (count > 0) {
        FollowStand(count);
        GameConstants::onBar = true;
        handParent.SetActive(false);
    }
    for (int j = count; j < StandCount(); ++j) {
        co_await eng::Wait(0.2f);
        pathCones.Child(j).SetActive(true);  // an empty stand: its cone stays hidden
    }
    if (GameManager* gm = Manager()) gm->SetPlayerSpeed(3);
    co_await eng::NextFrame();
}

void SnakeController::AddBarConeStand(eng::GameObject coin) {
    GameConstants::addBarCone += 1;
    GrowSnake(coin, false);
    if (count < StandCount() && GameConstants::addBarCone % 2 == 0) {
        pathCones.Child(count).Child(0).SetActive(true);
        count += 1;
        FollowStand(count);
    }
    // GrowSnake has just taken the flag for its own punch whenever it was free.
    if (tweenCompleted) {
        tweenCompleted = false;
        StartCoroutine(PunchConeScale(), "PunchConeScale");
    }
}

eng::Routine SnakeController::PunchConeScale() {
    auto& tweens = GetWorld().Tweens();
    for (int k = count; k >= 1; --k) {
        eng::GameObject stand = pathCones.Child(k);
        if (!stand) continue;
        tweens.PunchScale(stand, eng::Vec3::All(0.3f), 1.0f);
        co_await eng::Wait(0.1f);
    }
    tweens.PunchScale(gameObject(), eng::Vec3::All(0.7f), 0.5f);
    tweenCompleted = true;
    co_await eng::NextFrame();
}

void SnakeController::RemoveBarConeStand() {
    m_BodyParts.SetActive(true);
    LevelData* level = currentLevelData.Get();
    if (level && level->endPathPoint) gameObject().SetPosition(level->endPathPoint.Position() - eng::Vec3{0, 0, 1});
    StartCoroutine(BarToCone(), "BarToCone");
}

eng::Routine SnakeController::BarToCone() {
    const float speed = GameConstants::maxPlayerSpeed;
    GameConstants::maxPlayerSpeed = 5;
    LevelData* level = currentLevelData.Get();
    const eng::Vec3 landing = (level ? level->endPathPoint.Position() : gameObject().Position()) + eng::Vec3{0, 0, 1};
    int j = 0;
    for (int i = static_cast<int>(BodyParts.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(BodyParts.size())) continue;
        if (i % 2 == 0 && j < StandCount()) {
            pathCones.Child(j).SetActive(false);
            j += 1;
        }
        eng::GameObject part = BodyParts[static_cast<std::size_t>(i)];
        part.SetPosition(landing);
        part.Child(0).SetActive(true);
        SetGravity(part, true);
        co_await eng::Wait(0.15f);
    }
    GameConstants::maxPlayerSpeed = speed;
    GameConstants::onBar = false;
    handParent.SetActive(true);
    ResetCameraTarget();
    co_await eng::NextFrame();
}
