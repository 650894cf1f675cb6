/*
 * Drives the gate's animator flag from the player's trigger contacts: closed at the start, open on
 * entry, closed on exit.
 */
#include "game/runner/EndingGate.h"

#include "engine/components/Animator.h"
#include "engine/physics/Collider.h"

void EndingGate::Start() { SetOpen(false); }

void EndingGate::OnTriggerEnter(eng::Collider& other) {
    if (other.gameObject().CompareTag("Player")) SetOpen(true);
}

void EndingGate::OnTriggerExit(eng::Collider& other) {
    if (other.gameObject().CompareTag("Player")) SetOpen(false);
}

void EndingGate::SetOpen(bool open) {
    // Without an animator the call does nothing.
    if (eng::Animator* anim = gateAnim.Get()) anim->SetBool("OpenGate", open);
}
