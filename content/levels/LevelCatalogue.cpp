/*
 * Connects the level files to the asset loader. Registration only ties each key to a path and a
 * callback; when the loader runs the callback with the parsed document, the level is read, checked
 * and, if no problem was found, built. Both problems and build exceptions end as log lines and an
 * empty object.
 */
#include "content/levels/LevelCatalogue.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelChecker.h"
#include "engine/core/Log.h"
#include "engine/scenes/AssetLoader.h"

#ifndef GLZ_LEVELS_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define GLZ_LEVELS_DIR "content/levels"
#endif

namespace content::levels {

std::filesystem::path DesignedLevelsFolder() { return GLZ_LEVELS_DIR; }

std::string LevelFileName(int templateIndex) { return "level" + std::to_string(templateIndex + 1) + ".json"; }

eng::GameObject BuildCheckedLevel(eng::World& world, const nlohmann::ordered_json& document, const std::string& file,
                                  const ElementHooks& hooks) {
    ReadResult r = ReadAndCheckLevel(document);
    if (!r.Ok()) {
        for (const std::string& line : ProblemLines(file, r.problems)) eng::Log::Error(line);
        return {};
    }
    try {
        return BuildLevel(world, r.level, hooks);
    } catch (const std::exception& e) {
        // A hook that throws fails this load, not the game.
        eng::Log::Error(file + ": level: building failed: " + e.what());
        return {};
    }
}

void RegisterLevelTemplates(eng::AssetLoader& loader, const std::string& levelPath, const std::filesystem::path& folder,
                            int count, const ElementHooks& hooks) {
    for (int i = 0; i < count; ++i) {
        const std::filesystem::path path = folder / LevelFileName(i);
        // The callback keeps its own copies of the path text and the hooks, since a default hooks
        // argument is gone once registration returns.
        loader.RegisterFile(levelPath + std::to_string(i), path,
                            [file = path.string(), hooks](eng::World& world, const nlohmann::ordered_json& doc) {
                                return BuildCheckedLevel(world, doc, file, hooks);
                            });
    }
}

}  // namespace content::levels
