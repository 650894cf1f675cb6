#pragma once
// The small animator controllers of the finish, the bar and the truck road.
#include "engine/components/AnimatorController.h"

namespace content {

// A station character: the trigger "GetDonut" swings its arm up to catch; the bool
// "NoDonut" hangs its head.
eng::AnimatorControllerRef StationCharacterController();
// The finish character's body: the bools "End", "Dance" and "Happy".
eng::AnimatorControllerRef FinishBodyController();
// A thief leans in while the bool "Eat" is set.
eng::AnimatorControllerRef ThiefController();
// An ending gate's doors slide apart while the bool "OpenGate" is set.
eng::AnimatorControllerRef EndingGateController();

}  // namespace content
