/*
 * Assembles the main camera object in one call, keeping it inactive while its components are
 * attached. The limits setting does two things: it adds the trigger box and it switches limits on
 * in the follow camera.
 */
#include "content/camera/CameraRigPrefab.h"

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "game/camera/CameraShake.h"
#include "game/camera/FollowCamera.h"

namespace content {

eng::GameObject BuildCameraRig(eng::World& world, const CameraRigSettings& settings,
                               eng::GameObject parent) {
    eng::GameObject obj = world.CreateObject("Main Camera", parent);
    obj.SetTag(eng::Camera::kMainTag);
    // Sleep while the parts go on, so the follow camera wakes with its settings in place.
    bool wasActive = obj.ActiveSelf();
    obj.SetActive(false);
    obj.AddComponent<eng::Camera>()->fieldOfView = settings.fieldOfView;
    if (settings.useLimits) {
        auto* box = obj.AddComponent<eng::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(settings.limitsSize);
    }
    auto* follow = obj.AddComponent<FollowCamera>();
    follow->useLimits = settings.useLimits;
    obj.AddComponent<CameraShake>();
    // Goes back to the state the object had after creation, rather than always switching it on.
    obj.SetActive(wasActive);
    return obj;
}

}  // namespace content
