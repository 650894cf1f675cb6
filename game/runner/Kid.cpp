/*
 * Keeps the kid's count label in step with coneCount and plays its cash effect.
 */
#include "game/runner/Kid.h"

#include <string>

#include "engine/components/ParticleSystem.h"
#include "engine/ui/Text3D.h"

void Kid::OnEnable() {
    if (eng::Text3D* t = countText.Get()) t->SetText(std::to_string(coneCount));
}

void Kid::UpdateText() {
    eng::Text3D* t = countText.Get();
    if (coneCount <= 0) {
        // A count below zero is stored as 0, so the field itself never stays negative here.
        coneCount = 0;
        if (t) t->gameObject().SetActive(false);
    }
    if (t) t->SetText(std::to_string(coneCount));
}

void Kid::PlayParticle() {
    if (eng::ParticleSystem* fx = cashParticle.Get()) fx->Play();
}
