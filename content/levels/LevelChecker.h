#pragma once
// The rules a level must keep for the game to run it, beyond each value's own range: where
// each element may go, what the finish and the truck road need, and how the bar, the gates
// and the finish character fit together. The tool and the game's template load run the same
// check.
#include <filesystem>
#include <string>
#include <vector>

#include "content/levels/LevelReader.h"

namespace content::levels {

Problems CheckLevel(const LevelTemplate& level);

// Read and check in one: the problems of both, format first.
ReadResult ReadAndCheckLevel(const nlohmann::ordered_json& document);
ReadResult ReadAndCheckLevelFile(const std::filesystem::path& path);

// The largest stack the player can carry when it reaches z: the starting part, every loose
// part before z and the unicorns' bonus parts.
int LargestStackBefore(const LevelTemplate& level, float z);

// Each problem of a file as one printable line naming the file.
std::vector<std::string> ProblemLines(const std::string& file, const Problems& problems);

}  // namespace content::levels
