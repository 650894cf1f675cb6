#pragma once
// What a level sets that the stack controller keeps rather than the level: the colours of
// the finish blocks. It sits on the level template's root beside LevelData; the level flow
// hands `blockColors` to SnakeController::blockColors when the template is placed.
#include <vector>

#include "engine/components/Material.h"
#include "engine/scene/Component.h"

namespace content::levels {

class LevelStyle : public eng::Cloneable<LevelStyle, eng::Component> {
public:
    static constexpr const char* kTypeName = "LevelStyle";

    std::vector<eng::MaterialRef> blockColors;
};

}  // namespace content::levels
