#include "content/levels/LevelStyle.h"

#include "engine/scene/World.h"
#include "game/runner/SnakeController.h"

namespace content::levels {

void LevelStyle::OnEnable() {
    // A level without colours of its own leaves the controller's default ones.
    if (blockColors.empty()) return;
    if (SnakeController* snake = GetWorld().FindObjectOfType<SnakeController>()) snake->blockColors = blockColors;
}

}  // namespace content::levels
