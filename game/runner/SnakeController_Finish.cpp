// The finish line, the bars and the truck finale. These are the smallest homes; the finish,
// bar and truck work fills each one in.
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/flow/GameManager.h"
#include "game/runner/SnakeBody.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

// The run is over: the level-end step takes it from here (the finish work adds the handing over).
void SnakeController::CompleteLevel() {
    GameConstants::IsPlayerMoving = false;
    if (GameManager* gm = Manager()) gm->ScoreMultiplier();
}

// Hands part `index` over to a finish target, as a finish slot does (the finish work fills in
// the camera and the character).
void SnakeController::PassDonut(int index, eng::GameObject target) {
    if (index < 0 || index >= static_cast<int>(BodyParts.size())) return;
    eng::GameObject part = BodyParts[static_cast<std::size_t>(index)];
    BodyParts.erase(BodyParts.begin() + index);
    if (!part) return;
    part.SetParent(target);
    GetWorld().Tweens().Move(part, target.Position(), 0.5f);
}

// Filled in by the finish work.
void SnakeController::SellDonut(int /*index*/, eng::Vec3 /*direction*/) {}
// Filled in by the finish work.
void SnakeController::GrabDonut(eng::GameObject /*part*/, eng::GameObject /*thief*/) {}
// Filled in by the finish work.
void SnakeController::ReachFinishLine() {}
// Filled in by the bar work.
eng::Routine SnakeController::ConeToBar() { co_return; }
// Filled in by the truck work.
void SnakeController::StartTruck() {}
// Filled in by the truck work.
eng::Routine SnakeController::PassConeToKid(eng::GameObject /*kid*/) { co_return; }
