/*
 * Stateless forwarders: clips and shakes look up the live scene objects on every call, and the
 * member pointers let callers pick a clip or shake size without a case for each here.
 */
#include "game/flow/Feedback.h"

#include "game/camera/CameraShake.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "platform/Services.h"

namespace feedback {

void Haptic(plat::HapticType type) { plat::Services::GetHaptics().Play(type); }

void PlayClip(eng::AudioClipRef GameManager::*clip) {
    const GameManager* gm = GameManager::inst.Get();
    SoundManager* sound = SoundManager::Instance.Get();
    if (gm && sound) sound->Play(gm->*clip);
}

// The shake sits beside the follow camera on the main camera.
void Shake(void (CameraShake::*size)()) {
    const FollowCamera* cam = FollowCamera::instance.Get();
    if (!cam) return;
    // A follow camera with no CameraShake beside it stays still.
    if (auto* shake = cam->gameObject().GetComponent<CameraShake>()) (shake->*size)();
}

}  // namespace feedback
