/*
 * Handles two animation events, exposed by name through a method table, and reports where the hit
 * took place to the game manager.
 */
#include "game/runner/UnicornScript.h"

#include "game/flow/GameManager.h"

void UnicornScript::UnicornHitEvent() {
    Unicorn.SetActive(false);
    UnicornParticle.SetActive(true);
    // The unicorn is hidden, not destroyed, so its position can still be read.
    if (GameManager* gm = GameManager::inst.Get()) gm->UnicornHit(Unicorn.Position());
}

void UnicornScript::AnimCompletetEvent() {
    UnicornRod.SetActive(false);
    Stick.SetActive(false);
}

const eng::MethodTable& UnicornScript::Methods() const {
    using U = UnicornScript;
    // The table is built once and shared by all instances.
    static const eng::MethodTable t{eng::Method<U>("UnicornHitEvent", &U::UnicornHitEvent),
                                    eng::Method<U>("AnimCompletetEvent", &U::AnimCompletetEvent)};
    return t;
}
