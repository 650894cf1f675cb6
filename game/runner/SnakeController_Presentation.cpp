// The stack's calls to the camera rig. With no follow
// camera, sound manager or gameplay manager in the scene the call does nothing.
#include "game/camera/CameraShake.h"
#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "game/runner/SnakeController.h"
#include "platform/Haptics.h"
#include "platform/Services.h"

void SnakeController::CameraMinDistance(float d) {
    if (FollowCamera* cam = FollowCamera::instance.Get()) cam->minDistance = d;
}

void SnakeController::CameraOffset(eng::Vec3 offset) {
    if (FollowCamera* cam = FollowCamera::instance.Get()) cam->generalOffset = offset;
}

void SnakeController::CameraOffsetX(float x) {
    if (FollowCamera* cam = FollowCamera::instance.Get()) cam->generalOffset.x = x;
}

void SnakeController::CameraEndView(bool on) {
    if (FollowCamera* cam = FollowCamera::instance.Get()) cam->endView = on;
}

void SnakeController::CameraTargets(eng::GameObject target) {
    if (FollowCamera* cam = FollowCamera::instance.Get()) cam->targets = {target, target};
}


void SnakeController::CameraLookAtCentre(bool on) {
    if (FollowCamera* cam = FollowCamera::instance.Get()) cam->followTargetsCenter = on;
}
