// What a part asks of the player's senses: sounds, haptics and the camera's little shake.
#include "game/camera/CameraShake.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "game/runner/SnakeBody.h"
#include "platform/Haptics.h"
#include "platform/Services.h"

void SnakeBody::Haptic(plat::HapticType type) { plat::Services::GetHaptics().Play(type); }

// The clips belong to the scene's game manager; the sound manager gates them by the setting.
void SnakeBody::PlayClip(eng::AudioClipRef GameManager::*clip) const {
    const GameManager* gm = GameManager::inst.Get();
    SoundManager* sound = SoundManager::Instance.Get();
    if (gm && sound) sound->Play(gm->*clip);
}

// The shake lives beside the follow camera on the main camera.
void SnakeBody::LittleShake() const {
    const FollowCamera* cam = FollowCamera::instance.Get();
    if (!cam) return;
    if (auto* shake = cam->gameObject().GetComponent<CameraShake>()) shake->LittleShake();
}
