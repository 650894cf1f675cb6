#pragma once
// The finish character's stage at the end of a level.
//
// "FinishStage" (G):
//   child 0 "Podium"
//   child 1 "Character": Animator; child 0 "Face" (tag "Face", SkinnedMeshRenderer with the
//       blend shape "MouthOpen"; its child 0 "FaceText" is a 3D text), child 1 "TestCube" (the
//       mouth), children 2 and 3 its particles
//   child 2 "FinishCameraTarget"
//   child 3 "Blocks", whose child 0 "LayoutGroup" holds the finish blocks
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

eng::GameObject BuildFinishStage(eng::World& world, eng::GameObject parent = {});

}  // namespace content
