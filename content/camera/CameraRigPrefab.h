#pragma once
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

struct CameraRigSettings {
    float fieldOfView = 60.0f;
    bool useLimits = false;
    // Size of the box that bounds the view centre when useLimits is on (it is a trigger so
    // nothing collides with it).
    eng::Vec3 limitsSize{40, 60, 2000};
};

// The main camera: an object named "Main Camera", tagged "MainCamera", with the engine camera,
// FollowCamera and CameraShake (and a box collider when limits are used). The game sets the
// follow camera's targets; they start empty.
eng::GameObject BuildCameraRig(eng::World& world, const CameraRigSettings& settings = {},
                               eng::GameObject parent = {});

}  // namespace content
