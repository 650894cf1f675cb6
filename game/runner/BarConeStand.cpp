/*
 * Sorts what the stand touches by tag: the bar's end hands the stack back through the controller
 * found on enabling, and a coin joins the stand.
 */
#include "game/runner/BarConeStand.h"

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/flow/Feedback.h"
#include "game/flow/GameManager.h"
#include "game/runner/SnakeController.h"

void BarConeStand::OnEnable() { Player = GetWorld().FindObjectOfType<SnakeController>(); }

void BarConeStand::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject o = other.gameObject();
    SnakeController* player = Player.Get();
    if (o.CompareTag("BarEnd")) {
        if (player) player->RemoveBarConeStand();
        // With the tag gone, a later contact with the same object matches neither branch.
        o.SetTag("Untagged");
    } else if (o.CompareTag("Coin")) {
        o.Child(0).SetActive(false);
        feedback::PlayClip(&GameManager::s_stackAdd);
        if (player) player->AddBarConeStand(o);
        o.SetTag("Untagged");
    }
}
