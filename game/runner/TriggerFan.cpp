/*
 * Passes a stack part on to its own Fan(), ignoring objects without a SnakeBody.
 */
#include "game/runner/TriggerFan.h"

#include "game/runner/SnakeBody.h"

void TriggerFan::AddLayer(eng::GameObject obj) {
    if (auto* part = obj.GetComponent<SnakeBody>()) part->Fan();
}
