#pragma once
// What a level sets that the stack controller keeps rather than the level: the colours of
// the finish blocks. It sits on the level template's root beside LevelData; when the level's
// copy goes live (before the stack controller takes the level) it hands `blockColors` to the
// scene's SnakeController::blockColors. A template never runs, so only a live level does so.
#include <vector>

#include "engine/components/Material.h"
#include "engine/scene/Component.h"

namespace content::levels {

class LevelStyle : public eng::Cloneable<LevelStyle, eng::Component> {
public:
    static constexpr const char* kTypeName = "LevelStyle";

    std::vector<eng::MaterialRef> blockColors;

    void OnEnable() override;
};

}  // namespace content::levels
