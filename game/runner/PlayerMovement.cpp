#include "game/runner/PlayerMovement.h"

#include <algorithm>

#include "engine/input/InputState.h"
#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

void PlayerMovement::Awake() {
    PlayerController = gameObject().GetComponent<SnakeController>();
    gameObject().SetPosition(startingPos);
    GameConstants::isTrucking = false;
}

void PlayerMovement::Update() {
    const eng::InputState& input = GetWorld().Input();
    // The phone's back key opens the exit panel even before a level is loaded.
    if (input.GetKeyDown(eng::Key::Escape)) {
        if (GameManager* gm = GameManager::inst.Get()) gm->ShowExitPanel();
        GameConstants::IsPlayerMoving = false;
    }
    if (!GameConstants::LevelLoaded) return;

    eng::GameObject self = gameObject();
    eng::Vec3 p = self.Position();
    p.x = std::clamp(p.x, -xLimit, xLimit);
    self.SetPosition(p);

    float dt = DeltaTime();
    EaseSpeed(dt);
    bodySpeed = playerSpeed;

    // The first sideways drag moves the player off its start and starts the run.
    if (!eng::ApproxEqual(self.Position(), startingPos) && !GameConstants::LevelStarted) {
        if (SnakeController* snake = PlayerController.Get()) snake->StartMovement();
    }
    if (GameConstants::isTrucking && TruckControls(dt)) return;
    UpdateTutorialText();
}

// Eases towards the target from below at 5 per second and drops fast from above. There is
// no snap: a drop may end below the band and then climbs back slowly.
void PlayerMovement::EaseSpeed(float dt) {
    float target = GameConstants::maxPlayerSpeed;
    if (playerSpeed < target - 0.05f)
        playerSpeed += 5 * dt;
    else if (playerSpeed > target)
        playerSpeed += -100 * dt;
}

bool PlayerMovement::TruckControls(float dt) {
    const eng::InputState& input = GetWorld().Input();
    if (input.TouchCount() > 0 || input.GetMouseButton(0)) {
        if (GameConstants::maxPlayerSpeed < 70) GameConstants::maxPlayerSpeed += 60 * dt;
        Move = true;
        time = 0;
        if (SnakeController* snake = PlayerController.Get()) snake->ShowTutorialText(false);
        return true;
    }
    if (GameConstants::maxPlayerSpeed > 40) GameConstants::maxPlayerSpeed += -40 * dt;
    Move = false;
    time += dt;
    return false;
}

// After three seconds without a press in the truck finale, the hint asks for one.
void PlayerMovement::UpdateTutorialText() {
    bool show = time > 3 && GameConstants::isTrucking && GameConstants::IsPlayerMoving;
    if (SnakeController* snake = PlayerController.Get()) snake->ShowTutorialText(show);
}

void PlayerMovement::FixedUpdate() {
    if (!GameConstants::IsPlayerMoving) return;
    float dt = GetWorld().GetTime().fixedDeltaTime;
    eng::GameObject self = gameObject();
    eng::Vec3 forward = self.Forward() * playerSpeed * dt;
    if (GameConstants::isTrucking && !Move) forward = eng::Vec3::Zero();

    // The rise and the fall stop at the first step that ends past their bound, unclamped.
    eng::Vec3 up = self.Up() * jumpSpeed * 5 * dt;
    float y = self.Position().y;
    eng::Vec3 vertical;
    if (jump && y < 4)
        vertical = up;
    else if (!jump && y > 0)
        vertical = -up;
    self.SetPosition(self.Position() + forward + vertical);
}
