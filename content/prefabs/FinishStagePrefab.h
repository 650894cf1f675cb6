#pragma once
// The finish character's stage at the end of a level, and the multiplier block it stacks.
//
// "FinishStage" (G; "FinishStage_Poppy" or "FinishStage_Squid" for those characters, whose
// mouths stay open while they eat and, for the squid, open with blend shape 2):
//   child 0 "Podium"
//   child 1 "Character" (the body): Animator (bools "End", "Dance", "Happy"); child 0 "Face"
//       (tag "Face", SkinnedMeshRenderer with the blend shapes "MouthOpen", "Smile" and
//       "SquidMouth"; its child 0 "FaceText" is the hidden 3D text of the level-complete
//       line), child 1 "TestCube" (the mouth), child 2 "HappyParticle", child 3
//       "DanceParticle"
//   child 2 "FinishCameraTarget", hidden until eating starts
//   child 3 "Blocks", whose child 0 "LayoutGroup" stacks the multiplier blocks upwards
#include "engine/scene/GameObject.h"

namespace eng {
class World;
}

namespace content {

enum class FinishCharacterKind { Plain, Poppy, Squid };

eng::GameObject BuildFinishStage(eng::World& world, eng::GameObject parent = {},
                                 FinishCharacterKind kind = FinishCharacterKind::Plain);

// The multiplier block template (SnakeController.multiplyPref): a one-unit box with a
// MeshRenderer the finish colours, and child 0 "Label", a 3D text reading "10x" and so on.
eng::GameObject BuildMultiplierBlock(eng::World& world, eng::GameObject parent = {});

}  // namespace content
