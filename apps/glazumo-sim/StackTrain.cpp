/*
 * Gives the bot a callable that measures anew, on each call, how far the stack trails the player
 * along z.
 */
#include "apps/glazumo-sim/StackTrain.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/runner/SnakeController.h"

namespace glz {

std::function<float()> StackTrainLength(eng::GameObject player) {
    return [player] {
        const auto* snake = player.GetComponent<SnakeController>();
        if (!snake) return 0.0f;
        const auto* own = player.GetComponent<eng::Collider>();
        const float back = own ? own->Bounds().Min().z : player.Position().z;
        // Starting at the player's own back keeps the result from going negative: with back at 10,
        // a part at 7 gives 3 and one at 12 gives 0.
        float last = back;
        for (const eng::GameObject& part : snake->BodyParts) {
            if (!part) continue;
            const auto* col = part.GetComponent<eng::Collider>();
            last = std::min(last, col ? col->Bounds().Min().z : part.Position().z);
        }
        return back - last;
    };
}

}  // namespace glz
