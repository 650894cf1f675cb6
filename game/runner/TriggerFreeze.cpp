/*
 * Passes a stack part on to its own Freeze(), ignoring objects without a SnakeBody.
 */
#include "game/runner/TriggerFreeze.h"

#include "game/runner/SnakeBody.h"

void TriggerFreeze::AddLayer(eng::GameObject obj) {
    if (auto* part = obj.GetComponent<SnakeBody>()) part->Freeze();
}
