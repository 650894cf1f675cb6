#pragma once
// Reads a level file into a LevelTemplate, checking its form and each value's range. Nothing
// a file holds can make it throw or crash: a missing, truncated, oversized or malformed file
// comes back as problems. The scene rules that involve several elements are the checker's
// (LevelChecker.h).
#include <cstddef>
#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "content/levels/LevelTemplate.h"
#include "content/levels/Problem.h"

namespace content::levels {

// Level files are small (the longest designed level is a few kilobytes); anything past this
// is not a level.
inline constexpr std::size_t kMaxLevelFileBytes = 1u << 20;
inline constexpr std::size_t kMaxElementsPerSection = 2000;
inline constexpr std::string_view kFormatName = "glazumo-level";
inline constexpr int kFormatVersion = 1;

struct ReadResult {
    LevelTemplate level;
    Problems problems;
    bool Ok() const { return problems.empty(); }
};

ReadResult ReadLevel(const nlohmann::ordered_json& document);
ReadResult ReadLevelText(std::string_view text);
ReadResult ReadLevelFile(const std::filesystem::path& path);

}  // namespace content::levels
