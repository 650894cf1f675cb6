#pragma once
#include "engine/components/AudioClip.h"
#include "platform/Haptics.h"

class CameraShake;
class GameManager;

// What the run asks of the player's senses. Each call does nothing when the scene has no
// sound manager, game manager or follow camera.
namespace feedback {

// Haptics go straight to the service, whose on/off switch follows the setting.
void Haptic(plat::HapticType type);
// One of the game manager's clips, through the sound manager, which gates it by the setting.
void PlayClip(eng::AudioClipRef GameManager::*clip);
// A shake of the main camera, e.g. Shake(&CameraShake::LittleShake).
void Shake(void (CameraShake::*size)());

}  // namespace feedback
