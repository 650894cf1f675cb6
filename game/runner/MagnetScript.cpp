/*
 * Follows Snake on every physics step and passes touched coins to its controller to grow the
 * stack.
 */
#include "game/runner/MagnetScript.h"

#include "engine/physics/BoxCollider.h"
#include "game/flow/GameManager.h"
#include "game/flow/Feedback.h"
#include "game/runner/SnakeController.h"

void MagnetScript::Start() {
    Player = Snake.GetComponent<SnakeController>();
    box = gameObject().GetComponent<eng::BoxCollider>();
}

void MagnetScript::FixedUpdate() { gameObject().SetPosition(Snake.Position()); }

void MagnetScript::OnTriggerEnter(eng::Collider& other) {
    eng::BoxCollider* own = box.Get();
    SnakeController* snake = Player.Get();
    eng::GameObject o = other.gameObject();
    // The box's own state is the on switch: while it is disabled, a contact is ignored and the
    // coin keeps its tag.
    if (!own || !own->IsActiveAndEnabled() || !snake || !o.CompareTag("Coin")) return;
    feedback::PlayClip(&GameManager::s_stackAdd);
    snake->GrowSnake(o, true);
    o.SetTag("Untagged");
}
