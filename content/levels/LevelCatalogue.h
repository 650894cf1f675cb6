#pragma once
// The designed levels and how the asset loader finds them. Template index i (level number
// i + 1) is the file "level<i + 1>.json" of the levels folder, under the key `levelPath`
// followed by i, so with the manager's "Levels/Level" level 1 is "Levels/Level0".
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/levels/LevelHooks.h"
#include "engine/scene/GameObject.h"

namespace eng {
class AssetLoader;
class World;
}  // namespace eng

namespace content::levels {

// The number of designed levels: GameManager::totalLevels.
inline constexpr int kDesignedLevels = 10;

// Where the designed level files are (the source tree's content/levels).
std::filesystem::path DesignedLevelsFolder();
std::string LevelFileName(int templateIndex);

// Reads, checks and builds one template from its parsed file. A level with any problem is not
// built: each problem goes to the log as one line naming the file, and the result is none,
// which the asset loader reports as a failed load.
eng::GameObject BuildCheckedLevel(eng::World& world, const nlohmann::ordered_json& document,
                                  const std::string& file, const ElementHooks& hooks = DefaultElementHooks());

// Registers keys levelPath + "0" ... levelPath + (count - 1) with the files of `folder`.
void RegisterLevelTemplates(eng::AssetLoader& loader, const std::string& levelPath,
                            const std::filesystem::path& folder = DesignedLevelsFolder(),
                            int count = kDesignedLevels, const ElementHooks& hooks = DefaultElementHooks());

}  // namespace content::levels
